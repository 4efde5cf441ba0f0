// One cell of an item grid, made from the template "UI/ItemSlot". It reports a tap to the panel that owns it, and lives
// as long as that panel.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene_object.h"
#include "platform/text/text_layout.h"

class Image;
class Item;
class Text;

class IHasInventory {
 public:
  virtual ~IHasInventory() = default;
  virtual void OnClickSlot(int index, std::optional<int> itemId) = 0;
};

class UI_ItemSlot final : public SceneComponent {
 public:
  // Also names the cell's object "OnClickSlot/<index>".
  void Init(int slotIndex, Ref<IHasInventory> owner);
  void SetItemID(int id) { itemId = id; }
  // The id, the icon and the count, which is left out for a single item.
  void ShowItem(const Item& item);
  // Writes on the cell what eating that food gives.
  void ExplainFood(const Item& food);
  // Makes it an empty cell again.
  void Clear();
  void OnClickSlot();
  void SetItemExplain(std::string explain);
  void SetActiveEnergyIcon(bool isActive);
  void SetExplainAlignment(Align align);
  SceneObject& GetRect() const { return Object(); }

  Ref<Text> count;
  Ref<Image> icon;
  Ref<Text> txt_Explain;
  Ref<Image> energyIcon;
  Ref<Image> img;
  int index = 0;
  Ref<IHasInventory> master;
  std::optional<int> itemId;
};
