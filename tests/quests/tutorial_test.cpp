/*
 * Plays the whole tutorial by doing what the paw on the screen shows, and checks that the end is
 * reached on several screens, after restarts, with odd stored steps and after wild tapping.
 * FollowThePaw makes one move from what is visible, PlayUntil repeats it until a condition holds,
 * and PlayTo and PlayToTheEnd build on that. Progress is read from the TutorialManager, which is
 * gone once the tutorial is over.
 */
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "platform/tween/animator.h"
#include "playtest/on_screen.h"
#include "quests/tutorial_manager.h"
#include "quests/tutorial_pointer.h"
#include "quests/tutorial_steps.h"
#include "support/game_test.h"

namespace {

using namespace TutorialStep;

// Plays as someone who reads nothing and only does what the paw does.
class TutorialTest : public GameTest {
 protected:
  void Launch() { Play("set intro 1\n start\n press OnClickBg\n wait 1\n expect-scene scMain"); }

  void Relaunch() {
    game.Kill();
    Launch();
  }

  // Without a manager the tutorial has ended. One past Farewell lets the end be compared like any
  // other step.
  static int Step() { return TutorialManager::instance ? TutorialManager::instance->tutorialProgress : Farewell + 1; }

  void FollowThePaw() {
    // The paw on the map goes first; the one in the interface is used when that is hidden.
    const SceneObject& onMap = TutorialPointer_World::instance->Object();
    const SceneObject& paw = onMap.IsActive() ? onMap : TutorialPointer_UI::instance->Object();
    const Vec2 tip = Camera::main->WorldToScreen(paw.Position());
    // An open quit question would catch the next taps, so it is closed before anything else.
    if (FindVisible("QuitGame")) {
      game.Back();
    } else if (paw.IsActive() && paw.Get<Animator>()->State() == "Point") {
      game.Tap(tip);
    } else if (paw.IsActive() && Step() == Sweep) {
      Play("sweep");
    } else if (paw.IsActive()) {
      // Any other movement of the paw stands for a drag. The target is random, so a drop on an
      // unsuitable place is followed by a try somewhere else.
      game.Drag(tip, CanvasToScreen({anywhere_.Range(-220.0f, 220.0f), anywhere_.Range(-200.0f, 300.0f)}));
    }
    // Also runs when no paw is visible, which gives walks and animations time to finish.
    game.Wait(0.7);
  }

  void PlayUntil(const std::function<bool()>& done) {
    // At least 0.7 pass with each move, so a tutorial that is stuck gives up after 250 moves. The
    // failed assertion leaves this helper alone; the calling test runs on.
    for (int move = 0; move < 250 && !done(); ++move) FollowThePaw();
    ASSERT_TRUE(done()) << "stuck at step " << Step();
  }

  void PlayTo(int step) {
    // One move can pass several steps, so reaching a later one counts too.
    PlayUntil([step] { return Step() >= step; });
  }

  void PlayToTheEnd() {
    PlayTo(Farewell + 1);
    Play("expect tutoend == 1\n expect bdc_tt == 1\n press OnClickCollect");
  }

 private:
  RandomStream anywhere_;
};

TEST_F(TutorialTest, ThePawLeadsToTheEndOnAWideScreen) {
  game.options.launch.screenSize = {1200, 1600};
  Launch();
  PlayToTheEnd();
}

TEST_F(TutorialTest, ThePawLeadsToTheEndOnATallScreen) {
  game.options.launch.screenSize = {1080, 2340};
  Launch();
  PlayToTheEnd();
}

// A step that points at the map, or at the centre's ring menu, puts the paw at a fixed place of the screen. That lies
// over what its tap acts on only while the view shows the map as the tutorial expects, on every shape of screen.
class TutorialPawTest : public TutorialTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  // Plays up to the step, and then until its paw shows the tap.
  void PlayToItsTap(int step) {
    PlayTo(step);
    PlayUntil([] { return TutorialManager::instance->tutorialClicker->IsActive(); });
    // PlayTo may overshoot, and a paw of another step would then be compared with the wrong place.
    ASSERT_EQ(Step(), step);
  }

  static Vec2 PawOnTheScreen() {
    return Camera::main->WorldToScreen(TutorialPointer_UI::instance->Object().Position());
  }
};

