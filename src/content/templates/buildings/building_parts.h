// What every template under "Building/" is made of:
//   B_Tent& tent = AddBuilding<B_Tent>(root, PlacableObjectID::TentSN, {3, 3});
//   tent.closeRenderer = &AddBuildingPart(root, "closed");
#pragma once

#include <string_view>

#include "buildings/building_object.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

// The child "Body" of a template. It stands at the foot of the footprint, where it shakes and falls, and by which it is
// sorted: whoever stands lower on the map is in front. Its child "Picture" lies on the root's origin again.
SceneObject& BuildingBody(SceneObject& root);
SceneObject& BuildingPicture(SceneObject& root);

// Gives the template its body, its picture (the whole drawing, or the part named), the night lights at the drawing's
// points, and an animator with the states "None", "Ready", "Shake", "Pass" and "Destroy".
void AddBuildingLook(SceneObject& root, PlacableObjectID id, Vec2Int footprint, std::string_view part = {});

// Another part of the drawing, in its place over those added before it. `depth` is added to the body's depth, which is
// the y of the footprint's lower edge plus kBodyDepth; a lower depth is in front.
SceneObject& AddBuildingPart(SceneObject& root, std::string_view part, float depth = 0);
inline constexpr float kBodyDepth = 0.5f;

// The building's component, with its id, type and footprint set, and its look.
template <class Kind>
Kind& AddBuilding(SceneObject& root, PlacableObjectID id, Vec2Int footprint, std::string_view part = {}) {
  Kind& building = root.Add<Kind>();
  building.id = id;
  building.buildingType = TypeOf(id);
  building.objectSize = footprint;
  AddBuildingLook(root, id, footprint, part);
  return building;
}
