// Each second the player is away is handed out once: to the offline earnings, to the boosts and to each cat, whether
// the game comes back from the background, travels between camps, is quit or is killed.
#include <climits>
#include <functional>
#include <numeric>

#include "characters/worker_fixture.h"
#include "core/game_manager.h"
#include "panels/offline_earnings.h"

namespace {

constexpr int kHour = 3600;
// What the camp of one tent earns in four hours away.
constexpr int kEarnedInFourHours = 4 * 40 / 4;
// A cat that does not regenerate, so that only the time away gives it energy; it holds up to 100.
constexpr const char* kRestlessCat = "{}_{},10,0,50,10,0,10,10,0";

class TimeAway : public WorkerTest {
 protected:
  void EnterWithRestlessCats(int count) {
    game.Set("wk_ct", count);
    for (int slot = 0; slot < count; ++slot) {
      game.Set(fmt::format("wk_{}", slot), fmt::format(fmt::runtime(kRestlessCat), slot == 0 ? 0 : 1, slot));
    }
    // A tent, so that the main camp yields something.
    game.Set("bdc_tt", 1);
    game.Set("bd_tt0", "1,22,37,0,0");
    EnterCamp();
  }

  void Travel(const char* camp) {
    GameManager::instance->ChangeMap(camp);
    game.Wait(1);
  }
  void ToTheCaveAndBack() {
    Travel("Cave");
    Travel("Main");
  }

  // Into the camp, then killed and back four hours later, to its earnings. Gives the pine cones held before.
  int ComeBackToEarnings() {
    EnterWithRestlessCats(1);
    const int before = PlayerData::PineCone();
    Restart(4 * kHour);
    Play("expect-panel LoginBonus");
    return before;
  }

  // By the map and the worker chooser, as a player goes: the loading screen has just opened.
  void ChooseForTrip(int camp, int cat) {
    Play(fmt::format(R"(press ShowMap
                        wait 0.5
                        press OnClickGo/{}
                        wait 0.5
                        press OnClickWorker/{}
                        press OnClickGo
                        expect-panel Loading)",
                     camp, cat));
  }
  // The same, into the camp, where the cat then stays a while.
  void SetOffFor(int camp, int cat, int stay) {
    ChooseForTrip(camp, cat);
    game.Wait(3);
    Play("expect-count Loading == 0");
    game.Wait(stay);
  }

  // Comes back from the background and takes the earnings.
  void AwayAndPaid(int seconds) {
    game.Pause(seconds);
    game.Wait(0.5);
    Play(R"(expect-count LoginBonus == 1
            back
            wait 0.5)");
  }
};

TEST_F(TimeAway, AnAbsenceIsPaidOnceWhicheverWayTheGameGoesOn) {
  const std::pair<const char*, std::function<void()>> routes[] = {
      {"from a side camp's background, home",
       [this] {
         Travel("Cave");
         AwayAndPaid(2 * kHour);
         Travel("Main");
       }},
      {"from the main camp's background, to a side camp and home",
       [this] {
         AwayAndPaid(2 * kHour);
         ToTheCaveAndBack();
       }},
      {"from the main camp's background, killed and started again",
       [this] {
         AwayAndPaid(2 * kHour);
         Restart(60);
       }},
  };
  for (const auto& [route, play] : routes) {
    SCOPED_TRACE(route);
    EnterWithRestlessCats(1);
    const int before = PlayerData::PineCone();
    play();
    game.Wait(0.5);
    Play("expect-count LoginBonus == 0");
    EXPECT_EQ(PlayerData::PineCone(), before + 2 * 40 / 4);
    game.Kill();
  }
}

TEST_F(TimeAway, EarningsOnTheScreenAreOwedUntilTheyArePaidWhateverEndsTheGame) {
  const std::pair<const char*, std::function<void()>> routes[] = {
      {"killed, then closed", [this] { Restart(60); }},
      {"in the background, killed, then closed",
       [this] {
         game.Pause(2 * kHour);
         Restart(60);
       }},
      {"across a trip, then closed", [this] { ToTheCaveAndBack(); }},
  };
  for (const auto& [route, play] : routes) {
    SCOPED_TRACE(route);
    const int before = ComeBackToEarnings();
    const std::optional<OfflineEarnings> shown = OwedEarnings::Read();
    play();
    game.Wait(0.5);
    EXPECT_EQ(OwedEarnings::Read(), shown) << "the same again, not drawn anew";
    Play(R"(expect-count LoginBonus == 1
            back
            wait 0.5)");
    EXPECT_EQ(PlayerData::PineCone(), before + kEarnedInFourHours);
    Restart(60);
    Play("expect-count LoginBonus == 0");
    EXPECT_EQ(PlayerData::PineCone(), before + kEarnedInFourHours);
    game.Kill();
  }
}

