/*
 * Opens and closes the shared ring menu for decorations that offer nothing else.
 */
#include "buildings/decorations/plain_decorations.h"

#include "buildings/building_menu.h"

bool PlainDecoration::ShowInterface() {
  ShowBuildingMenu(*this, MoveAndDemolishButtons(*this));
  return true;
}

void PlainDecoration::HideInterface() { HideBuildingMenu(); }
