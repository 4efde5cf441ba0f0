// The library of the main camp. Once built it stays.
#pragma once

#include "buildings/building_manager.h"
#include "buildings/kinds/indoor_site.h"

class B_Library final : public IndoorSite {
 public:
  void LetsBuild() override { LetsBuildAt(BuildingManager::libraryPosition); }
};
