// The item picker: the inventory's items of one type. It hands the tapped one to a callback and closes.
#pragma once

#include "items/item_database.h"
#include "panels/ui_inventory_panel.h"
#include "ui/select_item_function.h"

class Text;

class UI_ItemSelect final : public UI_InventoryPanel {
 public:
  static constexpr int kColumns = 4;

  void Init(SelectItemFunction callback, ItemType type);
  // It is filled by Init alone.
  void OnBegin() override {}
  void DestroySelf() override;
  void RefreshInventoryUI(const ItemBundle& items) override;
  void OnClickSlot(int slotIndex, std::optional<int> itemId) override;
  // Offers a video for some of the selected worker's energy.
  void OnClickAd();

  // It hangs from its top edge, and takes the video button's room when that is hidden.
  Ref<SceneObject> listView;
  Ref<SceneObject> btn_Ad;
  Ref<Text> txt_Title;
  // Says what the choice is for, or where to find some when there is none.
  Ref<Text> txt_Hint;

 private:
  void Caption(UI_ItemSlot& slot, const Item& item) const;

  ItemType itemType = ItemType::Material;
  SelectItemFunction selectCallback;
};
