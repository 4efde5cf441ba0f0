// The ring menu of a selected building.
#pragma once

#include <vector>

#include "platform/scene/callback.h"

class BuildingObject;
enum class ActionIconType;

struct MenuButton {
  ActionIconType icon;
  ActionCallback action;
};

// Opens the menu around the building, with the usual click.
void ShowBuildingMenu(BuildingObject& building, const std::vector<MenuButton>& buttons);
void HideBuildingMenu();
// The move and demolish buttons that most menus begin with.
std::vector<MenuButton> MoveAndDemolishButtons(BuildingObject& building);
