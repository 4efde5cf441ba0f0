/*
 * Checks how the game picks its language, loads text tables and looks texts up in them. The
 * fixture's tests replace a JSON table with a small override, start the game so that the text
 * manager reads it, then compare lookups. Overrides and stored preferences both have to be in
 * place before the start.
 */
#include "core/text_manager.h"

#include "platform/system/assets.h"
#include "platform/text/writing.h"
#include "support/game_test.h"

namespace {

class Texts : public GameTest {
 protected:
  void TearDown() override {
    Assets::ClearOverrides();
    GameTest::TearDown();
  }

  TextManager& Launch() {
    if (game.IsRunning()) game.Kill();
    game.StartEmpty();
    return TextManager::instance();
  }
};

TEST(Locale, ChineseNeedsAScriptOrARegion) {
  // A bare "zh" falls back to English, and "kok_IN" must not pass for Korean just because it
  // begins with "ko".
  const std::pair<const char*, Language> cases[] = {
      {"pt_BR", Language::Portuguese},        {"zh_Hant_TW", Language::ChineseTraditional},
      {"zh_CN", Language::ChineseSimplified}, {"zh", Language::English},
      {"kok_IN", Language::English},          {"nl", Language::English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST_F(Texts, AStoredLanguageWinsOverTheSystemUnlessItDoesNotExist) {
  Assets::Override("data/Korean.json", R"({"notice": ["바빠요"]})");
  game.options.launch.locale = "ko_KR";
  game.Set("language", 0);
  EXPECT_EQ(Launch().CurrentLanguage(), Language::English);

  game.Kill();
  // No language has the number 13, so the system's ko_KR decides, and the stored number is
  // corrected to 1.
  game.Set("language", 13);
  EXPECT_EQ(Launch().GetNoticeMsg(0), "바빠요");
  EXPECT_EQ(PrefsStore::GetInt("language"), 1);
  EXPECT_EQ(CurrentWriting(), Writing::Korean);
}

TEST_F(Texts, ABrokenTableLeavesTheLanguageAsItWas) {
  // The lone brace is malformed JSON. The failed load must leave both the loaded English names and
  // the stored 0 untouched.
  Assets::Override("data/German.json", "{");
  TextManager& texts = Launch();
  EXPECT_THROW(texts.LoadText(Language::German), AssetError);
  EXPECT_EQ(texts.GetItemName(0), "Log");
  EXPECT_EQ(PrefsStore::GetInt("language", -1), 0);
}

TEST_F(Texts, LookupsComposeAndNeverFail) {
  Assets::Override("data/English.json", R"({
    "ui": {"quest": {"text": ["closed", "open"]}},
    "tutorial": [null],
    "building": {"camp_level_up_guest": "guest", "camp_level_up": ["", "", "tent", "", "hammock"]},
    "cat": {"default_cat_name": ["Chief", "Moss"], "random_cat_name": ["Moss"], "rare_cat_name": ["Fern", "Ash"]}})");
  const TextManager& texts = Launch();
  // Three misses in one comparison: an unknown path, an index just past two entries and a negative
  // index.
  EXPECT_EQ(texts.GetUIText("no/such/path", 0) + texts.GetUIText("quest/text", 2) + texts.GetItemName(-1), "");
  EXPECT_EQ(texts.GetTutorialBubble(0), std::nullopt);
  EXPECT_EQ(texts.GetTutorialBubble(1), "");

  EXPECT_EQ(texts.GetCampLevelUpString(2), "guest\ntent\nhammock");
  EXPECT_EQ(texts.GetCampLevelUpString(24), "guest\n");
  EXPECT_EQ(texts.GetCampLevelUpString(25), "");

  // A syllable with a final consonant takes the first form; an open syllable or a Latin letter
  // takes the second.
  EXPECT_EQ(Postposition::Select(U'각'), "closed");
  EXPECT_EQ(Postposition::Select(U'가') + Postposition::Select(U'a'), "openopen");

  // Moss stands in two lists and the default one wins. Starting from -1 shows that an unknown name
  // still writes both results, as 0 and 0.
  for (const auto& [name, place] : {std::pair{"Moss", std::pair{0, 1}}, {"Ash", {2, 1}}, {"Nobody", {0, 0}}}) {
    std::pair found{-1, -1};
    texts.FindCatNameToTypeIndex(name, found.first, found.second);
    EXPECT_EQ(found, place) << name;
  }
}

}  // namespace
