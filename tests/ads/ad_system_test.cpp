/*
 * Requests videos through AdSystem::ShowAd in a running game and counts what comes back. A test
 * enters the camp, usually with one chosen network able to answer, lets the video run, be skipped,
 * fail or get lost, and then compares the reward callback with the views that quests hear of and
 * the mediator's OnNotSuccess. Time::Scale is the state they all share: it is 0 while a video
 * holds the game and has to be 1 again once the view is over, however it ended.
 */
#include "ads/ad_system.h"

#include <fmt/core.h>

#include "ads/ad_network_mediator.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "platform/services/stand_in_video.h"
#include "platform/system/assets.h"
#include "platform/system/time.h"
#include "quests/quest_manager.h"
#include "support/game_test.h"

namespace {

class AdSystemTest : public GameTest {
 protected:
  // Every other network has no video.
  void EnterCampWith(int network, const std::string& standIn) {
    // The quotes belong to the search, so that only a whole value matches. Each search starts one
    // past the last hit, which skips the value just written even when that is "ready" again. With
    // fewer than three such values in config.json, find gives npos and replace throws, so the test
    // fails loudly.
    constexpr std::string_view kShipped = "\"ready\"";
    std::string config = Assets::ReadFile("config.json");
    std::size_t at = 0;
    for (const int each : {1, 2, 3}) {
      at = config.find(kShipped, at + 1);
      config.replace(at, kShipped.size(), fmt::format("\"{}\"", each == network ? standIn : "empty"));
    }
    Assets::Override("config.json", config);
    EnterCamp();
    AdNetworkMediator::OnNotSuccess.Subscribe(&listener, [this] { ++notSuccess; });
    QuestManager::instance->onAdWatch.Subscribe(&listener, [this](int count) { views += count; });
  }

  void Request() {
    AdSystem::ShowAd([this] { ++rewards; });
  }

  // Both subscriptions are made in this object's name, and their callbacks write to the counters
  // beside it.
  Tracked listener;
  int rewards = 0;
  int views = 0;
  int notSuccess = 0;
};

enum class View { Completed, Skipped, Failed, Refused, Unavailable };

// Network 0 matches none of the three, so all are empty. notSuccess is the number of events for
// one request, and a null notice means that no text is looked for.
struct Case {
  const char* name;
  int network;
  View view;
  int notSuccess;
  const char* notice = nullptr;
};

constexpr const char* kUnfinished = "Watch to the end";
// OnNotSuccess is not the opposite of a reward: a completed view on network 1 or 2 raises it once
// as well, while one on network 3 does not.
constexpr Case kCases[] = {
    {"FirstCompleted", 1, View::Completed, 1},
    {"FirstSkipped", 1, View::Skipped, 1},
    {"FirstFailed", 1, View::Failed, 1},
    {"FirstRefused", 1, View::Refused, 1},
    {"SecondCompleted", 2, View::Completed, 1},
    {"SecondSkipped", 2, View::Skipped, 1},
    {"SecondFailed", 2, View::Failed, 1},
    {"ThirdCompleted", 3, View::Completed, 0},
    {"ThirdSkipped", 3, View::Skipped, 1, kUnfinished},
    {"ThirdFailed", 3, View::Failed, 1, kUnfinished},
    {"NoneReady", 0, View::Unavailable, 1, "No video"},
};

class AdViewTest : public AdSystemTest, public testing::WithParamInterface<Case> {};

TEST_P(AdViewTest, PaysOnlyACompletedViewAndAlwaysThaws) {
  const Case& row = GetParam();
  EnterCampWith(row.network, row.view == View::Failed ? "failing" : (row.view == View::Refused ? "expired" : "ready"));
  // Twice, because a network has to get its next video ready by itself.
  for (int round = 1; round <= 2; ++round) {
    // Starting at 5 means that the 1 expected below has to be set by the ad code; a scale left
    // alone or put back to its old value would fail.
    Time::SetScale(5);
    Request();
    if (row.view == View::Completed || row.view == View::Skipped) {
      game.Wait(2.5);
      EXPECT_EQ(Time::Scale(), 0);
      Play(row.view == View::Skipped ? "press OnClickSkip" : "wait 0.6");
    }
    if (row.notice) Play(fmt::format("wait 0.3\nexpect-text \"{}\"", row.notice));
    // Longer than the second for which network 2 stays frozen after a view, so one wait fits all
    // networks.
    Play("wait 1.1\nexpect-count StandInVideo == 0");
    EXPECT_EQ(Time::Scale(), 1);
    // The counters run on through both rounds: a completed view gives 1 and then 2 rewards, any
    // other gives 0 both times.
    EXPECT_EQ(rewards, row.view == View::Completed ? round : 0);
    EXPECT_EQ(views, rewards);
    EXPECT_EQ(notSuccess, row.notSuccess * round);
  }
}

INSTANTIATE_TEST_SUITE_P(Networks, AdViewTest, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

// The second network keeps the game frozen for a second after a view. A video asked for in that second is the one
// that thaws it, at its own end; each view pays once.
TEST_F(AdSystemTest, AVideoStartedWhileTheLastOneThawsKeepsTheGameFrozen) {
  EnterCampWith(2, "ready");
  // The coupon serves as a clock: it must not run down while the game is frozen.
  PlayerData::SetExpBoostCoupon(600);
  Request();
  // Ends 0.2 seconds into the frozen second, when the first view is paid but the game has not
  // thawed yet.
  game.Wait(StandInVideo::kSeconds + 0.2);
  ASSERT_EQ(rewards, 1);
  ASSERT_EQ(Time::Scale(), 0);
  Request();
  const int boostLeft = PlayerData::ExpBoostCoupon();
  // By now 1.7 seconds have passed since the first video ended, so its own thaw is overdue, while
  // the second video is still on the screen.
  game.Wait(1.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(PlayerData::ExpBoostCoupon(), boostLeft);
  Play("expect-count StandInVideo == 1");
  game.Wait(StandInVideo::kSeconds);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(views, 2);
  EXPECT_EQ(notSuccess, 2);
}

// No frame passes between Init and the request, so the networks get no time to prepare. This test
// uses EnterCamp, which leaves config.json as it is and subscribes nothing; only the reward
// counter can move.
TEST_F(AdSystemTest, ARequestJustAfterASceneLoadFallsThroughToAReadyNetwork) {
  EnterCamp();
  AdSystem::Init();
  Request();
  game.Wait(4.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

// The map changes while the video is up. The new scene must have a single AdSystem and a running
// game, and the unfinished view pays nothing.
TEST_F(AdSystemTest, AVideoLostWithItsSceneThawsTheGame) {
  EnterCamp();
  Request();
  GameManager::instance->ChangeMap("Main");
  Play("wait 0.5\nexpect-count AdSystem == 1");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

// The back key is pressed during the video. The ticket still arrives, so the view was not broken
// off, and the Rest panel is still open, so the key did not close it either.
TEST_F(AdSystemTest, TheBackKeyDoesNotReachThePanelBehindAVideo) {
  EnterCamp();
  Play(R"(press OnClickRest
          wait 0.5
          press OnClickShowAd
          back
          wait 4
          expect normal_ticket == 1
          expect-panel Rest)");
}

}  // namespace
