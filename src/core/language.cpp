/*
 * Settles which language the game's texts use and looks up what belongs to it. A choice in the
 * save wins if it is a value the game knows; otherwise the system's locale is compared with a list
 * of locale beginnings, with English as the last resort. The resulting value then indexes a table
 * that gives the language's name and its writing.
 */
#include "core/language.h"

#include "core/pref_keys.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/log.h"
#include "platform/text/writing.h"

namespace {

struct LanguageRow {
  std::string_view name;
  Writing writing = Writing::Alphabetic;
};

// Indexed by the value of Language, English at 0 to Indonesian at 12, so the rows must keep the
// order of the enum. A row without a writing is Alphabetic.
constexpr LanguageRow kLanguages[kLanguageCount] = {
    {"English"},
    {"Korean", Writing::Korean},
    {"Japanese", Writing::Japanese},
    {"ChineseSimplified", Writing::SimplifiedChinese},
    {"ChineseTraditional", Writing::TraditionalChinese},
    {"French"},
    {"German"},
    {"Italian"},
    {"Portuguese"},
    {"Russian"},
    {"Spanish"},
    {"Vietnamese"},
    {"Indonesian"},
};
// If kLanguageCount grows without a new row, the last row is filled in with an empty name and the
// build stops here.
static_assert(!kLanguages[kLanguageCount - 1].name.empty(), "every language names its text table");

struct LocaleRow {
  std::string_view start;
  Language language;
};

// Chinese with neither a script nor a region says nothing about how it is written, so it is not listed.
constexpr LocaleRow kLocales[] = {
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"zh_Hans", Language::ChineseSimplified},
    {"zh_CN", Language::ChineseSimplified},
    {"zh_SG", Language::ChineseSimplified},
    {"zh_Hant", Language::ChineseTraditional},
    {"zh_TW", Language::ChineseTraditional},
    {"zh_HK", Language::ChineseTraditional},
    {"zh_MO", Language::ChineseTraditional},
    {"fr", Language::French},
    {"de", Language::German},
    {"it", Language::Italian},
    {"pt", Language::Portuguese},
    {"ru", Language::Russian},
    {"es", Language::Spanish},
    {"vi", Language::Vietnamese},
    {"id", Language::Indonesian},
};

}  // namespace

std::string_view LanguageName(Language language) { return kLanguages[static_cast<int>(language)].name; }
Writing WritingOf(Language language) { return kLanguages[static_cast<int>(language)].writing; }

// The first matching row decides. A bare "zh" matches none of them and so ends as English.
Language LanguageOfLocale(std::string_view locale) {
  for (const auto& [start, language] : kLocales) {
    if (Application::LocaleIs(locale, start)) return language;
  }
  return Language::English;
}

Language ChosenLanguage() {
  constexpr int kNone = static_cast<int>(Language::None);
  const int stored = PrefsStore::GetInt(PrefKeys::kLanguage, kNone);
  if (stored >= 0 && stored < kLanguageCount) return static_cast<Language>(stored);
  // None is simply a choice not yet made and passes silently. A stored 13 or -2 would index
  // outside kLanguages, so it is logged and then treated as no choice.
  if (stored != kNone) Log::Warning("The save's language {} does not exist; following the system", stored);
  return LanguageOfLocale(Application::SystemLocale());
}
