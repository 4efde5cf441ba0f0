// Cross-promotion and the social service's start-up.
#include <optional>
#include <set>
#include <tuple>

#include "ads/more_game.h"
#include "ads/more_game_quest.h"
#include "ads/ui_first_more_game.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "platform/scene/scene.h"
#include "platform/services/social_service.h"
#include "platform/system/random.h"
#include "platform/system/time.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace {

class PromotionTest : public GameTest {
 protected:
  // The game that the pop-up shows at a start with these counters for games 1, 2, 5 and 6; 0 for none. With a `draw`,
  // the pop-up's roll comes out at that percentage.
  int DrawWith(std::array<int, 4> counters, int chance = 99, std::optional<int> draw = std::nullopt) {
    // The counters go to the ids in this order, so {3, 0, 0, 0} means that game 1 has been shown
    // three times.
    for (std::size_t i = 0; const int id : {1, 2, 5, 6})
      PrefsStore::SetInt(MoreGame::ShowCounterKey(id), counters[i++]);
    // The last pop-up has to be gone before the next start, or its panel would be taken for the
    // new one when nothing is drawn.
    if (SceneObject* last = UIManager::instance->currentPanelObject) last->Destroy();
    game.Step();
    MoreGame::Instance->popupEnabled = true;
    MoreGame::Instance->popupChance = chance;
    MoreGame::Instance->popupLimit = 3;
    if (draw) {
      // Tries seeds until the first roll of one is the wanted draw. This counts on Random giving
      // the same first roll after Seed, and on OnBegin rolling for the chance before anything
      // else. A draw that Range(0, 100) cannot return would keep the loop running for ever.
      std::uint64_t seed = 0;
      while (RandomStream(seed).Range(0, 100) != *draw) ++seed;
      Random::Seed(seed);
    }
    MoreGame::Instance->OnBegin();
    // Read straight after OnBegin, so the pop-up has to open within that call; a later one would
    // count as none.
    const SceneObject* panel = UIManager::instance->currentPanelObject;
    game.Step();
    return panel ? panel->Get<UI_FirstMoreGame>()->id : 0;
  }
};

TEST_F(PromotionTest, ThePopUpDrawsAmongAllFourUntilOneHasBeenShownEnough) {
  EnterCamp();
  Play("expect-panel none");
  std::set<int> drawn;
  // All four counters are below the limit of 3. With an even draw, the chance that 40 rolls miss
  // one of the games is about 4 in 100,000.
  for (int i = 0; i < 40; ++i) drawn.insert(DrawWith({2, 0, 1, 2}));
  EXPECT_EQ(drawn, (std::set{1, 2, 5, 6}));
  // Once a counter reaches 3 the result is fixed, so a single call is enough: game 6 comes when
  // game 1 is used up, game 1 when game 6 is, and nothing when all four are.
  EXPECT_EQ(DrawWith({3, 0, 0, 0}), 6);
  EXPECT_EQ(DrawWith({0, 0, 0, 3}), 1);
  EXPECT_EQ(DrawWith({3, 3, 3, 3}), 0);
  EXPECT_EQ(DrawWith({3, 0, 3, 3}), 2);
  // Goes on from the pop-up of the line before, which raised game 2's counter from 0 to 1.
  // Installing sets it to 99999, far above the limit, so the game counts as shown enough from then
  // on.
  Play("expect FirstVelkross == 1\nwait 0.4\npress InstallBtnClick\nexpect FirstVelkross == 99999");
}

TEST_F(PromotionTest, ThePopUpComesWhenTheDrawIsNoMoreThanItsChance) {
  EnterCamp();
  // The draws lie on both sides of the limit: an equal draw still shows the pop-up, even 0 against
  // a chance of 0, and one more does not.
  for (const auto& [chance, draw, shown] : {std::tuple{0, 0, true}, {0, 1, false}, {30, 30, true}, {30, 31, false}}) {
    EXPECT_EQ(DrawWith({0, 0, 0, 0}, chance, draw) != 0, shown) << "chance " << chance << ", draw " << draw;
  }
}

TEST_F(PromotionTest, AVisitIsPaidOnceAndOpensThatGamesPage) {
  std::vector<std::string> opened;
  // Set before the game starts, so that links are collected here and no browser opens.
  game.options.launch.openLink = [&opened](const std::string& link) { opened.push_back(link); };
  EnterCamp();
  const int before = PlayerData::GoldCone();
  // The second opening builds new rows from the saved visit and presses the same button again, yet
  // only one payment of 100 is expected in the end. The list is destroyed each time so that the
  // button counts see one set of rows.
  for (int opening = 0; opening < 2; ++opening) {
    SceneObject& list = UIManager::instance->cameraSpace->AddChild("Rows");
    MoreGameQuest::AddRows(list);
    list.Children()[1]->Get<MoreGameQuest>()->ClearBtnClick();
    Play("expect VelkrossQuest == 1\nexpect-count ClearBtnClick == 5\nexpect-count PlayBtnClick == 1");
    list.Destroy();
    game.Step();
  }
  EXPECT_EQ(PlayerData::GoldCone(), before + 100);
  EXPECT_EQ(opened.at(0), "https://example.org/games/velkross");

  // Counted after the visits, so only links opened by the loop below could change it.
  const std::size_t links = opened.size();
  for (const char* link : {"http://example.org/games/velkross", "file:///etc/passwd", " https://example.org", ""}) {
    MoreGame::Instance->AndroidURL.at(2) = link;
    MoreGame::OpenURL(2);
  }
  EXPECT_EQ(opened.size(), links) << "only https links are opened";
  EXPECT_TRUE(Warned("not https"));
}

// A service under the test's control. It reports itself ready only when `works` is set and Init
// has handed over the hide callback, which is stored before onDone runs so that onDone already
// finds the service complete.
struct ScriptedService final : SocialService {
  bool IsInitialized() const override { return works && hide; }
  void Init(std::function<void()> onDone, std::function<void(bool)> onHide) override {
    hide = std::move(onHide);
    onDone();
  }
  void ActivateApp() override { ++activations; }

  bool works = false;
  int activations = 0;
  std::function<void(bool)> hide;
};

TEST_F(PromotionTest, TheSocialServiceHearsOfEachCampOnceItWorksAndMayFreezeTheGame) {
  Play("set intro 1\nset tutoend 1\nstart");
  auto owned = std::make_unique<ScriptedService>();
  // Install takes the ownership, so this reference is the way to the service afterwards and is
  // valid only while it stays installed.
  ScriptedService& service = *owned;
  SocialService::Install(std::move(owned));
  Play("press OnClickBg\nwait 1");
  // The first camp was entered while `works` was false, so the service must not have been called.
  EXPECT_EQ(service.activations, 0);

  service.works = true;
  GameManager::instance->ChangeMap("Main");
  game.Wait(0.2);
  EXPECT_EQ(service.activations, 1);
  // The map was loaded a second time, which must not leave two MoreGame objects behind.
  EXPECT_EQ(Scene::FindAll<MoreGame>().size(), 1);
  service.hide(false);
  EXPECT_EQ(Time::Scale(), 0);
  service.hide(true);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
