#include "buildings/kinds/level_up_offer.h"

#include "buildings/building_object.h"
#include "core/action_icon_type.h"
#include "panels/ui_level_up_panel.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

void OfferLevelUp(BuildingObject& building, const LevelUpOffer& offer) {
  World::instance->CancelSelect();
  UIManager::instance->ShowBuildingLevelUp()->Init(&building, offer.material, offer.price,
                                                   Bind(&building, &BuildingObject::LevelUp), offer.cone);
}

void ShowLevelMenu(BuildingObject& building, std::vector<MenuButton> buttons) {
  if (building.Level() < BuildingObject::buildingLevelMax) {
    buttons.push_back({ActionIconType::LevelUp, Bind(&building, &BuildingObject::TryLevelUp)});
  }
  ShowBuildingMenu(building, buttons);
  UIManager::instance->objectInterface->SetLevel(building.Level(), BuildingObject::buildingLevelMax);
}
