/*
 * Checks quests and achievements: what counts as progress, what a claim pays, which quest opens
 * next and how stored records are read. Tests write save keys before EnterCamp, because the lists
 * are built from them when the camp starts. They then cause game events or claim rewards and
 * compare the live lists with the keys written back. Records read "id,progress,level", with a last
 * field of 0 for quests.
 */
#include "buildings/building_ids.h"
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "core/player_data.h"
#include "quests/quest_manager.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"
#include "world/nature/collectable.h"

namespace {

using Ids = std::vector<int>;

class QuestTest : public GameTest {
 protected:
  // A save that holds these records under `family` + slot, with their count.
  void Store(const std::string& family, const std::vector<std::string>& records) {
    game.Set("questfirst", 0);
    game.Set(family + "_c", static_cast<int>(records.size()));
    // Store("quest", {"205,0"}) sets quest_c to 1 and quest0 to "205,0".
    for (std::size_t slot = 0; slot < records.size(); ++slot) game.Set(family + std::to_string(slot), records[slot]);
  }

  static Ids OpenQuests() {
    Ids ids;
    for (const auto& quest : QuestManager::instance->currentQuestList) ids.push_back(quest->questID);
    return ids;
  }

  // The index is a place in the list, which equals the id because the achievements are kept in the
  // order of their ids.
  static Quest& Achievement(int id) { return *QuestManager::instance->currentAchieve[id]; }
};

TEST_F(QuestTest, AQuestCountsAcrossARestartPaysOnceAndOpensTheNext) {
  EnterCamp();
  Play("expect quest_c == 1\n expect achieve_c == 11\n expect quest_version == 2");
  PlayerData::AddItem({kLog, 3});
  PlayerData::AddItem({kGrass, 3});
  game.Step();
  Restart();
  // Only the logs count, hence 3 of 5 despite the grass. A claim before the quest is done pays
  // nothing, so the balance stays at 100.
  Play("press ShowQuest\n expect-text \"3/5\"\n press OnClickFinish\n expect iv_gc == 100\n back\n wait 1");

  EXPECT_FALSE(UIManager::instance->go_QuestNew->IsActive());
  PlayerData::AddItem({kLog, 30});
  EXPECT_TRUE(UIManager::instance->go_QuestNew->IsActive());
  // Thirty more logs still store 5, since progress stops at the target. The second press meets the
  // next quest, which is unfinished, so ten is paid once. questline_0 holds the last quest claimed
  // in that line.
  Play(R"(expect quest0 == "0,5,0"
          press ShowQuest
          press OnClickFinish
          press OnClickFinish
          expect iv_gc == 110
          expect questline_0 == 0
          expect quest0 == "1,0,0")");
}

TEST_F(QuestTest, EveryLineRunsToItsEndAndLeavesThePlaceholder) {
  EnterCamp();
  Ids finished;
  // The bound ends the loop if a claimed quest should ever open again.
  while (!OpenQuests().empty() && finished.size() < 100) {
    Quest& quest = *QuestManager::instance->currentQuestList.front();
    // A brace left in the text would mean a pattern that was not filled in.
    EXPECT_EQ(quest.ObjectiveString().find('{'), std::string::npos);
    finished.push_back(quest.questID);
    quest.LoadProgress(quest.progressMax);
    QuestManager::instance->OnClickFinishQuest(quest);
    // The end of the first line opens the four others at once.
    if (finished.back() == 10) EXPECT_EQ(OpenQuests(), (Ids{100, 200, 300, 400}));
  }
  // Quests 0 to 10, then eight from 100, twelve from 200, twenty from 300 and one from 400.
  EXPECT_EQ(finished.size(), 11 + 8 + 12 + 20 + 1);
  Play("wait 0.1\n expect iv_gc == 700\n expect iv_pc == 1100");
  Restart();
  // The placeholder appears in the list but is not stored, so quest_c stays 0.
  EXPECT_EQ(OpenQuests(), Ids{QuestManager::kPlaceholderQuest});
  Play("expect quest_c == 0\n press ShowQuest\n wait 0.5\n expect-text \"Earn 100 pine cones\"");
}

TEST_F(QuestTest, EachKindCountsOnlyItsOwnEvent) {
  EnterCamp();
  using Q = QuestManager;
  // Each row pairs a quest with a similar event that must not count and one that must. For fuel
  // the argument tells kinds apart and is no amount: 0 counts once and 1 not at all.
  const struct {
    std::unique_ptr<Quest> quest;
    void (*other)();
    void (*own)();
    int counts;
  } cases[] = {
      {Q::MakeQuest(101), [] { Q::OnBuildBuilding(BuildingObjectType::Farm); },
       [] {
         // The quest looks at how many tents stand, so the count has to rise before the event is
         // sent.
         BuildingManager::instance->BuildCountUp(BuildingObjectType::Tent);
         Q::OnBuildBuilding(BuildingObjectType::Tent);
       },
       1},
      {Q::MakeQuest(320), [] { Q::OnCollectNature(NatureObjectType::Rock); },
       [] { Q::OnCollectNature(NatureObjectType::Tree); }, 1},
      {Q::MakeQuest(401), [] { Q::OnAddFuel(1); }, [] { Q::OnAddFuel(0); }, 1},
      {Q::MakeAchieve(1, 0), [] { PlayerData::AddPineCone(-7); }, [] { PlayerData::AddPineCone(7); }, 7},
      {Q::MakeAchieve(5, 9), [] { Q::OnVisit(false, false); }, [] { Q::OnVisit(false, true); }, 1},
      {Q::MakeAchieve(6, 9), [] { Q::OnVisit(false, true); }, [] { Q::OnVisit(true, true); }, 1},
      {Q::MakeAchieve(7, 0), [] { PlayerData::AddDonation(0); }, [] { PlayerData::AddReputation(50); }, 50},
      {Q::MakeAchieve(8, 9), [] { Q::OnRecruit(); }, [] { PlayerData::BuySkin(100); }, 1},
      {Q::MakeAchieve(9, 0), [] { Q::OnSkin(); }, [] { PlayerData::AddDonation(30); }, 30},
      {Q::MakeAchieve(10, 0), [] { Q::OnRecruit(); }, [] { Q::OnAdWatch(50); }, 20},
  };
  for (const auto& each : cases) {
    // All quests of the table are alive together and hear the events of earlier rows, so progress
    // is compared with a fresh reading and not with zero.
    const int before = each.quest->progressCurrent;
    each.other();
    EXPECT_EQ(each.quest->progressCurrent, before) << each.quest->ObjectiveString();
    each.own();
    EXPECT_EQ(each.quest->progressCurrent, before + each.counts) << each.quest->ObjectiveString();
  }
}

TEST_F(QuestTest, ABuildingQuestCountsWhatStandsNotWhatIsLevelledUpOrMoved) {
  game.Set("wo_first", 0);
  game.Set("cp_lv", 10);
  game.Set("bdc_tt", 1);
  // One tent stands from the start, so the quest begins at 1.
  game.Set("bd_tt0", "1,8,37,0,0");
  EnterCamp();
  Play("look 9.5 38.5");
  const std::unique_ptr<Quest> twoTents = QuestManager::MakeQuest(101);
  BuildingObject& tent = *BuildingManager::instance->All(BuildingObjectType::Tent).at(0);
  // A new level, a confirmed move and a cancelled move all leave the number of tents as it was.
  tent.LevelUp();
  tent.Reinstall();
  Play("press OnClickButton/true");
  tent.Reinstall();
  Play("press OnClickButton/false");
  EXPECT_EQ(twoTents->progressCurrent, 1);
  Play(R"(look 23.5 38.5
          press OnClickBuild
          press OnClickPurchase
          wait 0.5
          press OnClickButton/true)");
  EXPECT_EQ(twoTents->progressCurrent, 2);

  // As stored by a side camp, where no tent stands.
  const std::unique_ptr<Quest> openedElsewhere = QuestManager::MakeQuest(101);
  // The stored 0 gives way to the two tents that stand here, which is enough to finish.
  openedElsewhere->LoadProgress(0);
  EXPECT_TRUE(openedElsewhere->CheckFinish());
}

TEST_F(QuestTest, AReputationRegainedAfterAFallIsNotCountedTwice) {
  EnterCamp();
  const std::unique_ptr<Quest> reputation = QuestManager::MakeAchieve(7, 0);
  const int start = PlayerData::Reputation();
  PlayerData::AddReputation(-60);
  PlayerData::AddReputation(60);
  // Progress follows the highest reputation reached. Falling by 60 and regaining it adds nothing;
  // the 25 beyond the old height do count.
  EXPECT_EQ(reputation->progressCurrent, start);
  PlayerData::AddReputation(25);
  EXPECT_EQ(reputation->progressCurrent, start + 25);
}

TEST_F(QuestTest, AQuestStartsFromTheStockUnlessItCountsFromNowOn) {
  EnterCamp();
  PlayerData::AddItem({kVarnishedPlank, 1});
  // The same plank in stock finishes 209 but not 208, which counts only what comes in after it has
  // opened.
  EXPECT_FALSE(QuestManager::MakeQuest(208)->CheckFinish());
  EXPECT_TRUE(QuestManager::MakeQuest(209)->CheckFinish());
}

TEST_F(QuestTest, AClaimedAchievementComesBackAtItsNextLevel) {
  game.Set("cp_lv", 3);
  EnterCamp();
  QuestManager::instance->OnClickFinishAchieve(Achievement(0));
  Play("wait 0.1\n expect achieve0 == \"0,3,1\"");
  Restart();
  // Level 3 is enough for one more claim. The other two are refused and pay nothing, so the record
  // stops at its second level.
  for (int claim = 0; claim < 3; ++claim) QuestManager::instance->OnClickFinishAchieve(Achievement(0));
  Play("expect achieve0 == \"0,3,2\"\n expect iv_gc == 160");
}

TEST_F(QuestTest, TargetsThatGrowWithTheLevelStopAtTheLargestNumber) {
  EnterCamp();
  EXPECT_EQ(QuestManager::MakeAchieve(1, 3)->progressMax, 800);
  // These targets grow so fast that they pass the largest int by level 28 and are held there.
  // Level 64 would also exceed the width of a 64-bit shift, and INT_MAX leaves no room for adding
  // one.
  for (const int id : {1, 2, 9}) {
    for (const int level : {28, 31, 64, INT_MAX}) EXPECT_EQ(QuestManager::MakeAchieve(id, level)->progressMax, INT_MAX);
  }
  for (const int id : {0, 3, 7}) EXPECT_EQ(QuestManager::MakeAchieve(id, INT_MAX)->progressMax, INT_MAX);
}

TEST_F(QuestTest, AnOldSaveGainsItsLineKeysAndTheNewerAchievements) {
  Store("quest", {"205,0"});
  // The old form packs the level into the id: 1023 is 1000, then 2 for the level and 3 for the
  // achievement.
  Store("achieve", {"1000,1", "1001,40", "1002,0", "1023,1", "1004,0"});
  EnterCamp();
  // The open quest 205 shows that the first line is over. The line from 100 is taken as done up to
  // 106, so 107 opens beside it.
  EXPECT_EQ(OpenQuests(), (Ids{107, 205}));
  EXPECT_EQ(Achievement(1).progressCurrent, 40);
  EXPECT_EQ(Achievement(3).level, 2);
  Play(R"(expect questline_0 == 10
          expect questline_100 == 106
          expect questline_300 == 319
          expect achieve_c == 11
          expect achieve10 == "10,0,0"
          expect quest_version == 2)");
  // Converting the old form must not be logged as damage.
  EXPECT_FALSE(Warned("damaged"));
}

TEST_F(QuestTest, AnOldSaveInTheFirstLineStaysThere) {
  Store("quest", {"4,2"});
  EnterCamp();
  // The line key is one less than the open quest, and the record gains its third field.
  Play("expect questline_0 == 3\n expect quest0 == \"4,2,0\"\n expect quest_c == 1");
}

TEST_F(QuestTest, DamagedRecordsAreDroppedAndTheRestGoOn) {
  // The lines from 0, 200 and 300 are marked as finished, which leaves those from 100 and 400 to
  // open.
  Play("set questlinefirst_patch_1_3_2 0\n set questline_0 10\n set questline_200 211\n set questline_300 319");
  // An empty record, an unknown id, a malformed number and a repeated id are dropped. Of the two
  // records for 400 the first one wins and keeps its progress of 1.
  Store("quest", {"", "400,1,0", "555,0,0", "4x,1", "400,0,0", "100,0,0"});
  Store("achieve", {"0,1,4", "junk", "77,0,0", "3,1,-2", "4,6,1"});
  // Set after Store, which writes the true count. Reading must cope with a count far beyond the
  // records that exist.
  game.Set("achieve_c", INT_MAX);
  EnterCamp();
  EXPECT_EQ(OpenQuests(), (Ids{100, 400}));
  EXPECT_TRUE(Warned("quest2") && Warned("achieve1"));
  // Achievements whose record was dropped start again at zero; the others keep their progress and
  // level.
  Play(R"(expect quest_c == 2
          expect quest1 == "400,1,0"
          expect achieve0 == "0,1,4"
          expect achieve1 == "1,0,0"
          expect achieve3 == "3,0,0"
          expect achieve4 == "4,6,1")");
}

TEST_F(QuestTest, LosingTheOpenQuestOfTheFirstLineDoesNotEndTheQuests) {
  Play("set questlinefirst_patch_1_3_2 0\n set questline_0 5");
  Store("quest", {"?"});
  EnterCamp();
  // The unreadable record is replaced from the line key: 5 was finished last, so 6 opens.
  EXPECT_EQ(OpenQuests(), Ids{6});
}

}  // namespace
