/*
 * Sets up a camp in the order grid, buildings, nature. Generate fills the World's cells from the
 * map text and then places the fixed buildings; nature has to follow, since it registers in those
 * cells and, when restored, tests them first. Nature comes either from the layout text, which also
 * writes each object's code to the preferences, or from those preferences. A first-run flag
 * decides between the two for a side camp, while for the main camp the choice lies in which method
 * is called.
 */
#include "world/world_grid_generater.h"

#include "buildings/building_ids.h"
#include "core/resource_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "world/camp_facts.h"
#include "world/map_text.h"
#include "world/world.h"
#include "world/world_object.h"

namespace {
using enum World::WorldType;
using NatureList = std::vector<Ref<WorldObject>>;

constexpr Vec2Int kFarmSites[] = {{11, 10}, {26, 10}};
constexpr Vec2Int kFarmSize{13, 7};

// Positions are footprint centres, so a half, as in 9.5, is the middle of a side with an odd
// number of cells.
constexpr struct {
  World::WorldType camp;
  PlacableObjectID id;
  Vec2 position;
} kDefaultBuildings[] = {
    {Main, PlacableObjectID::Center, {29, 43}},
    {Main, PlacableObjectID::CampFire, {29, 33}},
    {Cave, PlacableObjectID::Center_Cave, {32, 32}},
    {Playground, PlacableObjectID::Center_Playground, {32, 32}},
    {SnowMountain, PlacableObjectID::Center_SnowMountain, {26, 40}},
    {SnowMountain, PlacableObjectID::SkiResort, {52, 55}},
    {SnowMountain, PlacableObjectID::SpaVilla, {9.5f, 42.5f}},
};

WorldObject* MakeNature(int code) {
  WorldObject* object = ResourceLoader::instance->ParseToObject(code).Get<WorldObject>();
  if (object) object->parseID = code;
  return object;
}

// Place expects a centre, not a corner: a 2x1 object for cell (5, 7) is placed at (6, 7.5), from
// which it works out (5, 7) again.
void PlaceOn(WorldObject& object, Vec2Int zero) { object.Place(ToVec3(Vec2(zero) + Vec2(object.objectSize) * 0.5f)); }

void LayOutNature(const CampFacts& camp) {
  const MapText layout = MapText::Load(camp.NatureText());
  WorldRule::ForEachCell([&](Vec2Int cell) {
    const int code = layout.ObjectCode(cell);
    WorldObject* object = code > 0 ? MakeNature(code + camp.codeOffset) : nullptr;
    if (!object) return;
    PlaceOn(*object, cell);
    // Adds the object to the world's list and saves its code, so the next visit can restore it. It
    // needs both the parseID and the cell set above.
    World::instance->OnRegenNature(object);
  });
  // Cleared only after the whole layout has been saved.
  PrefsStore::SetInt(camp.FirstRunKey(), 0);
  PrefsStore::Flush();
}

// What no longer fits is left out, and keeps its key.
NatureList RestoreNature(const CampFacts& camp) {
  NatureList restored;
  WorldRule::ForEachCell([&](Vec2Int cell) {
    // Saved codes already include the camp's offset, unlike those in the layout text, so none is
    // added here.
    const int code = PrefsStore::GetInt(camp.NatureKey(cell));
    WorldObject* object = code > 0 ? MakeNature(code) : nullptr;
    if (!object) return;
    if (World::instance->AllCells(cell, object->objectSize, &Node::Placable)) {
      PlaceOn(*object, cell);
      restored.emplace_back(object);
    } else {
      object->Object().Destroy();
    }
  });
  return restored;
}
}  // namespace

void WorldGridGenerater::Generate() {
  World& world = *World::instance;
  MapText::LoadGrid(CampFacts::Current().GridText()).FillGrid(world.nodeMap);
  if (world.worldType == Main) {
    for (const Vec2Int site : kFarmSites) {
      // Marks columns 11 to 23 and 26 to 38 in rows 10 to 16. Both sites lie inside the grid, so
      // NodeAt is not null here.
      WorldRule::ForEachCell(site, kFarmSize, [&world](Vec2Int cell) { world.NodeAt(cell)->isReservated = true; });
    }
  }
  GenerateDefaultBuilding();
}

void WorldGridGenerater::GenerateDefaultBuilding() {
  for (const auto& [camp, id, position] : kDefaultBuildings) {
    if (camp != World::instance->worldType) continue;
    if (auto* building = ResourceLoader::instance->GetObject(id, Vec3(0)).Get<WorldObject>()) {
      building->Place(ToVec3(position));
    }
  }
}

void WorldGridGenerater::FirstGenerateNatureObject() {
  // A save that has lost this flag can still start in a side camp, which keeps a flag of its own.
  if (World::instance->worldType != Main) return LoadNatureObject();
  // Unlike LoadNatureObject, this path does not call InitRegen.
  LayOutNature(CampFacts::Current());
}

void WorldGridGenerater::LoadNatureObject() {
  World& world = *World::instance;
  const NatureList restored =
      world.worldType == Main ? RestoreNature(CampFacts::Current()) : LoadMiniCampNatureObject();
  // Restored objects join the list here without being saved again, as their keys already hold
  // their codes.
  world.allNatureObjectList.insert(world.allNatureObjectList.end(), restored.begin(), restored.end());
  world.InitRegen(restored);
}

NatureList WorldGridGenerater::LoadMiniCampNatureObject() {
  const CampFacts& camp = CampFacts::Current();
  // A missing flag reads as 1, which means a first visit. The layout then adds its objects to the
  // world's list itself, and returning them too would list them twice.
  if (PrefsStore::GetInt(camp.FirstRunKey(), 1) != 1) return RestoreNature(camp);
  LayOutNature(camp);
  return {};
}
