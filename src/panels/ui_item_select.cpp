/*
 * Lists the carried items of one type in a grid and gives the tapped one, as a single unit, to the
 * caller's callback. Init has to run first: it stores the type, fills the cells by that type, then
 * picks the texts from what the first cell holds. A tap on an item and the video button both end
 * in DestroySelf, which the tutorial can hold back.
 */
#include "panels/ui_item_select.h"

#include "ads/ad_system.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "items/item_bundle.h"
#include "platform/widgets/text.h"
#include "quests/tutorial_manager.h"

void UI_ItemSelect::Init(SelectItemFunction callback, ItemType type) {
  constexpr float kGapAboveButton = 24;
  selectCallback = std::move(callback);
  itemType = type;
  RefreshInventoryUI(PlayerData::ItemList());

  const int row = type == ItemType::Food ? 0 : (type == ItemType::Seed ? 1 : 2);
  const TextManager& texts = TextManager::instance();
  txt_Title->text = texts.GetUIText("item_select/tab", row);
  // The front cell exists even when nothing matches, since at least two rows are made. Stacks fill
  // from the front, so an empty front cell means there is nothing to choose.
  txt_Hint->text = texts.GetUIText(itemSlotList.front()->itemId ? "item_select/hint" : "item_select/empty", row);
  btn_Ad->SetActive(type == ItemType::Food);
  if (!btn_Ad->IsActive()) listView->size.y += btn_Ad->size.y + kGapAboveButton;
}

void UI_ItemSelect::RefreshInventoryUI(const ItemBundle& items) {
  constexpr std::size_t kFewestRows = 2;
  std::vector<Item> stacks = items.containItems;
  std::erase_if(stacks, [this](const Item& item) { return item.TypeOfItem() != itemType; });
  // Rounds up to whole rows: 9 stacks give (9 + 3) / 4 = 3 rows and 12 cells, and no stacks give
  // the least, 2 rows and 8 cells.
  MakeSlots(std::max(kFewestRows, (stacks.size() + kColumns - 1) / kColumns) * kColumns);
  for (UI_ItemSlot* slot : itemSlotList) slot->Clear();
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    itemSlotList[i]->ShowItem(stacks[i]);
    Caption(*itemSlotList[i], stacks[i]);
  }
}

void UI_ItemSelect::Caption(UI_ItemSlot& slot, const Item& item) const {
  if (itemType == ItemType::Seed) slot.SetItemExplain(item.Name());
  if (itemType == ItemType::Food) slot.ExplainFood(item);
}

void UI_ItemSelect::OnClickSlot(int, std::optional<int> itemId) {
  if (IsClosing()) return;
  PlaySlotSound(itemId.has_value());
  if (!itemId) return;
  selectCallback(Item(*itemId, 1));
  // The release has to come before DestroySelf, which does nothing while the tutorial holds the
  // panel.
  if (itemType == ItemType::Food) TutorialManager::ReleasePanel();
  DestroySelf();
}

void UI_ItemSelect::DestroySelf() {
  if (IsClosing() || TutorialManager::IsHoldingPanel()) return;
  if (TutorialManager::instance) TutorialManager::instance->OnItemSelectFinish();
  UI_InventoryPanel::DestroySelf();
}

void UI_ItemSelect::OnClickAd() {
  if (IsClosing() || TutorialManager::IsHoldingPanel()) return;
  AdSystem::instance->ShowAd(Bind(WorkerManager::instance->CurrentSelectedWorker(), &Worker::RegenAdReward));
  DestroySelf();
}
