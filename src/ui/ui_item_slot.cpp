/*
 * Fills one grid cell and passes its taps on. Init ties the cell to an index and an owner; after
 * that the owner can fill and clear it repeatedly. The stored itemId goes out with each tap, so it
 * must match what the cell shows.
 */
#include "ui/ui_item_slot.h"

#include "items/item.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_ItemSlot::Init(int slotIndex, Ref<IHasInventory> owner) {
  index = slotIndex;
  master = owner;
  Object().name = "OnClickSlot/" + std::to_string(index);
}

void UI_ItemSlot::ShowItem(const Item& item) {
  SetItemID(item.ID());
  icon->sprite = item.GetSprite();
  icon->Object().SetActive(true);
  // Only a count of 1 is left blank; 0 would be written as "0".
  count->text = item.Count() == 1 ? "" : std::to_string(item.Count());
}

void UI_ItemSlot::ExplainFood(const Item& food) {
  const bool givesEnergy = food.ItemPower() > 0;
  // The spaces make room for the energy icon.
  SetItemExplain((givesEnergy ? "   " : "") + food.GetSimpleExplain());
  SetActiveEnergyIcon(givesEnergy);
  SetExplainAlignment(Align::Left);
}

void UI_ItemSlot::Clear() {
  itemId.reset();
  icon->Object().SetActive(false);
  count->text.clear();
  // ShowItem leaves the explanation and the energy icon alone, so a food's text would stay on the
  // cell if it were not removed here.
  SetItemExplain({});
  SetActiveEnergyIcon(false);
}

void UI_ItemSlot::OnClickSlot() {
  // An empty cell reports its tap as well, with no id, and the owner must handle that.
  if (master) master->OnClickSlot(index, itemId);
}

void UI_ItemSlot::SetItemExplain(std::string explain) { txt_Explain->text = std::move(explain); }

void UI_ItemSlot::SetActiveEnergyIcon(bool isActive) { energyIcon->Object().SetActive(isActive); }

void UI_ItemSlot::SetExplainAlignment(Align align) { txt_Explain->align = align; }
