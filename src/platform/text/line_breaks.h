// Where a line of text may end, by the rules that readers of its writing expect: Japanese between phrases, Chinese
// between any two characters, Korean and the alphabetic languages between words. No line starts with a character
// that may not start one: a small kana, the long vowel mark, closing punctuation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/writing.h"

enum class BreakChance : std::uint8_t {
  None,
  // Inside a word or a phrase, for one that no line holds whole.
  InsideAWord,
  BetweenWords,
};

// One for each character: whether a line may end after it. None after the last.
std::vector<BreakChance> FindBreakChances(std::u32string_view text, Writing writing);
