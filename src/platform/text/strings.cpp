/*
 * Parses, splits, counts and formats UTF-8 text. The number parsers share one strict template, and
 * counting and cutting go through UTF-32, so that they work on whole code points and not on bytes.
 */
#include "platform/text/strings.h"

#include <fmt/format.h>
#include <utf8.h>

#include <charconv>
#include <cmath>

#include "platform/system/log.h"

namespace {
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12a" reads as 12 with an end short
  // of the text; the second test turns that into none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a", "" and "b"; an empty text skips the loop and gives one empty piece.
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // from_chars also accepts "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

// utf8to32 throws on malformed bytes, so they are replaced first.
std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string EncodeUtf8(std::u32string_view text) { return utf8::utf32to8(text); }

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string FirstCharacters(std::string_view text, int count) {
  // A negative count would turn into a huge size and keep the whole text.
  return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::string FormatTextArgs(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    Log::Error("the text \"{}\" does not fit its arguments: {}", pattern, error.what());
    return std::string(pattern);
  }
}
