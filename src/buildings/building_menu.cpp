/*
 * Fills the shared object menu with a building's buttons and opens it at that building's position.
 * The UI manager owns the one menu, so showing it for another building replaces the buttons.
 * UIManager, its menu and the resource loader must exist before ShowBuildingMenu runs.
 */
#include "buildings/building_menu.h"

#include "buildings/building_object.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"

void ShowBuildingMenu(BuildingObject& building, const std::vector<MenuButton>& buttons) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  UI_ObjectInterface& menu = *UIManager::instance->objectInterface;
  menu.SetButtonCount(static_cast<int>(buttons.size()), &building.Object());
  for (int index = 0; const MenuButton& button : buttons) {
    // Slots follow the order of the vector, so callers decide the order of the buttons.
    menu.SetFunction(index++, button.action, ResourceLoader::instance->LoadActionIcon(button.icon));
  }
  menu.Show(building.Object().Position());
}

void HideBuildingMenu() { UIManager::instance->objectInterface->Hide(); }

// The actions are bound to this building, so the buttons are meant for its menu alone.
std::vector<MenuButton> MoveAndDemolishButtons(BuildingObject& building) {
  return {{ActionIconType::Reinstall, Bind(&building, &BuildingObject::Reinstall)},
          {ActionIconType::Demolish, Bind(&building, &BuildingObject::TryDemolish)}};
}
