/*
 * Keeps a shared handle to the museum, builds it at its fixed position and opens its panel.
 */
#include "buildings/kinds/b_museum.h"

#include "buildings/building_manager.h"
#include "ui/ui_manager.h"

void B_Museum::OnCreate() {
  uniqueInstance = this;
  BuildingObject::OnCreate();
}

void B_Museum::LetsBuild() { LetsBuildAt(BuildingManager::museumPosition); }

bool B_Museum::ShowInterface() {
  UIManager::instance->ShowMuseum();
  return true;
}
