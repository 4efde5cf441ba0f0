/*
 * Plays building the way a player does, from purchase and guide to confirmation, move,
 * cancellation, demolition and harvest, and checks that money, saved records, map cells and the
 * registry agree afterwards. Tests that need standing buildings write records with Store before
 * EnterCamp, because the camp is built from them as it loads; Restart and Travel load it again and
 * so show what was really saved. In a tent's record the second and third numbers are its lowest
 * cell. It covers three by three cells, so a tent saved at 22,37 has its middle at 23.5,38.5,
 * where the scripts look and drag.
 */
#include "buildings/accommodation_building.h"
#include "buildings/building_guide.h"
#include "buildings/buildings_test.h"
#include "buildings/service_building.h"
#include "characters/guest_manager.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/reinstall_manager.h"
#include "core/text_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

using Type = BuildingObjectType;

class BuildingFlowTest : public BuildingsTest {
 protected:
  static bool IsTaken(Vec2Int cell) { return World::instance->NodeAt(cell)->refObject; }

  // Leaves a small tent under the guide, on the free cells from (22, 37).
  void PlaceBoughtTent() {
    // Stops before the confirmation: nothing is paid or saved until OnClickButton/true, and
    // OnClickButton/false drops the purchase.
    Play(R"(look 23.5 38.5
            press OnClickBuild
            press OnClickPurchase
            wait 0.5)");
  }
};

TEST_F(BuildingFlowTest, ABuildIsPaidSavedAndClaimedAtConfirmationAndStandsAfterAKill) {
  EnterCamp();
  PlaceBoughtTent();
  Play(R"(expect iv_pc == 1000
          press OnClickButton/true
          expect iv_pc == 500
          expect bd_tt0 == "1,22,37,0,0")");
  // The far corner of the footprint, 22 + 2 and 37 + 2, so the whole square is claimed and not
  // just its first cell.
  EXPECT_TRUE(IsTaken({24, 39}));
  // The tent is saved and paid for but still being built, so it takes no guests yet. After the
  // restart it stands finished.
  EXPECT_EQ(Registry().GetEmptyAccommodation(), nullptr);
  Restart();
  EXPECT_NE(Registry().GetEmptyAccommodation(), nullptr);
}

TEST_F(BuildingFlowTest, TheGuidesButtonsStayWholeOnTheScreenAtEitherEdgeOfTheMap) {
  EnterCamp();
  PlaceBoughtTent();
  // Each drag stays in the view.
  const auto drag = [this](std::initializer_list<float> steps) {
    for (auto from = steps.begin(), to = from + 1; to != steps.end(); ++from, ++to) {
      Play(fmt::format("look {} 38.5\ndrag-world {} 38.5 {} 38.5", (*from + *to) / 2, *from, *to));
    }
  };
  drag({23.5f, 12.5f, 1.5f});
  const auto wholeOnTheScreen = [](const char* where) {
    for (const Ref<SceneObject>& button : Scene::FindAll<BuildingGuide>().at(0)->buttons) {
      const Rect onScreen = Camera::main->WorldToScreenTransform().Bounds(button->WorldRect());
      // The part of a button inside the safe area equals the whole button only if nothing sticks
      // out.
      EXPECT_EQ(onScreen.Intersection(Screen::SafeArea()), onScreen) << button->name << " at the " << where;
    }
  };
  wholeOnTheScreen("left");
  // Starts at 1.5, where the first series left the guide, since a drag has to begin on it. At 62.5
  // the tent covers columns 61 to 63.
  drag({1.5f, 12.5f, 26.5f, 40.5f, 54.5f, 62.5f});
  wholeOnTheScreen("right");
  Play("press OnClickButton/false");
}

TEST_F(BuildingFlowTest, ABlockedSpotKeepsTheGuideAndARefusedJobLeavesNothing) {
  EnterCamp();
  PlaceBoughtTent();
  // Its footprint is free there, but the strip on its right is the camp centre's wall.
  Play(R"(drag-world 23.5 38.5 24.5 42.5
          press OnClickButton/true
          expect-count Guide == 1
          drag-world 24.5 42.5 23.5 38.5)");
  // Without energy the worker cannot take the job, so the confirmation fails on a spot that is
  // itself free. The purchase must then leave no trace: no tent, no payment, no record, no claimed
  // cell, and the tent can still be bought.
  WorkerManager::instance->Ceo()->currentEnergy = 0;
  Play(R"(press OnClickButton/true
          wait 0.1
          expect-count TentSN == 0
          expect iv_pc == 1000
          expect bdc_tt == 0)");
  EXPECT_FALSE(IsTaken({22, 37}));
  EXPECT_TRUE(Registry().HasRemain(PlacableObjectID::TentSN));
}

