// What a building asks for its next level, and the menus and the panel through which it asks.
#pragma once

#include <optional>
#include <vector>

#include "buildings/building_menu.h"
#include "core/cone_type.h"
#include "items/item.h"

struct LevelUpOffer {
  // Or one of the item for every `conesEach` cones of the price.
  LevelUpOffer Or(int itemId, int conesEach) const { return Or(Item(itemId, price / conesEach)); }
  LevelUpOffer Or(Item item) const { return {price, cone, item}; }

  int price = 0;
  int cone = ConeType::kGold;
  // May be handed in instead of the price.
  std::optional<Item> material = {};
};

// Ends the selection and opens the level-up panel, which runs the building's LevelUp once it is paid.
void OfferLevelUp(BuildingObject& building, const LevelUpOffer& offer);
// Opens the ring menu with these buttons, a level-up button unless it is at the top, and the level's label.
void ShowLevelMenu(BuildingObject& building, std::vector<MenuButton> buttons = {});
