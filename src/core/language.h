// The languages of the game's texts. The values are stored in the save.
#pragma once

#include <string_view>

enum class Writing;

enum class Language {
  None = -1,
  English,
  Korean,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Italian,
  Portuguese,
  Russian,
  Spanish,
  Vietnamese,
  Indonesian,
};

inline constexpr int kLanguageCount = 13;

// "English", "ChineseSimplified", ...: the name of its text table. Not for None.
std::string_view LanguageName(Language language);
// How its texts are set. Not for None.
Writing WritingOf(Language language);
// For "en", "pt_BR", "zh_Hant", ...; English when the game has no such language.
Language LanguageOfLocale(std::string_view locale);
// The player's choice, or else the system's language.
Language ChosenLanguage();