TEST_F(TimeAway, AnAbsenceBehindOwedEarningsIsPaidOnceWhateverComesBeforeThoseArePaid) {
  const std::pair<const char*, std::function<void()>> routes[] = {
      {"nothing", [] {}},
      {"a short trip to the background", [this] { game.Pause(10); }},
      {"another kill", [this] { Restart(60); }},
      {"a quit",
       [this] {
         game.Quit();
         EnterCamp();
       }},
      {"a trip to a side camp", [this] { ToTheCaveAndBack(); }},
  };
  for (const auto& [route, play] : routes) {
    SCOPED_TRACE(route);
    const int before = ComeBackToEarnings();
    // Killed with them on the screen, then away four hours more.
    Restart(4 * kHour);
    Play("expect-panel LoginBonus");
    play();
    game.Wait(0.5);
    for (int panel = 0; panel < 3 && GameManager::instance->isActiveLoginBonusObject; ++panel) {
      Play(R"(back
              wait 0.5)");
    }
    EXPECT_EQ(PlayerData::PineCone(), before + 2 * kEarnedInFourHours) << "both absences, each once";
    Restart(60);
    Play("expect-count LoginBonus == 0");
    EXPECT_EQ(PlayerData::PineCone(), before + 2 * kEarnedInFourHours);
    game.Kill();
  }
}

TEST_F(TimeAway, EarningsDoubledByAVideoArePaidOnceThoughTheGameIsKilledAtOnce) {
  const int before = ComeBackToEarnings();
  Play("press OnClickAd");
  RunUntil([before] { return PlayerData::PineCone() > before; }, 6);
  const int paid = PlayerData::PineCone();
  EXPECT_EQ(paid, before + 2 * kEarnedInFourHours);
  Restart(60);
  Play("expect-count LoginBonus == 0");
  EXPECT_EQ(PlayerData::PineCone(), paid);
}

TEST_F(TimeAway, TheEnergyOfTimeInTheBackgroundIsStoredAndGivenOnce) {
  EnterWithRestlessCats(1);
  game.Pause(1800);
  EXPECT_EQ(Cat().currentEnergy, 6);
  game.Quit();
  EnterCamp();
  EXPECT_EQ(Cat().currentEnergy, 6);

  game.Pause(1800);
  Travel("Cave");
  EXPECT_EQ(Cat().currentEnergy, 12);
  Travel("Main");
  EXPECT_EQ(Cat().currentEnergy, 12);
}

TEST_F(TimeAway, TheCatsThatStayedHomeRestForTheWholeTripAndTheTravellerOnlyWhileAway) {
  struct Trip {
    int inBackground;
    int homeCat;
    int traveller;
  };
  for (const auto& [inBackground, homeCat, traveller] : {Trip{0, 5, 0}, Trip{1800, 11, 6}}) {
    SCOPED_TRACE(inBackground);
    EnterWithRestlessCats(2);
    PrefsStore::SetInt("bt_worker", 1);
    Travel("Cave");
    game.Wait(1500);
    if (inBackground > 0) game.Pause(inBackground);
    EXPECT_EQ(Cat().currentEnergy, traveller);
    Travel("Main");
    EXPECT_EQ(Cat(0).currentEnergy, homeCat);
    EXPECT_EQ(Cat(1).currentEnergy, traveller);
    game.Kill();
  }
}

TEST_F(TimeAway, ACatThatTakesOverTheTripOnASideCampRestsForItsTimeAtHomeAndSoDoesTheOneItRelieves) {
  EnterWithRestlessCats(2);
  PrefsStore::SetInt("bt_worker", 1);
  Travel("Cave");
  game.Wait(1500);
  // The worker chooser lists every cat of the main camp, on a side camp too.
  PrefsStore::SetInt("bt_worker", 0);
  Travel("Playground");
  EXPECT_EQ(Cat().currentEnergy, 5);
  game.Wait(1500);
  Travel("Main");
  EXPECT_EQ(Cat(0).currentEnergy, 5);
  EXPECT_EQ(Cat(1).currentEnergy, 5);
}

