/*
 * Checks the saved records of buildings and decorations against the objects made from them, in
 * each camp and through reloads. Keys with bd_ hold a building's entry and bdc_ the number of
 * entries in its list; bddc_ and bddcc_ do the same for decorations, and a short code such as cv_
 * names a camp other than the main one. The tests write records or place objects, load the camp,
 * and compare the registry with what is in the store afterwards, damaged entries included.
 */
#include "buildings/buildings_test.h"
#include "core/resource_loader.h"
#include "platform/scene/scene_object.h"

namespace {

using enum PlacableObjectID;
using Type = BuildingObjectType;

class BuildingRecordsTest : public BuildingsTest {
 protected:
  // Keeps the registry's order, so comparing two of these lists also notices objects that come
  // back in another order.
  static std::vector<PlacableObjectID> StandingIds() {
    std::vector<PlacableObjectID> ids;
    for (const Ref<BuildingObject>& object : Registry().All()) ids.push_back(object->id);
    return ids;
  }

  // Works on a copy, which makes the result a snapshot that later saves do not change. The prefix
  // covers entries and counts of buildings and decorations alike.
  static PrefMap BuildingKeys() {
    PrefMap keys = PrefsStore::All();
    std::erase_if(keys, [](const auto& key) { return !key.first.starts_with("bd"); });
    return keys;
  }
};

TEST_F(BuildingRecordsTest, EveryObjectComesBackAsItselfInItsCamp) {
  // Each pair is a range of ids with both ends included. It relies on the order of
  // PlacableObjectID: an id added inside a range is tested too, one added outside is not.
  const std::pair<std::string, std::vector<std::pair<PlacableObjectID, PlacableObjectID>>> camps[] = {
      {"Main", {{TentSN, Tree_Heart}, {ChristmasSnowMan, ChristmasRide}, {Flower_Nyangson, Flower_Nyangbal}}},
      {"Cave", {{CaveTentSY, Wagon}, {StatueGB, FlowerY}}},
      {"Playground", {{CatBox, Balloons}, {StatueGB, FlowerY}}},
      {"SnowMountain",
       {{Igloo, MountainVillaS3}, {SmallSpa, IcePalace}, {Snowman, Flower_Nyangbal}, {StatueGB, FlowerY}}},
  };
  EnterCamp();
  for (const auto& [camp, ranges] : camps) {
    SCOPED_TRACE(camp);
    Travel(camp);
    for (const auto& [first, last] : ranges) {
      for (PlacableObjectID id = first; id <= last; id = id + 1) {
        // Everything is put on the same cells, since only the records matter here. The text names
        // no kind, so the kind in the saved entry has to come from the object: the seventh tent is
        // saved as "1,20,20,1,2".
        ResourceLoader::instance->GetObject(id, {0, 0, 0}).Get<BuildingObject>()->PlaceWithLoadString("1,20,20");
      }
    }
    const std::vector<PlacableObjectID> built = StandingIds();
    const int reputation = PrefsStore::GetInt("reputation");
    // Travelling to the camp the game is already in loads it again from the records just written.
    Travel(camp);
    EXPECT_EQ(StandingIds(), built);
    EXPECT_EQ(PrefsStore::GetInt("reputation"), reputation) << "a decoration's reputation is granted once";
  }
  EXPECT_FALSE(Warned("Skipped"));
  Play(R"(
    expect bd_tt6 == "1,20,20,1,2"
    expect bddc_tr11 == "1,20,20,11,True"
    expect bd_cv_tt4 == "1,20,20,1,2"
    expect bddc_cv_st0 == "1,20,20,6,True"
    expect bd_pg_vk == "1,20,20"
    expect bd_sm_ig1 == "1,20,20,0,1"
    expect bddc_sm_st1 == "1,20,20,10,True"
    expect bddcc_sm_fl == 3)");
}

TEST_F(BuildingRecordsTest, AFullCampRunsADayAndIsWrittenBackUnchanged) {
  Play("include full_main_camp.inc");
  game.Start();
  // Taken before the camp is entered, so it holds what the script wrote and not what the game made
  // of it.
  const PrefMap stored = BuildingKeys();
  Restart();
  EXPECT_EQ(Registry().All().size(), 56U);
  Play("wait 380 \n quit");
  EnterCamp();
  EXPECT_EQ(BuildingKeys(), stored);
}

TEST_F(BuildingRecordsTest, DamagedEntriesAreSkippedAndTheOthersCloseUp) {
  // Seven bad entries: empty, not a number, too short, a fourth number above 1, a fifth above 3, a
  // column below 0, and column 62, where a tent three cells wide would reach column 64. The last
  // two are good except for their first number, which is brought into 1 to 10: 99 becomes 10 and
  // -4 becomes 1.
  Store("tt", {"", "x,20,20,0,0", "1,20,20", "1,20,20,2,0", "1,20,20,0,4", "1,-1,20,0,0", "1,62,20,0,0", "99,22,37,1,3",
               "-4,8,37,0,0"});
  // A count this large must not be followed entry by entry; it is reported and replaced by the 2
  // that were loaded.
  game.Set("bdc_tt", 2'000'000'000);
  StoreDecorations("st", {"1,20,20,6,True", "1,20,20,0,Maybe"});
  Play(R"(set bdc_cf 7
          set bd_cf "1,10,24")");
  EnterCamp();
  EXPECT_TRUE(Warned("bdc_tt"));
  EXPECT_EQ(StandingIds(), (std::vector{Cafe, TentBB, TentSN}));
  EXPECT_EQ(Registry().Count(Type::Tent), 2);
  Play(R"(
    expect bdc_tt == 2
    expect bd_tt0 == "10,22,37,1,3"
    expect bd_tt1 == "1,8,37,0,0"
    expect bddcc_st == 0
    expect bdc_cf == 1
    expect-count SiteCafe == 0
    expect-count SiteLibrary == 1)");
}

TEST_F(BuildingRecordsTest, ADecorationWithoutItsFlagAddsItsReputationToTheSavedOneOnce) {
  game.Set("reputation", 7);
  StoreDecorations("st", {"1,20,20,11"});
  EnterCamp();
  // The first load adds 500 to the saved 7 and writes the flag True. The restart finds the flag
  // and adds nothing, so the sum stays 507.
  Restart();
  Play(R"(expect reputation == 507
          expect bddc_st0 == "1,20,20,11,True")");
}

TEST_F(BuildingRecordsTest, TheBuildingsSetReputationYieldAndGuestRoom) {
  Store("tt", {"1,8,37,0,0", "3,22,37,1,0"});
  Store("oh", {"2,35,44"});
  Store("cc", {"1,42,41"});
  Store("hm", {"1,36,31"});
  Play(R"(set bdc_ms 1
          set bd_ms "5,16,55"
          set building_rep_cv 10000)");
  EnterCamp();
  // The 10000 saved for the cave counts although the cave is not visited; the other six terms
  // belong to the six buildings stored above.
  EXPECT_EQ(Registry().GetBuildingReputation(), 10000 + 50 + 150 + 300 + 300 + 50 + 600);
  EXPECT_EQ(Registry().GetTotalYield(), 40 + 120 + 180 + 15);
  EXPECT_EQ(Registry().GetMaxGuestCount(), 2 + 4 + 5 + 3);
}

TEST_F(BuildingRecordsTest, KindsThatShareAListAreCountedApart) {
  game.Set("cp_lv", 8);
  // One list holds tents of two types, so its length says nothing about either; Count goes by type
  // and GetBuildingCount by the single id.
  Store("cv_tt", {"1,20,20,0,1", "1,24,20,1,1", "1,20,25,0,1", "1,24,25,0,3", "1,28,25,0,0"});
  EnterCamp();
  Travel("Cave");
  EXPECT_EQ(Registry().Count(Type::CaveTent), 3);
  EXPECT_EQ(Registry().Count(Type::HighCaveTent), 1);
  EXPECT_EQ(Registry().GetBuildingCount(CaveTentSY), 2);
  EXPECT_FALSE(Registry().HasRemain(CaveTentSR));
  EXPECT_FALSE(Registry().IsUnlocked(CaveTentBY));

  // The loader goes by the count alone: entries that a removal left behind stay where they are.
  PrefsStore::SetInt("bdc_cv_tt", 2);
  Travel("Cave");
  EXPECT_EQ(Registry().All().size(), 2U);
  EXPECT_EQ(PrefsStore::GetInt("bdc_cv_tt"), 2);
}

}  // namespace
