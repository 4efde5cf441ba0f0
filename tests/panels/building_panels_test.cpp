/*
 * Plays through the build panel and the purchase of special buildings on the map. One test buys
 * each new entry of the four camps and counts the kinds seen; the other checks a locked building
 * and an exact price. Both start from a chosen camp level and purse.
 */
#include <set>

#include "buildings/buildings_test.h"
#include "core/player_data.h"
#include "panels/ui_build_panel.h"
#include "platform/scene/scene.h"

namespace {

class BuildingPanelsTest : public BuildingsTest {
 protected:
  // The level is stored before the camp loads. The gold is then brought to the exact amount by
  // adding the difference, which may be negative.
  void EnterWith(int campLevel, int goldCones, const std::string& camp) {
    game.Set("cp_lv", campLevel);
    EnterCamp();
    PlayerData::AddGoldCone(goldCones - PlayerData::GoldCone());
    Travel(camp);
  }
};

TEST_F(BuildingPanelsTest, EveryEntryOfEveryCampFitsAndCanBePutUnderTheGuide) {
  EnterWith(20, 1000, "Main");
  PlayerData::AddPineCone(5000);
  // Shared by the camps, so that a building offered in several is tried once.
  std::set<PlacableObjectID> offered;
  for (const char* camp : {"Main", "Cave", "Playground", "SnowMountain"}) {
    Travel(camp);
    for (int tab = 0; tab < UI_BuildPanel::kTabCount; ++tab) {
      for (int index = 0;; ++index) {
        Play("press OnClickBuild");
        UI_BuildPanel& panel = *Scene::FindAll<UI_BuildPanel>().at(0);
        const bool isNew = index < std::ssize(panel.buildCategory[tab].elements) &&
                           offered.insert(panel.RecipeAt(tab, index).outputId).second;
        // Ends the tab at its end or at the first entry already seen, so a camp's own entries have
        // to stand before shared ones. The size check comes first and keeps RecipeAt within the
        // tab.
        if (!isNew) break;
        Play(fmt::format("press OnClickBuildTab/{} \n press OnClickBuilding/{} \n expect-fit", tab, index));
        Play("press OnClickPurchase \n wait 0.5 \n expect-count Guide == 1 \n press OnClickBuild");
      }
      Play("wait 0.5 \n back \n wait 0.5");
    }
  }
  EXPECT_EQ(offered.size(), 92U);
}

TEST_F(BuildingPanelsTest, TheSpaVillaOpensAtItsLevelForItsExactPriceAndTheSkiResortStaysLocked) {
  EnterWith(12, 850, "SnowMountain");
  Play(R"(look 52 55
          tap-world 52 55
          press OnClickBuy
          expect bd_sm_skiresort == 0
          back
          wait 0.5)");
  // The refused resort cost nothing, so 850 - 450 = 400 are left. The villa takes them all, which
  // shows that a purse equal to the price is enough.
  PlayerData::AddGoldCone(-450);
  Play(R"(look 9.5 42.5
          tap-world 9.5 42.5
          wait 0.5
          expect-fit
          press OnClickBuy
          expect bd_sm_spavilla == 1
          expect iv_gc == 0
          expect building_rep_sm == 700)");
  EXPECT_EQ(Registry().GetBuildingCount(PlacableObjectID::SpaVilla), 1);
}

}  // namespace