// However the game ends while the next camp loads, its next start finds the cats as they would be after the whole load.
TEST_F(TimeAway, EachCatRestsForItsOwnTimeAtHomeThoughTheGameEndsWhileTheNextCampLoads) {
  constexpr int kCave = 1;
  constexpr int kPlayground = 2;
  constexpr int kChief = 0;
  constexpr int kSecondsPerPoint = 300;
  // None a whole number of points, so that a second's rounding changes nothing.
  constexpr int kStay = 950;
  constexpr int kAfterwards = 650;
  constexpr int kInBackground[] = {1250, 650};
  struct Route {
    const char* name;
    std::function<void()> setOff;
    // What the chief spends at home before the load; the other cat travels from the start.
    int chiefAtHome;
  };
  const Route routes[] = {
      {"leaving the main camp", [this] { ChooseForTrip(kCave, 1); }, 0},
      {"handing the trip over on a side camp",
       [this] {
         SetOffFor(kCave, 1, kStay);
         ChooseForTrip(kPlayground, kChief);
       },
       kStay},
      {"travelling on with the same cat",
       [this] {
         SetOffFor(kCave, 1, kStay);
         ChooseForTrip(kPlayground, 1);
       },
       kStay},
      {"returning home",
       [this] {
         SetOffFor(kCave, 1, kStay);
         Play(R"(press ShowMap
                 wait 0.5
                 press OnClickGo/0
                 expect-panel Loading)");
       },
       kStay},
  };
  struct End {
    const char* name;
    std::function<void()> endGame;
    int inBackground;
  };
  const End ends[] = {
      {"killed once the camp stands",
       [this] {
         game.Wait(3);
         Play("expect-count Loading == 0");
         game.Kill();
       },
       0},
      {"killed as soon as the cat is chosen", [this] { game.Kill(); }, 0},
      {"quit half-way",
       [this] {
         game.Wait(1);
         Play("expect-panel Loading");
         game.Quit();
       },
       0},
      {"twice in the background half-way, then killed once the camp stands",
       [&] {
         game.Wait(1);
         for (const int seconds : kInBackground) game.Pause(seconds);
         game.Wait(3);
         Play("expect-count Loading == 0");
         game.Kill();
       },
       std::accumulate(std::begin(kInBackground), std::end(kInBackground), 0)},
  };
  for (const auto& [route, setOff, chiefAtHome] : routes) {
    for (const auto& [end, endGame, inBackground] : ends) {
      SCOPED_TRACE(fmt::format("{}, {}", route, end));
      game.Set("cp_lv", 16);
      game.Set("reputation", 100000);
      game.Set("map_cave", 1);
      game.Set("map_playground", 1);
      EnterWithRestlessCats(2);
      setOff();
      endGame();
      Restart(kAfterwards);
      // On top of that, each cat rests for the time in the background and after the end, wherever it is.
      EXPECT_EQ(Cat(kChief).currentEnergy, (chiefAtHome + inBackground + kAfterwards) / kSecondsPerPoint);
      EXPECT_EQ(Cat(1).currentEnergy, (inBackground + kAfterwards) / kSecondsPerPoint);
      // The next on a save of its own.
      PrefsStore::DeleteAll();
      PrefsStore::Commit();
      game.Kill();
    }
  }
}

TEST_F(TimeAway, BoostsLoseTimeInTheBackgroundOnceAcrossATrip) {
  // Played before the trip; 370 seconds pass the next morning, which writes the clock.
  for (const int played : {0, 370}) {
    SCOPED_TRACE(played);
    EnterWithRestlessCats(1);
    PlayerData::SetGuestBoostCoupon(20000);
    game.Pause(2 * kHour);
    game.Wait(0.5);
    Play("back");
    game.Wait(played);
    Travel("Cave");
    EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 20000 - 2 * kHour - played, 3);
    Travel("Main");
    EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 20000 - 2 * kHour - played, 5);
    game.Kill();
  }
}

TEST_F(TimeAway, QuittingFromTheBackgroundCountsTheTimeThereAsAway) {
  EnterWithRestlessCats(1);
  PlayerData::SetGuestBoostCoupon(20000);
  game.GetEngine().SetInBackground(true);
  WallClock::Script(DateTime::Now().AddSeconds(2 * kHour));
  game.Quit();
  EnterCamp();
  EXPECT_EQ(Cat().currentEnergy, 2 * kHour / 300);
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 20000 - 2 * kHour, 3);
  Play("expect-count LoginBonus == 1");
}

TEST_F(TimeAway, AClockAheadWithImpossibleCountsOfTimeAlreadyGivenGivesNone) {
  game.Set("global_played", INT_MAX);
  game.Set("away_boosts", INT_MAX);
  game.Set("coupon_guestboost", 1000);
  game.Set("global_y", 2030);
  game.Set("global_m", 1);
  game.Set("global_d", 1);
  game.Set("global_h", 14);
  EnterWithRestlessCats(1);
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 1000, 2);
}

}  // namespace