// As a player does when something stands in the way: the play scripts' free-guide.
TEST_F(BuildingFlowTest, ARedGuideIsDraggedToTheNearestFreeGroundAndAGreenOneStays) {
  EnterCamp();
  PlaceBoughtTent();
  const Vec2 blocked(24.5f, 42.5f);
  Play("drag-world 23.5 38.5 24.5 42.5");
  // This reference is used again after the confirmation, as the object under the guide is the one
  // that stays as the building.
  const BuildingObject& tent = *UIManager::instance->currentBuildTarget;
  ASSERT_FALSE(tent.IsPlacable());
  Play("free-guide");
  const Vec2Int freed = tent.ZeroNodeIndex();
  EXPECT_TRUE(tent.IsPlacable());
  EXPECT_LT(glm::distance(Vec2(tent.Object().Position()), blocked), 2);
  // The second free-guide finds the tent on free ground and must not shift it, which the last
  // check compares with the cell noted before.
  Play(R"(free-guide
          press OnClickButton/true
          expect bdc_tt == 1)");
  EXPECT_EQ(tent.ZeroNodeIndex(), freed);
}

TEST_F(BuildingFlowTest, ABuildingUnderAMoveTakesNoGuestsAndSurvivesAKillOrATripAtItsOldCells) {
  Store("tt", {"2,22,37,0,1"});
  EnterCamp();
  // Both rounds start alike, because the reload has put the tent back at its old cells. First
  // looks it up again each time, since the old object went with its scene.
  for (const bool trip : {false, true}) {
    First(Type::Tent).Reinstall();
    // Leaves the move open: the tent hangs five cells lower, without a confirmation. The record
    // must go on naming 22,37, or a kill at this moment would lose the old place.
    Play("drag-world 23.5 38.5 23.5 33.5");
    EXPECT_EQ(Registry().GetEmptyAccommodation(), nullptr);
    if (trip) {
      Travel("Cave");
      Travel("Main");
    } else {
      Restart();
    }
    Play(R"(expect bd_tt0 == "2,22,37,0,1"
            expect-count TentSY == 1)");
    EXPECT_TRUE(IsTaken({22, 37}));
  }
}

TEST_F(BuildingFlowTest, ACancelledMovePutsItBackAndLastInItsList) {
  Store("tt", {"2,22,37,0,1", "1,8,37,0,0"});
  EnterCamp();
  First(Type::Tent).Reinstall();
  Play("drag-world 23.5 38.5 23.5 43.5");
  // Cell 24,39 is the last one of the old footprint and stays reserved while the tent is away;
  // 24,40 lies just outside it and is free for growth.
  EXPECT_FALSE(World::instance->RegenPlacable(24, 39, {1, 1})) << "nothing grows where it may be put back";
  EXPECT_TRUE(World::instance->RegenPlacable(24, 40, {1, 1}));
  // Putting the tent back adds it to the list anew, so the untouched tent moves up to index 0 and
  // the cancelled one follows at index 1.
  Play(R"(press OnClickButton/false
          expect bd_tt0 == "1,8,37,0,0"
          expect bd_tt1 == "2,22,37,0,1"
          expect bdc_tt == 2)");
  EXPECT_TRUE(IsTaken({22, 37}));
  EXPECT_FALSE(IsTaken({22, 42}));
}

TEST_F(BuildingFlowTest, OnlyOneMoveIsBookedAndARefusedOneLeavesDropsAlone) {
  Store("tt", {"1,22,37,0,0", "1,8,37,0,0"});
  EnterCamp();
  const std::vector<Ref<BuildingObject>> tents = Registry().All(Type::Tent);
  for (const Ref<BuildingObject>& tent : tents) {
    // With guests inside, a tent cannot be moved at once: Reinstall asks first, and the yes only
    // books the move.
    dynamic_cast<AccommodationBuilding&>(*tent).RegisterGuests(GuestManager::instance->MakeFamily(2, 0).get());
  }
  tents[0]->Reinstall();
  Play("wait 0.5 \n press OnClickYes \n wait 0.5");
  EXPECT_TRUE(ReinstallManager::instance->IsBooking());
  // The second request must end in the notice alone. An open panel, edit mode or a reinstall
  // target left behind would mean that the refused move had half begun.
  tents[1]->Reinstall();
  Play("expect-panel none");
  EXPECT_EQ(UIManager::instance->txt_Notice->text,
            TextManager::instance().GetNoticeMsg(static_cast<int>(NoticeCode::MoveAlreadyBooked)));
  EXPECT_FALSE(World::isEdit);
  EXPECT_EQ(UIManager::instance->currentReinstallTarget, nullptr);
}

