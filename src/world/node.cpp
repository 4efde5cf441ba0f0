/*
 * Answers what a cell holds by casting its object references; an empty reference or another type
 * gives null.
 */
#include "world/node.h"

#include "buildings/building_object.h"
#include "world/nature/collectable.h"

bool Node::Passable() const { return nodeType == NodeType::Normal && (!refObject || refObject->Passable()); }

BuildingObject* Node::GetBuildingObjcet() const { return dynamic_cast<BuildingObject*>(refObject.Get()); }

Collectable* Node::GetCollectable() const {
  // An overlay that cannot be harvested falls through to the object standing here.
  Collectable* canopy = dynamic_cast<Collectable*>(overlayObject.Get());
  return canopy ? canopy : dynamic_cast<Collectable*>(refObject.Get());
}
