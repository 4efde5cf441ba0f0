// The inventory and the item picker.
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "items/item.h"
#include "panels/ui_item_select.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "ui/ui_explain_bubble.h"
#include "ui/ui_manager.h"

namespace {

// Tests start in the main camp, and the picker's callback writes to a member, so one list gathers
// what several pickers hand over.
class InventoryTest : public GameTest {
 protected:
  void SetUp() override { EnterCamp(); }

  UI_ItemSelect& Pick(ItemType type) {
    // The comma runs push_back, which returns nothing, and then makes false the callback's answer.
    UIManager::instance->ShowItemSelect([this](const Item& item) { return picked.push_back(item), false; }, type);
    game.Wait(0.4);
    // The wait comes first so that the picker is the current panel when it is looked up. The
    // reference is good only while that panel lives.
    return *UIManager::instance->currentPanelObject->Get<UI_ItemSelect>();
  }

  std::vector<Item> picked;
};

TEST_F(InventoryTest, TheExplanationGoesWhenItsCellScrollsAwayOrThePanelCloses) {
  // Sixty kinds make the list long enough to scroll the pressed cell away.
  for (int id = 0; id < 60; ++id) PlayerData::AddItem({id, 2});
  UIManager::instance->ShowInventory();
  Play("wait 0.4\npress OnClickSlot/7\nwait 0.4\nexpect-text \"Cloth\"\ndrag 0 -200 0 0");
  EXPECT_FALSE(UI_ExplainBubble::instance->IsShowing());
  Play("wait 3\npress OnClickSlot/30");
  EXPECT_TRUE(UI_ExplainBubble::instance->IsShowing());
  Play("back");
  EXPECT_FALSE(UI_ExplainBubble::instance->IsShowing());
}

TEST_F(InventoryTest, ThePickerListsOneTypeInWholeRowsAndHandsOverOneItem) {
  EXPECT_EQ(Pick(ItemType::Equip).itemSlotList.size(), 8);
  Play("press OnClickSlot/0\nwait 0.4\nexpect-panel ItemSelect\nexpect-count OnClickAd == 0\nback\nwait 0.4");

  // Nine seeds fill twelve slots, three rows of four. The last one, 49, sits at index 8 and is
  // held once, which leaves its count blank.
  for (int id = 41; id <= 49; ++id) PlayerData::AddItem({id, id == 49 ? 1 : 5});
  const UI_ItemSelect& picker = Pick(ItemType::Seed);
  EXPECT_EQ(picker.itemSlotList.size(), 12);
  EXPECT_EQ(picker.itemSlotList[8]->count->text, "");
  // The place that the tutorial points at, tapped twice.
  Play("tap -165 60\ntap -165 60\nwait 0.4\nexpect-panel none");
  // Five of 41 are held and the place is tapped twice, yet one single item arrives. The list also
  // shows that the press in the equipment picker handed over nothing.
  EXPECT_EQ(picked, (std::vector<Item>{{41, 1}}));
}

TEST_F(InventoryTest, TheFoodPickersVideoFeedsTheWorkerAfterThePickerHasClosed) {
  WorkerManager::instance->Ceo()->currentEnergy = 1;
  Pick(ItemType::Food);
  Play("press OnClickAd\nwait 6\nexpect-panel none");
  // The video is worth 10 energy, added to the 1 set above.
  EXPECT_EQ(WorkerManager::instance->Ceo()->currentEnergy, 11);
}

}  // namespace
