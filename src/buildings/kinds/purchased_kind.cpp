/*
 * Passes the sale on to the UI manager, which the template's header then need not include.
 */
#include "buildings/kinds/purchased_kind.h"

#include "ui/ui_manager.h"

void OfferForSale(std::string_view levelKey, int goldCones) {
  UIManager::instance->ShowOpenBuilding(std::string(levelKey), goldCones);
}
