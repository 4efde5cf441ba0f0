/*
 * Checks how workers are stored, repaired, levelled, rested and fired. Most tests write records of
 * the form kind_id, level, experience, strength, dexterity, health, charm, luck and energy into
 * the save before entering the camp, since the roster is read there, and then compare the records
 * that the workers give back. Maximum energy is twice the strength, which explains many of the
 * expected numbers.
 */
#include "buildings/collect_reservation.h"
#include "characters/worker_fixture.h"
#include "core/numeric_db.h"
#include "core/text_manager.h"

namespace {
using RosterTest = WorkerTest;

TEST_F(RosterTest, ANewCampHasItsChiefWhoRestsWhileThePlayerIsAway) {
  EnterCamp();
  Play(R"(expect wk_0 == "0_0,1,0,10,10,10,10,10,20")");
  Cat().ConsumeEnergy(15);
  game.Step();
  // The cat leaves with 20 - 15 = 5 points, and 1790 seconds away bring back 5 more. The long
  // pause below fills it up and stops at the maximum.
  Restart(1790);
  EXPECT_EQ(Cat().currentEnergy, 10);
  game.Pause(10000);
  EXPECT_EQ(Cat().currentEnergy, 20);
}

TEST_F(RosterTest, RecordsAreReadOrBroughtIntoRangeOrRefused) {
  EnterCamp();
  const std::string before = "1_1,2,3,4,5,6,7,8,1";
  // Numbers out of range are clamped: energy 99 with strength 5 becomes 10, level 99 becomes 20
  // and level 0 becomes 1. An unknown kind or name turns into 0_0. A record with a missing field,
  // a field that is no number or one too big for an int is refused whole, so the values loaded
  // before it stay.
  const std::pair<std::string, std::string> cases[] = {
      {"3_2,5,120,14,9,11,10,12,7", "3_2,5,120,14,9,11,10,12,7"},
      {TextManager::instance().GetRareCatName(3) + ",1,0,5,5,5,5,5,99", "2_3,1,0,5,5,5,5,5,10"},
      {"Nobody,1,0,5,5,5,5,5,1", "0_0,1,0,5,5,5,5,5,1"},
      {"2_-4,99,-1,2147483647,-5,51,0,0,-9", "2_0,20,0,100,0,50,0,0,0"},
      {"7_7,0,0,1,1,1,1,1,1", "0_0,1,0,1,1,1,1,1,1"},
      {"none", before},
      {"", before},
      {"1_2,1,0,5,5,5,5,5", before},
      {"1_x,1,0,5,5,5,5,5,5", before},
      {"1_2,1,0,5,5,5,5,5,99999999999", before},
  };
  for (const auto& [stored, loaded] : cases) {
    Cat().LoadFromString(before);
    Cat().LoadFromString(stored);
    EXPECT_EQ(Cat().GetSaveString(), loaded) << stored;
  }
}

TEST_F(RosterTest, ChangingTheLanguageKeepsTheChiefAndEveryWorker) {
  const std::vector<std::string> records = {"0_0,7,30,14,9,11,10,12,22", "1_47,3,5,5,6,7,8,9,8", "2_7,4,9,9,8,7,6,5,18",
                                            "3_7,2,1,6,6,6,6,20,12"};
  game.Set("cp_lv", 20);
  game.Set("wk_ct", static_cast<int>(records.size()));
  for (int slot = 0; slot < std::ssize(records); ++slot) game.Set(fmt::format("wk_{}", slot), records[slot]);
  // Reads as many slots as the roster has, so a lost or an added worker fails the comparison too.
  const auto roster = [] {
    std::vector<std::string> cats;
    for (int slot = 0; slot < Roster().WorkerCount(); ++slot) cats.push_back(Cat(slot).GetSaveString());
    return cats;
  };
  EnterCamp();
  const std::string englishName = Cat().Name();

  Play("press ShowSetting\nwait 0.4\npress OnValueChanged_Language\npress OnValueChanged_Language/6");
  EXPECT_EQ(roster(), records);
  Restart();
  EXPECT_EQ(roster(), records);
  EXPECT_NE(Cat().Name(), englishName);
}

TEST_F(RosterTest, ADamagedRosterIsRepairedAtLoad) {
  // The record in slot 0 becomes the chief's but keeps its level, experience and energy. Its
  // points are worked out anew: two levels above the first give 10 + 2 * 4 = 18 strength and 10 +
  // 2 * 2 = 14 of the rest. The unreadable record is replaced by a new worker of level 1.
  Play(R"(
    set wk_ct 3
    set wk_0 "1_4,3,7,5,5,5,5,5,9"
    set wk_1 "scribble"
    set wk_2 "1_9,2,0,8,8,8,8,8,16"
    set wkbl_2 3
    set wkl_2 25
    include enter_camp.inc
    expect wk_0 == "0_0,3,7,18,14,14,14,14,9"
    expect wk_1 == "1_1,1,0,10,10,10,10,10,20"
    expect wkl_2 == 105
    expect wk_sp == 2
  )");
  EXPECT_TRUE(Warned("worker 1"));
  EXPECT_EQ(PlayerData::workerSlot, 3);
}

TEST_F(RosterTest, TheOthersSurviveALostChiefAndTheChiefACountOfNone) {
  Play(R"(
    set wk_ct 2
    set wk_1 "1_9,2,0,8,8,8,8,8,16"
    include enter_camp.inc
    expect-count Worker == 2
    kill
    set wk_ct 0
    include enter_camp.inc
    expect-count Worker == 1
  )");
}

TEST_F(RosterTest, ExperienceBecomesLevelsUntilTheLast) {
  EnterWithWorkers(2);
  Worker& cat = Cat(1);
  cat.ConsumeEnergy(5);
  // The 5 points of energy spent above already earned 5 experience, so this lands exactly on the
  // next level.
  cat.GainExp(cat.NeedExpToNext() - 5);
  EXPECT_EQ(cat.level, 11);
  EXPECT_EQ(cat.exp, 0);
  EXPECT_EQ(cat.currentEnergy, cat.maxEnergy);
  // Strength rises in twos and is halved to count as single rises; the 40 is what the other four
  // points started from.
  const int rises = (cat.str - 10) / 2 + cat.dex + cat.health + cat.charm + cat.luck - 40;
  EXPECT_TRUE(rises >= 4 && rises <= 8) << rises;

  // Ten levels at once must not overflow the sum. They add 4 strength and 2 luck each, hence 50
  // and 30 below.
  Cat().GainExp(std::numeric_limits<int>::max());
  Cat().GainExp(1);
  EXPECT_EQ(Cat().level, NumericDB::workerMaxLevel);
  EXPECT_EQ(Cat().exp, Cat().NeedExpToNext());
  EXPECT_EQ(Cat().str, 50);
  EXPECT_EQ(Cat().luck, 30);
}

TEST_F(RosterTest, EnergyComesBackAtThePaceOfHealth) {
  EnterWithWorkers(3);
  Cat(0).LoadFromString("0_0,10,0,10,10,15,10,10,0");
  Cat(1).LoadFromString("1_0,10,0,10,10,5,10,10,0");
  Cat(2).LoadFromString("1_0,10,0,10,10,0,10,10,0");
  // In this time health 15 brings three points, health 5 one and health 0 none.
  game.Wait(81);
  EXPECT_EQ(Cat(0).currentEnergy, 3);
  EXPECT_EQ(Cat(1).currentEnergy, 1);
  EXPECT_EQ(Cat(2).currentEnergy, 0);
}

TEST_F(RosterTest, FiringMovesTheOthersDownWithTheirQueuesAndCrafts) {
  EnterWithWorkers(3);
  SetStock(kGrass, 5);
  Play("press OnClickWorker/2");
  ASSERT_TRUE(Roster().TryCraftAction(
      {.requireMaterials = {{kGrass, 5}}, .output = {kCloth, 1}, .requireTime = 5, .costEnergy = 1}));
  RunUntilInside(2);
  WorkerManager::fireReservation = &Cat(2);
  // Worker 2 is at its craft, so the roster refuses to let it go and the count stays at 3.
  Roster().Fire();
  ASSERT_EQ(Roster().WorkerCount(), 3);

  WorkerManager::fireReservation = &Cat(1);
  Roster().Fire();
  // Slot 1 now holds the former worker 2, and its queue has to point at the new place. The craft
  // under way moves from key 2 to key 1 in the same manner.
  EXPECT_EQ(Roster().reservations[1]->referecedWorker.Get(), &Cat(1));
  Play(R"(
    expect wk_ct == 2
    expect wk_1 == "1_2,10,0,10,10,10,10,10,20"
    expect craftingItem1 == "7:1"
    expect craftingItem2 == ""
    until iv7 == 1 10
  )");
  Restart();
  EXPECT_EQ(Stock(kCloth), 1);
}
}  // namespace
