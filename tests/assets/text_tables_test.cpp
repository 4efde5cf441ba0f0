#include <regex>
#include <set>

#include "core/language.h"
#include "core/text_manager.h"
#include "platform/system/assets.h"
#include "platform/text/text_layout.h"
#include "support/game_test.h"

namespace {
using TextTables = GameTest;

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^}]*\}|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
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
  for (int index = 0; index < kLanguageCount; ++index) {
    const std::string name(LanguageName(static_cast<Language>(index)));
    TextManager::instance().LoadText(static_cast<Language>(index));
    ExpectSameShape(english, Assets::LoadJson("Data/" + name), name);
  }
}
}  // namespace
