// The inventory as a grid of cells. A tap on one explains its item.
#pragma once

#include <vector>

#include "ui/ui_item_slot.h"
#include "ui/ui_save_memory_panel.h"

class ItemBundle;
class ObjectTemplate;

class UI_InventoryPanel : public UI_SaveMemoryPanel, public IHasInventory {
 public:
  void OnBegin() override;
  void OnFrame() override;
  void DestroySelf() override;
  virtual void RefreshInventoryUI(const ItemBundle& items);
  void OnClickSlot(int slotIndex, std::optional<int> itemId) override;
  // Hides the explanation once its cell has scrolled away from under it.
  void OnScrollValueChanged();

  Ref<SceneObject> itemSlotParent;
  const ObjectTemplate* itemSlotTemplate = nullptr;
  // Shown when there is nothing to list.
  Ref<SceneObject> emptyHint;
  std::vector<Ref<UI_ItemSlot>> itemSlotList;

 protected:
  void MakeSlots(std::size_t count);
  static void PlaySlotSound(bool holdsItem);

 private:
  Ref<SceneObject> selectedTrns;
  float selectedPosY = 0;
};
