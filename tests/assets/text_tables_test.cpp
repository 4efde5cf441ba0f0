#include <functional>
#include <regex>
#include <set>

#include "core/language.h"
#include "core/text_manager.h"
#include "platform/system/assets.h"
#include "platform/text/text_layout.h"
#include "quests/quest_text.h"
#include "support/game_test.h"

namespace {
using TextTables = GameTest;

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\}|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// Every line of a table but English, with the English line at the same place.
void ForEachTranslatedLine(const JsonNode& english, const JsonNode& translated, const std::string& path,
                           const std::function<void(const std::string&, const std::string&, const std::string&)>& see) {
  if (english.Count() == 0) see(english.Text(), translated.Text(), path);
  for (int i = 0; i < english.Count(); ++i) {
    const std::string& key = english[i].Key();
    ForEachTranslatedLine(english[i], key.empty() ? translated[i] : translated[key],
                          path + "/" + (key.empty() ? std::to_string(i) : key), see);
  }
}

void ExpectSameShape(const JsonNode& english, const JsonNode& translated, const std::string& path) {
  ASSERT_EQ(translated.GetKind(), english.GetKind()) << path;
  ASSERT_EQ(translated.Count(), english.Count()) << path;
  // Lines that English leaves empty, such as the Korean particles, may be filled.
  EXPECT_TRUE(english.Text().empty() || !translated.Text().empty()) << path;
  EXPECT_EQ(Placeholders(translated.Text()), Placeholders(english.Text())) << path;
  EXPECT_EQ(std::ranges::count(translated.Text(), '$'), std::ranges::count(english.Text(), '$')) << path;
  EXPECT_TRUE(LayOutText({.text = translated.Text(), .fontSize = 20}).hasEveryGlyph) << path;
  for (int i = 0; i < english.Count(); ++i) {
    const std::string& key = english[i].Key();
    ExpectSameShape(english[i], key.empty() ? translated[i] : translated[key],
                    path + "/" + (key.empty() ? std::to_string(i) : key));
  }
}

TEST_F(TextTables, EachHasTheEnglishShapeAndPlaceholdersAndTheFontsHoldItsCharacters) {
  game.StartEmpty();
  const JsonNode english = Assets::LoadJson("Data/English");
  // Enough that cats seldom repeat. Saves hold indexes into these lists, so every table matches their lengths.
  EXPECT_GE(english["cat"]["random_cat_name"].Count(), 40);
  EXPECT_GE(english["cat"]["random_cat_knowledge"].Count(), 20);
  for (int index = 0; index < kLanguageCount; ++index) {
    const std::string name(LanguageName(static_cast<Language>(index)));
    TextManager::instance().LoadText(static_cast<Language>(index));
    ExpectSameShape(english, Assets::LoadJson("Data/" + name), name);
  }
}

// A word such as "Museum" or "Tofu" may be the same in both languages; a sentence that is has not been translated.
TEST_F(TextTables, NoSentenceIsLeftInEnglish) {
  const JsonNode english = Assets::LoadJson("Data/English");
  for (int index = 1; index < kLanguageCount; ++index) {
    const std::string name(LanguageName(static_cast<Language>(index)));
    ForEachTranslatedLine(english, Assets::LoadJson("Data/" + name), name,
                          [](const std::string& line, const std::string& translated, const std::string& path) {
                            static const std::regex kWord("[A-Za-z]+");
                            const auto words = std::distance(std::sregex_iterator(line.begin(), line.end(), kWord),
                                                             std::sregex_iterator());
                            EXPECT_FALSE(translated == line && words > 2) << path << ": " << line;
                          });
  }
}

// A worker called like a kind of guest reads, in the album and the worker panel, as if it were one.
TEST_F(TextTables, NoCatIsNamedAfterAGuestKind) {
  for (int index = 0; index < kLanguageCount; ++index) {
    const std::string name(LanguageName(static_cast<Language>(index)));
    const JsonNode table = Assets::LoadJson("Data/" + name);
    const JsonNode& cat = table["cat"];
    std::set<std::string> kinds;
    for (const char* list : {"type", "spe_type"}) {
      for (const JsonNode& kind : cat[list]) kinds.insert(kind.Text());
    }
    for (const char* list : {"default_cat_name", "random_cat_name", "rare_cat_name", "lucky_cat_name"}) {
      for (int i = 0; i < cat[list].Count(); ++i) {
        EXPECT_FALSE(kinds.contains(cat[list][i].Text()))
            << name << "/cat/" << list << "/" << i << ": " << cat[list][i].Text();
      }
    }
  }
}

// French sets a no-break space before : ; ! ? and inside « », so that the mark never starts a line of its own.
TEST_F(TextTables, FrenchKeepsItsTallPunctuationOnTheLineOfItsWord) {
  ForEachTranslatedLine(Assets::LoadJson("Data/English"), Assets::LoadJson("Data/French"), "French",
                        [](const std::string&, const std::string& translated, const std::string& path) {
                          // Alternatives, not a bracket: a bracket would take the bytes of » one by one.
                          static const std::regex kLooseMark(" (:|;|!|\\?|»)|« ");
                          EXPECT_FALSE(std::regex_search(translated, kLooseMark)) << path << ": " << translated;
                        });
}

TEST_F(TextTables, KoreanQuestLinesTakeTheParticleThatFitsTheName) {
  using QuestText::Objective;
  game.StartEmpty();
  TextManager::instance().LoadText(Language::Korean);
  EXPECT_EQ(QuestText::About(Objective::GetItem, "통나무", 5), "통나무를 5개 모으세요");
  EXPECT_EQ(QuestText::About(Objective::GetItem, "돌", 3), "돌을 3개 모으세요");
  EXPECT_EQ(QuestText::About(Objective::Build, "작은 텐트", 1), "작은 텐트를 1개 지으세요");
}

TEST_F(TextTables, TheSettingsNameEveryLanguageInItself) {
  // In German, so that no name is there only because it is the language shown.
  Play("set language 6");
  EnterCamp();
  Play("press ShowSetting\nwait 0.4\npress OnValueChanged_Language\nwait 0.4");
  for (const char* name : {"English", "한국어", "日本語", "简体中文", "繁體中文", "Français", "Deutsch", "Italiano",
                           "Português", "Русский", "Español", "Tiếng Việt", "Bahasa Indonesia"}) {
    Play(fmt::format("expect-text \"{}\"", name));
  }
}
}  // namespace
