// The top bar, notices, tap modes and the worker column, in the real camp.
#include "buildings/building_ids.h"
#include "buildings/building_object.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/time_manager.h"
#include "panels/ui_worker_slot.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

namespace {

class HudTest : public GameTest {
 protected:
  static UIManager& Ui() { return *UIManager::instance; }
  // Slides move only this coordinate as far as the tests look, so it tells how far a slot has
  // come.
  static float SlotPlace(int index) { return Ui().workerSlot[index]->Object().localPosition.x; }
  static bool SlotShown(int index) { return Ui().workerSlot[index]->Object().IsActive(); }

  void EnterWithFiveWorkers() {
    EnterCamp();
    // The first visit leaves a save with worker 0 in it. Only the other four are written here, and
    // the count is raised to match.
    game.Kill();
    Play(R"(set wk_ct 5
            set wk_sp 4
            set wk_1 "1_0,1,0,3,3,3,3,3,10"
            set wk_2 "1_1,1,0,3,3,3,3,3,10"
            set wk_3 "1_2,1,0,3,3,3,3,3,10"
            set wk_4 "1_3,1,0,3,3,3,3,3,10")");
    EnterCamp();
  }
};

TEST_F(HudTest, ASpendCountsDownForASecondAndEndsExactly) {
  EnterCamp();
  Ui().AnimatePineConeText(500, 120);
  game.Wait(0.5);
  // Half way from 500 to 120 is 310. The margin allows for the frame on which the half second
  // ends.
  EXPECT_NEAR(std::stoi(Ui().txt_PineCone->text), 310, 10);
  // Too large and too odd for a float to hold, so the last text must come from the whole number
  // and not from the animated value.
  Ui().AnimatePineConeText(120, 2'000'000'001);
  game.Wait(1.1);
  EXPECT_EQ(Ui().txt_PineCone->text, "2000000001");
}

TEST_F(HudTest, TheTopLevelShowsAFullBarWrittenAlikeInEveryLanguage) {
  // At the top level there is no next goal to count towards, so the bar is full and a word stands
  // in place of the numbers.
  Play("set cp_lv 30\nset language 6");
  EnterCamp();
  EXPECT_EQ(Ui().txt_CampLevel->text, "Lv 30");
  EXPECT_EQ(Ui().txt_ExpProgress->text, "Max");
  EXPECT_EQ(Ui().img_Exp->fillAmount, 1);
}

TEST_F(HudTest, ASecondNoticeReplacesTheFirstAndStaysItsOwnTime) {
  EnterCamp();
  Ui().Notice(NoticeCode::WorkerBusy);
  game.Wait(2.1);
  Ui().NoticeAbout(NoticeCode::ToolMissing, "Axe");
  // By now 4 seconds have passed since the first notice but only 1.9 since the second. A timer
  // left over from the first would already have hidden it.
  game.Wait(1.9);
  EXPECT_TRUE(Ui().txt_Notice->text.ends_with(" (Axe)"));
  EXPECT_FLOAT_EQ(Ui().noticeFrame->localScale.x, 1);
  game.Wait(0.5);
  EXPECT_EQ(Ui().noticeFrame->localScale.x, 0);
}

TEST_F(HudTest, RelocationStopsTheRestCooldownAndTheWorkerButtons) {
  EnterCamp();
  Ui().LockRest();
  Ui().RestCooldown(4);
  game.Wait(1.5);
  Ui().ShowReinstall();
  // World time stands still for these five seconds, and a press on a worker opens nothing.
  Play("wait 5\npress OnClickWorker/0\nexpect-panel none\nexpect-count OnClickCollect == 0");
  EXPECT_TRUE(World::isEdit);
  // One full second of the four had passed before relocation, and the remaining half second does
  // not show yet.
  EXPECT_FLOAT_EQ(Ui().restButtonImage->fillAmount, 0.25f);
  EXPECT_FALSE(Ui().restButton->interactable);

  // The 1.5 seconds from before and these 3 make 4.5, enough to finish the cooldown of 4.
  Play("back\nexpect-panel none\nwait 3\nexpect-count OnClickCollect == 1");
  EXPECT_FALSE(World::isEdit);
  EXPECT_TRUE(Ui().restButton->interactable);
}

TEST_F(HudTest, TheBackKeyClosesARingMenuBeforeItOffersToQuit) {
  EnterCamp();
  // The first press only closes the ring and its dark background. With nothing left to close, the
  // next one offers to quit.
  Play("press OnClickHome\nwait 0.6\nback\nexpect-panel none");
  EXPECT_FALSE(Ui().bgDarkness->IsActive());
  Play("back\nexpect-panel Close");
}

TEST_F(HudTest, LeavingBuildModeByAnyButtonRemovesTheUnplacedBuilding) {
  EnterCamp();
  // Each button with the mode it must leave behind. Collecting switches to a mode of its own,
  // while the other two return to the normal one.
  const std::pair<std::string, WorldInputMode> ways[] = {{"OnClickBuild", WorldInputMode::Normal},
                                                         {"OnClickCollect", WorldInputMode::Collect},
                                                         {"ShowSetting", WorldInputMode::Normal}};
  for (const auto& [button, mode] : ways) {
    // A new building is taken up for each button, as the round before has removed its own.
    ResourceLoader::instance->GetObject(PlacableObjectID::TentSN, {24, 38, 38}).Get<BuildingObject>()->LetsBuild();
    ASSERT_EQ(Ui().inputMode, WorldInputMode::Build);
    Play("wait 0.5\npress " + button + "\nwait 0.5\nexpect-count TentSN == 0");
    EXPECT_EQ(Ui().inputMode, mode) << button;
    EXPECT_FALSE(Ui().buildGrid->IsActive()) << button;
  }
}

TEST_F(HudTest, AStackedColumnShowsOnlyTheSelectedWorker) {
  EnterWithFiveWorkers();
  // The first press only selects worker 2, so no panel opens. The column is then stacked with that
  // worker chosen.
  Play("press OnClickWorker/2\nexpect-panel none\npress OnClickWorkerExpandButton\nwait 0.4");
  EXPECT_EQ(WorkerManager::instance->CurrentSelectedWorkerIndex(), 2);
  // A refresh must not bring the hidden slots back. The selected one has moved to the first place
  // of the column.
  Ui().RefreshAllWorkerUI();
  EXPECT_FALSE(SlotShown(0) || SlotShown(1) || SlotShown(3));
  EXPECT_EQ(SlotPlace(2), Ui().workerUiFirstPos.x);
  // Pressing the worker who is already selected opens the panel.
  Play("press OnClickWorker/2\nexpect-panel Worker");
}

TEST_F(HudTest, AnInterruptedSlideTurnsBackWithoutAJump) {
  EnterWithFiveWorkers();
  const float spread = SlotPlace(2);
  Ui().OnClickWorkerExpandButton();
  // Five frames leave the slide well under way but unfinished, which the check for at least 50
  // units of movement confirms.
  game.Step(5);
  const float midway = SlotPlace(2);
  Ui().OnClickWorkerExpandButton();
  EXPECT_LT(midway, spread - 50);
  // Read right after the second click, without a frame between. A slide that restarted from its
  // end point would be far off here.
  EXPECT_NEAR(SlotPlace(2), midway, 20);
  game.Wait(0.3);
  EXPECT_EQ(SlotPlace(2), spread);
}

TEST_F(HudTest, TheButtonsKeepInsideTheSafeAreaAndOutOfTheMiddle) {
  EnterWithFiveWorkers();
  for (const Vec2Int size : {Vec2Int(720, 1280), Vec2Int(1080, 2340), Vec2Int(1200, 1600)}) {
    Screen::Resize(size);
    // Only the tall screen gets a safe area of its own.
    if (size.y == 2340) Screen::SetSafeArea({{0, 60}, {1080, 2230}});
    // The layout needs frames after the change of size before its places can be measured.
    game.Step(2);
    // The kept-free middle is given in canvas units and turned into pixels, so it scales with the
    // screen as the buttons do.
    const Rect middle = Rect::Around(Screen::Size() / 2.0f, Vec2(600 * Canvas::PixelsPerUnit()));
    for (const Button* button : Ui().groups.master->Object().GetAllInChildren<Button>()) {
      const SceneObject& control = button->Object();
      if (!control.IsActiveInHierarchy()) continue;
      const Rect onScreen = Camera::main->WorldToScreenTransform().Bounds(control.WorldRect());
      EXPECT_FALSE(onScreen.Overlaps(middle)) << control.name << " at height " << size.y;
      // A rectangle equals its intersection with the safe area only if it lies wholly inside it.
      EXPECT_EQ(onScreen.Intersection(Screen::SafeArea()), onScreen) << control.name << " at height " << size.y;
    }
  }
}

TEST_F(HudTest, ARingAtTheMapsEdgeStepsInUntilItsButtonsAreWhole) {
  Play(R"(set wo_first 0
          set bdc_tt 1
          set bd_tt0 "1,0,30,0,0")");
  EnterCamp();
  // The camera looks straight at the edge, so a ring centred on the tapped spot has to move
  // inwards for all of its buttons to fit.
  Play("look 1.5 31.5\ntap-world 1.5 31.5\nwait 1");
  int shown = 0;
  for (const Ref<SceneObject>& button : Ui().objectInterface->buttons) {
    if (!button->IsActiveInHierarchy()) continue;
    ++shown;
    const Rect onScreen = Camera::main->WorldToScreenTransform().Bounds(button->WorldRect());
    EXPECT_EQ(onScreen.Intersection(Screen::SafeArea()), onScreen) << button->name;
  }
  // Without this the test would also pass if no ring had opened at all.
  EXPECT_GT(shown, 0);
}

}  // namespace
