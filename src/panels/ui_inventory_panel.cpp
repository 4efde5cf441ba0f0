/*
 * Shows the player's stacks in reusable slots and explains a clicked item in a bubble. The clicked
 * slot and its height are remembered, and a check in every frame hides the bubble once the slot
 * has moved too far.
 */
#include "panels/ui_inventory_panel.h"

#include "core/player_data.h"
#include "core/sound_manager.h"
#include "items/item_bundle.h"
#include "platform/scene/object_template.h"
#include "platform/system/log.h"
#include "ui/ui_explain_bubble.h"

void UI_InventoryPanel::OnBegin() { RefreshInventoryUI(PlayerData::ItemList()); }

void UI_InventoryPanel::OnFrame() {
  UI_SaveMemoryPanel::OnFrame();
  OnScrollValueChanged();
}

void UI_InventoryPanel::DestroySelf() {
  UI_ExplainBubble::instance->Hide();
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_InventoryPanel::MakeSlots(std::size_t count) {
  // Slots are only ever added, and each gets its place in the list as its index, which OnClickSlot
  // later uses to find it.
  while (itemSlotList.size() < count) {
    UI_ItemSlot* slot = itemSlotTemplate->Instantiate(itemSlotParent).Get<UI_ItemSlot>();
    slot->Init(static_cast<int>(itemSlotList.size()), this);
    itemSlotList.emplace_back(slot);
  }
}

void UI_InventoryPanel::RefreshInventoryUI(const ItemBundle& items) {
  const std::vector<Item>& stacks = items.containItems;
  MakeSlots(stacks.size());
  for (std::size_t i = 0; i < itemSlotList.size(); ++i) {
    // Slots beyond the last stack are hidden and kept for a longer list.
    itemSlotList[i]->Object().SetActive(i < stacks.size());
    if (i < stacks.size()) itemSlotList[i]->ShowItem(stacks[i]);
  }
  emptyHint->SetActive(stacks.empty());
}

void UI_InventoryPanel::PlaySlotSound(bool holdsItem) {
  PlayUISound(holdsItem ? &SoundManager::sfx_UI_Item : &SoundManager::sfx_Warning);
}

void UI_InventoryPanel::OnClickSlot(int slotIndex, std::optional<int> itemId) {
  if (IsClosing()) return;
  PlaySlotSound(itemId.has_value());
  Log::Info("Slot{} is Clicked", slotIndex);
  // A click on an empty slot ends here, so an earlier selection and its bubble stay.
  if (!itemId) return;
  selectedTrns = &itemSlotList[slotIndex]->Object();
  selectedPosY = selectedTrns->Position().y;
  UI_ExplainBubble::instance->Show(selectedTrns->Position(), Item(*itemId, 1).GetExplain());
}

void UI_InventoryPanel::OnScrollValueChanged() {
  constexpr float kFurthestDrift = 0.75f;
  // Movement counts in both directions: a slot clicked at height 2 loses its bubble at 2.75 or
  // 1.25.
  if (!selectedTrns || std::abs(selectedTrns->Position().y - selectedPosY) < kFurthestDrift) return;
  // Forgetting the slot makes the hiding animation start once and not in every later frame.
  selectedTrns = nullptr;
  UI_ExplainBubble::instance->HideAnimation();
}
