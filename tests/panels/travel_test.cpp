/*
 * Covers buying camps, choosing who travels and changing scenes, up to what fifty trips leave in
 * memory. Most tests store the save first, enter the main camp and then travel through the panels
 * or by ChangeMap. A Ref that turns false serves as proof that an old scene was really torn down.
 */
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "items/item.h"
#include "items/item_ids.h"
#include "panels/ui_buy_map_panel.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace {

class Travel : public GameTest {
 protected:
  // The cave is for sale, the snow mountain lacks reputation and the playground both level and reputation.
  void EnterGrownCamp() {
    Play(R"(set cp_lv 12
            set reputation 3000)");
    EnterCamp();
  }

  static std::size_t HeapInUse() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // The address sanitizer puts its own allocator in place of malloc, so the C library's figures
    // would miss the game's memory.
    return __sanitizer_get_current_allocated_bytes();
#else
    // The bytes in allocated blocks, without those that are free but still held by the heap.
    return mallinfo2().uordblks;
#endif
  }

  static int ObjectCount() {
    int count = 0;
    Scene::Current().Root().Visit([&count](SceneObject&) { ++count; });
    return count;
  }
};

TEST_F(Travel, ACampIsSoldForExactlyItsPriceAndLockedOnesAreNot) {
  EnterGrownCamp();
  // One short of the price of 50. The refusal must leave the buying panel open, as the second
  // press below uses it again.
  PlayerData::SetDiaCone(49);
  Play(R"(press ShowMap
          wait 0.5
          expect-count OnClickGo/0 == 0
          expect-count OnClickGo/1 == 0
          expect-count OnClickBuy/2 == 0
          expect-count OnClickBuy/3 == 0
          expect-text "Lv. 16"
          press OnClickBuy/1
          wait 0.5
          press OnClickBuy
          expect map_cave == 0
          expect-panel BuyMap)");
  PlayerData::SetDiaCone(50);
  Play(R"(press OnClickBuy
          wait 0.5
          expect iv_dc == 0
          expect-panel Map
          expect-count OnClickGo/1 == 1)");
}

TEST_F(Travel, TheMaterialFormTakesNothingUnlessAllIsThere) {
  EnterGrownCamp();
  Instantiate("UI/BuyMap_Cave", UIManager::instance->cameraSpace).Get<UI_BuyMap_CavePanel>()->Init("map_cave");
  Play(R"(wait 0.5
          expect-fit
          press OnClickBuy
          expect iv_dc == 100)");
  // With all materials there, a single press takes them together with the diamond cones. One of
  // item 13 remains, so the form takes its price and not the whole stock.
  for (const Item& item : {Item(kVarnishedPlank, 20), Item(kStone, 20), Item(kMattock, 5)}) PlayerData::AddItem(item);
  Play(R"(press OnClickBuy
          expect map_cave == 1
          expect iv_dc == 0
          expect iv3 == 0
          expect iv13 == 1)");
}

TEST_F(Travel, TheChooserNeedsACatAndLeavesNoneBehind) {
  Play("set map_cave 1");
  EnterGrownCamp();
  // No cat is chosen before OnClickGo, so the chooser stays. After it closes, one Worker is left
  // in the scene, the one who was there before.
  Play(R"(press ShowMap
          wait 0.5
          press OnClickGo/1
          wait 0.5
          press OnClickGo
          expect-panel SelectWorker
          back
          wait 0.5
          expect-panel none
          expect-count Worker == 1
          expect-scene scMain)");
}

TEST_F(Travel, AnUnknownDestinationLeadsHome) {
  EnterCamp();
  const Ref<GameManager> before = GameManager::instance;
  PrefsStore::SetString("bt_name", "Title");
  GameManager::globalPreventDouble = false;
  UIManager::instance->ShowLoading();
  Play(R"(wait 3
          expect-scene scMain
          expect-panel none)");
  // The scene is named scMain before and after, so the dead reference is what shows that it was
  // loaded anew.
  EXPECT_FALSE(before);
  EXPECT_TRUE(Warned("bt_name"));
}

TEST_F(Travel, TheCatWhoIsRelievedNeverSavesOverTheNextOne) {
  Play(R"(set map_cave 1
          set bt_worker 1
          set wk_ct 3
          set wk_1 "1_1,1,0,3,3,3,3,3,1"
          set wk_2 "1_2,9,0,8,8,8,8,8,1")");
  EnterGrownCamp();
  GameManager::instance->ChangeMap("Playground");
  Play(R"(wait 0.5
          press ShowMap
          wait 0.5
          press OnClickGo/1
          wait 0.5
          press OnClickWorker/2
          press OnClickGo)");
  // The next cat is chosen, but the worker at hand is still the first one. The energy must go into
  // that worker's own record, whose last number rises from 1 to 2, while the second record stays
  // as it was.
  WorkerManager::instance->CurrentSelectedWorker()->RegenEnergy(1);
  Play(R"(expect wk_1 == "1_1,1,0,3,3,3,3,3,2"
          expect wk_2 == "1_2,9,0,8,8,8,8,8,1")");
}

TEST_F(Travel, TheChiefGoesInPlaceOfAWorkerWhoDoesNotExist) {
  Play("set bt_worker 3");
  EnterCamp();
  GameManager::instance->ChangeMap("Cave");
  // A few frames are enough for the change of camp, and the stored number has no worker behind it
  // by then.
  game.Step(3);
  EXPECT_TRUE(WorkerManager::instance->CurrentSelectedWorker()->HasCeoName());
  EXPECT_TRUE(Warned("bt_worker"));
}

TEST_F(Travel, ThePlainChooserGoesAtOnce) {
  EnterCamp();
  UIManager::instance->ShowBusinessTrip();
  // A tenth of a second leaves no room for a loading screen.
  Play(R"(wait 0.5
          press ClickMap/Playground
          press ClickWorker/0
          expect-fit
          press ClickGoTrip
          wait 0.1
          expect-scene scPlayground)");
}

TEST_F(Travel, FiftyRoundTripsLeaveTheObjectsAndTheMemoryWhereTheyWere) {
  // An object takes a few kilobytes, so one left behind on every trip would come to more than this.
  constexpr std::size_t kSlack = 64 << 10;
  constexpr const char* kCamps[] = {"Cave", "Playground", "SnowMountain"};
  Play("include side_camp_kinds.inc");
  EnterCamp();
  const auto roundTrip = [this](const char* camp) {
    GameManager::instance->ChangeMap(camp);
    game.Wait(2);
    GameManager::instance->ChangeMap("Main");
    game.Step(3);
  };
  // The first visits load what is kept for good: pictures, sounds, texts.
  for (const char* camp : kCamps) roundTrip(camp);
  const int objects = ObjectCount();
  const std::size_t memory = HeapInUse();
  for (int trip = 0; trip < 50; ++trip) {
    // The camps take turns, so a leak in one of them shows within three trips.
    roundTrip(kCamps[trip % std::size(kCamps)]);
    // Counted back in the main camp, where the number must match exactly. Stopping at the first
    // difference names the trip that caused it.
    ASSERT_EQ(ObjectCount(), objects) << "after trip " << trip;
  }
  EXPECT_LT(HeapInUse(), memory + kSlack);
}

}  // namespace
