// Where the pictures and the words of the panels lie, also in the longer languages.
#include "core/game_manager.h"
#include "core/language.h"
#include "core/text_manager.h"
#include "panels/ui_crafting_panel.h"
#include "panels/ui_quest_element.h"
#include "panels/ui_quest_panel.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "ui/ui_item_slot.h"
#include "ui/ui_manager.h"

namespace {

class PanelLayoutTest : public GameTest {
 protected:
  // Places are compared in screen pixels, which puts labels, pictures and rows from different
  // parents on one scale.
  static Rect OnScreen(const SceneObject& object) {
    return Camera::main->WorldToScreenTransform().Bounds(object.WorldRect());
  }
  // What the lines of a label take, rather than its whole box.
  static Rect Written(const Text& label) {
    // The block of lines is found in the label's own space, then taken to the world and from there
    // to the screen.
    return Camera::main->WorldToScreenTransform().Bounds(
        label.Object().WorldTransform().Bounds(label.Block(label.Object().LocalRect())));
  }

  void Speak(Language language) {
    TextManager::instance().LoadText(language);
    // Kept only so that a failure can name the language it happened in.
    this->language = static_cast<int>(language);
  }

  int language = 0;
};

constexpr Language kLongerLanguages[] = {Language::English, Language::German, Language::Russian, Language::Japanese};

TEST_F(PanelLayoutTest, AFoodsEnergyTagLiesBesideItsPictureNotOverIt) {
  Play("set iv_first 0\nset iv51 1\nset iv67 3\nset iv76 2");
  EnterCamp();
  UIManager::instance->ShowKitchen();
  Play("wait 0.5\npress OnClickTab/4\nwait 0.5");
  int tagged = 0;
  for (const Ref<UI_ItemSlot>& slot : Scene::FindAll<UI_ItemSlot>()) {
    // Slots without an explanation carry no energy tag to compare.
    if (slot->txt_Explain->text.empty()) continue;
    ++tagged;
    const Rect food = OnScreen(slot->icon->Object());
    EXPECT_FALSE(Written(*slot->txt_Explain).Overlaps(food)) << slot->Object().name;
    EXPECT_FALSE(OnScreen(slot->energyIcon->Object()).Overlaps(food)) << slot->Object().name;
  }
  // One for each of the three foods in the save. It also keeps the loop from passing with nothing
  // checked.
  EXPECT_EQ(tagged, 3);
}

TEST_F(PanelLayoutTest, ATitleKeepsToOneLineOfItsPlateInEveryLanguage) {
  Play("set bt_yield 50");
  EnterCamp();
  for (int i = 0; i < kLanguageCount; ++i) {
    // The texts are loaded before the panel opens, and the panel is closed at the end of the
    // round, so each language gets a newly opened one.
    Speak(static_cast<Language>(i));
    UIManager::instance->ShowLoginBonus(7200);
    Play("wait 0.5");
    int titles = 0;
    for (const Ref<Text>& title : UIManager::instance->currentPanelObject->GetAllInChildren<Text>()) {
      if (title->Object().name != "Title") continue;
      ++titles;
      const TextLayout& lines = title->Layout();
      EXPECT_TRUE(lines.fits) << title->text;
      // Fitting the plate is not enough, as wrapped text may fit as well. One line stays below one
      // and a half times the font size, while two lines would take about double.
      EXPECT_LT(lines.size.y, 1.5f * lines.fontSize) << title->text << " in language " << language;
    }
    // The title is found by its object's name, so a renamed one would otherwise go unchecked.
    EXPECT_EQ(titles, 1);
    Play("back\nwait 0.5");
  }
}

TEST_F(PanelLayoutTest, ACaptionKeepsClearOfItsIconOnTheSideCampsTabs) {
  // In screen pixels, like the rectangles it is compared with.
  constexpr float kLeastGap = 4;
  EnterCamp();
  GameManager::instance->ChangeMap("Cave");
  Play("wait 1\nexpect-scene scCave");
  for (const Language spoken : kLongerLanguages) {
    Speak(spoken);
    UIManager::instance->ShowWorkShop();
    Play("wait 0.5");
    for (const auto& [index, header] : UIManager::instance->currentCraftingPanel->tabs.headers) {
      const std::vector<Ref<Text>> labels = header->Object().GetAllInChildren<Text>();
      const std::vector<Ref<Image>> pictures = header->Object().GetAllInChildren<Image>();
      // The exact counts protect the indexing below, where the second picture is taken as the icon
      // beside the caption.
      ASSERT_EQ(labels.size(), 1U);
      ASSERT_EQ(pictures.size(), 2U);
      // From the right edge of the icon to the left edge of the written words, not of the label's
      // box. An overlap makes it negative and fails too.
      const float gap = Written(*labels[0]).min.x - OnScreen(pictures[1]->Object()).max.x;
      EXPECT_GE(gap, kLeastGap) << labels[0]->text;
    }
    Play("back\nwait 0.5");
  }
}

TEST_F(PanelLayoutTest, TheChiefsHintCoversNoQuest) {
  // Five quests in progress give five rows, and the count is checked once the panel is open, so
  // that no row is left out of the comparison.
  Play(R"(set questfirst 0
          set questlinefirst_patch_1_3_2 0
          set questline_0 10
          set questline_100 100
          set questline_200 200
          set questline_300 300
          set quest_c 5
          set quest0 "101,0"
          set quest1 "201,0"
          set quest2 "301,0"
          set quest3 "5,0"
          set quest4 "6,0")");
  EnterCamp();
  UIManager::instance->ShowQuest();
  Play("wait 0.5\nexpect-count QuestElement == 5");
  SceneObject& hint = *UIManager::instance->currentQuestPanel->questHint;
  for (const Ref<UI_QuestElement>& row : Scene::FindAll<UI_QuestElement>()) {
    for (const Ref<Image>& picture : hint.GetAllInChildren<Image>()) {
      // A hidden picture keeps its rectangle but covers nothing.
      if (!picture->Object().IsActiveInHierarchy()) continue;
      EXPECT_FALSE(OnScreen(picture->Object()).Overlaps(OnScreen(row->Object()))) << row->txt_Explain->text;
    }
  }
}

}  // namespace
