// Builds a camp at the start of its scene: the grid from the map text, the fixed buildings, and the nature from the
// first layout or from the save. It sits on the World's object.
#pragma once

#include <vector>

#include "platform/scene/scene_component.h"

class WorldObject;

class WorldGridGenerater final : public SceneComponent {
 public:
  void Generate();
  void GenerateDefaultBuilding();
  void FirstGenerateNatureObject();
  void LoadNatureObject();
  // Gives the restored objects, which are none on a camp's first visit.
  std::vector<Ref<WorldObject>> LoadMiniCampNatureObject();
};
