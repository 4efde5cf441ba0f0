// Small operations on UTF-8 strings: records, numbers and "{0}" patterns.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// None unless the whole text is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// 61 as "01:01".
std::string MinutesAndSeconds(int seconds);

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

std::string FormatTextArgs(std::string_view pattern, fmt::format_args args);

// Fills "{0}", "{1}", ... in a text from a language table. A pattern that does not fit its arguments is logged and
// returned as it stands.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  return FormatTextArgs(pattern, fmt::make_format_args(args...));
}
