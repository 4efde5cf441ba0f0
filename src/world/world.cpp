/*
 * Keeps the running camp's shared state: the instance, the guests' trail and the nature list with
 * its saved copy. Init looks up the trail's cells in the grid, and OnRemove drops them because the
 * static list outlives that grid.
 */
#include "world/world.h"

#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "world/camp_facts.h"
#include "world/world_object.h"

namespace {
constexpr Vec2Int kTrail[] = {{24, 2}, {7, 4}, {3, 12}, {4, 28}, {5, 46}, {12, 51}, {42, 47}, {39, 39}};

const OnLaunch kReset([] { World::isEdit = false; });

// The key comes from the object's lower-left cell, so the object must have been placed first.
void SaveNature(const WorldObject& object, int code) {
  PrefsStore::SetInt(CampFacts::Current().NatureKey(object.zeroNodeIndex), code);
  PrefsStore::Flush();
}
}  // namespace

const char* World::NameOf(WorldType type) { return CampFacts::Of(type).name; }

Vec3 World::guestEnterPos() {
  const Vec2 centre = Vec2(CampFacts::Current().entry) + 0.5f;
  return ToVec3(centre, centre.y);
}

void World::OnCreate() { instance = this; }

// The trail points into this grid.
void World::OnRemove() { trailPath.clear(); }

void World::Init() {
  if (worldType != WorldType::Main) return;
  trailPath.clear();
  for (const Vec2Int stop : kTrail) trailPath.push_back(NodeAt(stop));
}

Node* World::FindNearestNode(Vec3 worldPosition) {
  Vec2Int index;
  // The result can be ignored: the index is written even off the grid, and NodeAt then gives null.
  WorldRule::GetNodeIndex(worldPosition, index);
  return NodeAt(index);
}

void World::OnRegenNature(WorldObject* wo) {
  SaveNature(*wo, wo->parseID);
  allNatureObjectList.emplace_back(wo);
}

void World::OnDestroyNature(WorldObject* wo) {
  std::erase(allNatureObjectList, wo);
  // A code of 0 marks the cell as empty, and restoring skips it.
  SaveNature(*wo, 0);
}
