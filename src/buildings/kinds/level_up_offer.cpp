/*
 * Connects a building to the level-up panel and the ring menu. The menu's button runs TryLevelUp,
 * and the panel gets LevelUp as its callback.
 */
#include "buildings/kinds/level_up_offer.h"

#include "buildings/building_object.h"
#include "core/action_icon_type.h"
#include "panels/ui_level_up_panel.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

void OfferLevelUp(BuildingObject& building, const LevelUpOffer& offer) {
  World::instance->CancelSelect();
  UI_LevelUpPanel* panel = UIManager::instance->ShowBuildingLevelUp();
  const ActionCallback levelUp = Bind(&building, &BuildingObject::LevelUp);
  // The last argument is a cone type here but a yes or no for pine cones below, so the two calls
  // can't be merged.
  if (offer.cone == ConeType::kDia) return panel->Init(&building, offer.material, offer.price, levelUp, offer.cone);
  panel->Init(&building, offer.material, offer.price, levelUp, offer.cone == ConeType::kPine);
}

void ShowLevelMenu(BuildingObject& building, std::vector<MenuButton> buttons) {
  if (building.Level() < BuildingObject::buildingLevelMax) {
    // Goes into this function's own copy of the list, after the caller's buttons.
    buttons.push_back({ActionIconType::LevelUp, Bind(&building, &BuildingObject::TryLevelUp)});
  }
  ShowBuildingMenu(building, buttons);
  UIManager::instance->objectInterface->SetLevel(building.Level(), BuildingObject::buildingLevelMax);
}
