// A camp's building registry, and the staked-out plots of the main camp's fixed sites.
#include "buildings/building_manager.h"
#include "content/scenes/camp_parts.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace {

using enum BuildingObjectType;

struct Site {
  BuildingObjectType type;
  Vec3 position;
  // Which of its type stands here, from 1.
  int number = 1;
};

// The second farm is the one entry that needs a number, as both farms share a type.
constexpr Site kSites[] = {
    {Cafe, BuildingManager::cafePosition},      {Library, BuildingManager::libraryPosition},
    {Spa, BuildingManager::spaPosition},        {Museum, BuildingManager::museumPosition},
    {Farm, BuildingManager::kFarmPositions[0]}, {Farm, BuildingManager::kFarmPositions[1], 2},
};

}  // namespace

void AddBuildings(const CampScene& scene) {
  auto& registry = scene.managers.Add<BuildingManager>();
  // The registry is there in each camp, but the plots belong to the main one.
  if (scene.type != World::WorldType::Main) return;
  for (const Site& site : kSites) {
    // One name serves for the object and for its picture under "Building/", so renaming a type
    // also asks for a new picture name. The two farms come out alike here and differ by their
    // number in the registry.
    const std::string name = "Site" + std::string(NameOf(site.type));
    SceneObject& marker = SceneObject::Create(name);
    marker.localPosition = site.position;
    marker.Add<SpriteRenderer>("Building/" + name, Sorting{SortingLayer::Floor});
    registry.siteMarkers.push_back({site.type, site.number, &marker});
  }
}