TEST_P(TutorialPawTest, PointsAtWhatTheTapActsOn) {
  game.options.launch.screenSize = GetParam();
  Launch();
  // Listed in the order the tutorial reaches them, since PlayTo can't go back.
  const struct {
    int step;
    Vec2 cell;
  } onTheMap[] = {
      {TapBush, {34, 39}},  {TapFirstWeed, {36, 35}}, {TapSecondWeed, {24, 35}},   {TapTree, kTutorialTree},
      {WalkAway, {22, 38}}, {WalkBack, {34, 39}},     {SelectCentre, {29, 42.5f}},
  };
  for (const auto& [step, cell] : onTheMap) {
    PlayToItsTap(step);
    // Back in map coordinates the paw may be up to 0.75 of a cell away, whatever the shape of the
    // screen.
    EXPECT_LT(glm::distance(Camera::main->ScreenToWorld(PawOnTheScreen()), cell), 0.75f) << "at step " << step;
  }
  PlayToItsTap(OpenWorkshop);
  const SceneObject* workshop = FindVisible("OnClickButton/1");
  ASSERT_TRUE(workshop);
  const Vec2 corner = Camera::main->WorldToScreen(workshop->WorldRect().min);
  const Vec2 opposite = Camera::main->WorldToScreen(workshop->WorldRect().max);
  // The lower corner in the world need not be the lower one on the screen, so the two are sorted
  // before the rectangle is made.
  EXPECT_TRUE((Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Contains(PawOnTheScreen())));
}

INSTANTIATE_TEST_SUITE_P(OnScreens, TutorialPawTest,
                         testing::Values(Vec2Int{720, 1280}, Vec2Int{1080, 2340}, Vec2Int{1200, 1600},
                                         Vec2Int{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, StillReachesTheEnd) {
  Launch();
  PlayTo(GetParam());
  Relaunch();
  PlayToTheEnd();
}

// Range leaves out its end, so the last restart happens at Farewell itself.
INSTANTIATE_TEST_SUITE_P(AtStep, TutorialRestartTest, testing::Range<int>(TapBush, Farewell + 1),
                         testing::PrintToStringParamName());

TEST_F(TutorialTest, ARestartBetweenAClaimAndClosingThePanelGoesOn) {
  Launch();
  for (const int storedByTheClaim : {SelectCentre, OpenBuild}) {
    // The claim stores the next step while the panel is still open. Waiting for the stored value
    // catches that moment.
    PlayUntil([&] { return PrefsStore::GetInt("tutoprg") == storedByTheClaim; });
    Play("expect-panel Quest");
    Relaunch();
    EXPECT_EQ(Step(), storedByTheClaim);
  }
  PlayToTheEnd();
}

TEST_F(TutorialTest, AnExhaustedChiefDoesNotHoldItUp) {
  Launch();
  for (const int step : {TapTree, SelectCentre, OpenBuild}) {
    PlayTo(step);
    // The energy is emptied at three points, and the tutorial has to go on each time.
    WorkerManager::instance->Ceo()->currentEnergy = 0;
  }
  PlayToTheEnd();
}

TEST_F(TutorialTest, APanelStaysOpenUntilItsStepIsDone) {
  Launch();
  // Neither the back key nor the close button may shut these panels, as the paw points at
  // something inside them.
  for (const auto& [step, panel] :
       {std::pair(SelectCentre, "Quest"), {Craft, "WorkShop"}, {Feed, "Worker"}, {Build, "Build_Main"}}) {
    PlayTo(step);
    Play(std::string("back\n press DestroySelf\n wait 1\n expect-panel ") + panel);
  }
}

TEST_F(TutorialTest, ClosingTheCentresMenuAsksForItAgain) {
  Launch();
  PlayTo(OpenWorkshop);
  Play("back\n wait 1");
  // Closing the menu takes the tutorial one step back, so the paw leads to the centre again.
  EXPECT_EQ(Step(), SelectCentre);
  PlayToTheEnd();
}

TEST_F(TutorialTest, AStoredStepThatThePlayNeverStoresLeadsOnAllTheSame) {
  Launch();
  PlayTo(OpenChief);
  // The second quest is open and unfinished, so this step has none to claim.
  for (const int step : {OpenQuests, Craft, Feed, SecondQuest, Build}) {
    game.Kill();
    // Written while the game is down, so that the running tutorial can't store its own step over
    // it.
    game.Set("tutoprg", step);
    Launch();
    // The comparison adds one more step for OpenQuests, so play must also get past the step that
    // follows it.
    PlayTo(step + 1 + (step == OpenQuests));
  }
  PlayToTheEnd();
}

TEST_F(TutorialTest, WildTappingNeverLeavesThePlayerStuck) {
  Launch();
  // The taps may carry the tutorial past the next step. PlayTo then returns at once and the
  // tapping goes on from there.
  for (int step = TapBush; step <= Build; ++step) {
    PlayTo(step);
    Play("monkey 25");
  }
  // The paw does not find room for the tent, and the camera may have strayed into the woods.
  Play("look 23.5 38.5");
  PlayTo(Farewell + 1);
}

}  // namespace