TEST_F(BuildingFlowTest, ADemolitionQuestionClosedByTheBackKeyCountsAsNo) {
  Store("tt", {"1,22,37,0,0"});
  Store("hm", {"1,36,31"});
  EnterCamp();
  // Tents and hammocks are offered to guests through different registry calls, so each type is
  // asked for in its own way.
  const auto takesGuests = [](Type type) -> bool {
    if (type == Type::Tent) return Registry().GetEmptyAccommodation();
    return Registry().GetEmptyServiceBuilding();
  };
  for (const Type type : {Type::Tent, Type::Hammock}) {
    First(type).TryDemolish();
    // The building is taken off the offer as soon as the question opens. Closing the question by
    // the back key has to undo that just as a no would, or the building would stay empty for good.
    EXPECT_FALSE(takesGuests(type));
    Play("wait 0.5 \n back \n wait 0.5");
    EXPECT_TRUE(takesGuests(type));
  }
}

TEST_F(BuildingFlowTest, DemolishingABigTentRefundsHalfItsMaterialsOnce) {
  Store("tt", {"1,22,37,1,2"});
  EnterCamp();
  const int planks = PrefsStore::GetInt("iv1");
  const int cloth = PrefsStore::GetInt("iv7");
  BuildingObject& tent = First(Type::Tent);
  tent.Demolish();
  // A second call on a tent already being demolished must not drop the materials again; the exact
  // differences below would show it.
  tent.Demolish();
  // The refund lies on the ground as drops and reaches the inventory only with the sweep, so the
  // stock is read after that.
  Play("look 24 38 \n wait 2 \n sweep \n wait 1 \n expect-count TentBR == 0");
  EXPECT_EQ(PrefsStore::GetInt("iv1") - planks, 1);
  EXPECT_EQ(PrefsStore::GetInt("iv7") - cloth, 5);
  EXPECT_EQ(Registry().Count(Type::Tent), 0);
}

TEST_F(BuildingFlowTest, ThePanelRefusesWhatIsLockedFullOrTooDear) {
  Store("tt", {"1,8,37,0,0"});
  EnterCamp();
  // Each choice must be refused at the purchase: the build panel stays open and no guide appears.
  // Going back closes the panel for the next choice.
  for (const char* choice : {"press OnClickBuilding/0", "press OnClickBuilding/1", "press OnClickBuildTab/2"}) {
    Play(fmt::format("press OnClickBuild \n {} \n press OnClickPurchase \n wait 0.5", choice));
    Play("expect-panel Build_Main \n expect-count Guide == 0 \n back \n wait 0.5");
  }
}

TEST_F(BuildingFlowTest, AHarvestedDecorationDropsItsYieldAndLeavesTheSave) {
  StoreDecorations("tr", {"1,24,38,0,True"});
  // The flower to be harvested comes first in its list, so its removal also shows the other one
  // moving from index 1 to 0.
  StoreDecorations("fl", {"1,33,38,4,True", "1,8,38,0,True"});
  EnterCamp();
  PlayerData::AddItem({kMattock, 1});
  const int logs = PrefsStore::GetInt("iv0");
  const int grass = PrefsStore::GetInt("iv5");
  // The drops need time to land before the sweep can pick them up, and the gains are measured
  // against the stock from before the harvest.
  Play(R"(press OnClickCollect
          tap-world 24.5 38.5
          tap-world 33.5 38.5
          until bddcc_fl == 1 30
          expect bddcc_tr == 0
          expect bddc_fl0 == "1,8,38,0,True"
          wait 2
          sweep
          wait 1)");
  EXPECT_GE(PrefsStore::GetInt("iv0") - logs, 10);
  EXPECT_EQ(PrefsStore::GetInt("iv5") - grass, 3);
  EXPECT_FALSE(IsTaken({24, 38}));
}

}  // namespace
