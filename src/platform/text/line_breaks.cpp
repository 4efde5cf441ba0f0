#include "platform/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/system/log.h"

namespace {

bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }
bool IsHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ゖ'; }
bool IsKana(char32_t character) { return character >= U'ぁ' && character <= U'ヺ'; }
bool IsKanji(char32_t character) { return (character >= U'一' && character <= U'鿿') || character == U'々'; }

// The standard rules end a line between any two Korean syllables; its readers expect whole words.
bool InsideAKoreanWord(char32_t last, char32_t next) { return last != U' ' && IsHangul(next); }

// ICU's dictionary of Japanese phrases does not always see how kana hold on to what stands before them: these places
// lie inside a phrase.
bool InsideAJapanesePhrase(char32_t last, char32_t next) {
  constexpr std::u32string_view kParticles = U"はがをにのもとでへやかねよな";
  // Endings that the dictionary takes for a particle and a new word: 〜やすい, ください.
  constexpr std::pair<char32_t, char32_t> kEndings[] = {{U'や', U'す'}, {U'だ', U'さ'}};
  // The doubled consonant is the next kana's.
  if ((last == U'っ' || last == U'ッ') && IsKana(next)) return true;
  if (!IsHiragana(next)) return false;
  // A kanji's okurigana and particles; the honorific prefixes.
  if (IsKanji(last) || last == U'お' || last == U'ご') return true;
  // The endings of a verb.
  if ((next == U'て' || next == U'た') && IsHiragana(last) && kParticles.find(last) == std::u32string_view::npos) {
    return true;
  }
  return std::ranges::find(kEndings, std::pair{last, next}) != std::end(kEndings);
}

// ICU's locales. "lb=strict" keeps the line-start rules of Chinese and Japanese, and "lw=phrase" keeps a Japanese
// phrase whole.
struct WritingRules {
  Writing writing;
  const char* words;
  // None: a word that no line holds is cut where it overflows.
  const char* insideWords = nullptr;
  // Where the words' rules end a line that is still inside a word.
  bool (*insideAWord)(char32_t last, char32_t next) = nullptr;
};

constexpr WritingRules kRules[] = {
    {.writing = Writing::Alphabetic, .words = "und"},
    {.writing = Writing::Japanese,
     .words = "ja@lb=strict;lw=phrase",
     .insideWords = "ja@lb=strict",
     .insideAWord = InsideAJapanesePhrase},
    {.writing = Writing::Korean, .words = "ko", .insideWords = "ko", .insideAWord = InsideAKoreanWord},
    {.writing = Writing::SimplifiedChinese, .words = "zh_Hans@lb=strict"},
    {.writing = Writing::TraditionalChinese, .words = "zh_Hant@lb=strict"},
};

// Made once for each locale: the phrase rules load a dictionary.
icu::BreakIterator* IteratorFor(const char* locale) {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
  const auto [entry, isNew] = iterators.try_emplace(locale);
  if (isNew) {
    UErrorCode status = U_ZERO_ERROR;
    entry->second.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) {
      Log::Error("The line breaker for {} cannot be made: {}", locale, u_errorName(status));
      entry->second.reset();
    }
  }
  return entry->second.get();
}

class Marker {
 public:
  explicit Marker(std::u32string_view text) : text_(text), chances_(text.size(), BreakChance::None) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      utf16_.append(static_cast<UChar32>(text[i]));
      characterEndingAt_.resize(utf16_.length() + 1, i);
    }
  }

  // Raises to `chance` every place where the locale's rules let a line end; false when they cannot be had.
  bool Mark(const char* locale, BreakChance chance, bool (*insideAWord)(char32_t, char32_t) = nullptr) {
    icu::BreakIterator* iterator = IteratorFor(locale);
    if (!iterator) return false;
    iterator->setText(utf16_);
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
      const std::size_t after = characterEndingAt_[end];
      if (after + 1 >= text_.size()) continue;
      if (insideAWord && insideAWord(text_[after], text_[after + 1])) continue;
      chances_[after] = std::max(chances_[after], chance);
    }
    return true;
  }

  // Without the rules, lines end only at spaces.
  void MarkSpaces() {
    for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
      if (text_[i] == U' ') chances_[i] = BreakChance::BetweenWords;
    }
  }

  std::vector<BreakChance> Take() { return std::move(chances_); }

 private:
  std::u32string_view text_;
  std::vector<BreakChance> chances_;
  icu::UnicodeString utf16_;
  // For each offset in the UTF-16 text where a character ends, that character.
  std::vector<std::size_t> characterEndingAt_;
};

}  // namespace

std::vector<BreakChance> FindBreakChances(std::u32string_view text, Writing writing) {
  const WritingRules& rules = *std::ranges::find(kRules, writing, &WritingRules::writing);
  Marker marker(text);
  if (!marker.Mark(rules.words, BreakChance::BetweenWords, rules.insideAWord)) marker.MarkSpaces();
  if (rules.insideWords) marker.Mark(rules.insideWords, BreakChance::InsideAWord);
  return marker.Take();
}
