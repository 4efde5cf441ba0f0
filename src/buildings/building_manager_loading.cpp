// Restoring the current camp's buildings and decorations from the save.
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "core/resource_loader.h"
#include "core/stored_value.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "world/world.h"

namespace {

// The most entries a numbered or decoration list may claim: one for each cell of the grid.
constexpr int kCellCount = WorldRule::kGridSize * WorldRule::kGridSize;

// The object that a stored text stands for, not yet placed; null when it stands for none.
BuildingObject* MakeObject(const BuildingList& list, const std::string& text) {
  const std::optional<BuildingRecord> record = BuildingRecord::Parse(text);
  if (!record) return nullptr;
  const std::optional<PlacableObjectID> id = list.ObjectOf(*record);
  if (!id) return nullptr;
  // The object now exists in the scene, so refusing it from here on means destroying it as well.
  BuildingObject* object = ResourceLoader::instance->GetObject(*id, {0, 0, 0}).Get<BuildingObject>();
  // Tests the far corner: an object of 3 by 2 cells at 10,12 reaches 12,13. Its own cell was
  // already tested by Parse.
  if (!WorldRule::IsValidNodeIndex(Vec2Int(record->x, record->y) + object->ObjectSize() - 1)) {
    object->Object().Destroy();
    return nullptr;
  }
  // Must be set before the object is placed, because placing registers it and registration adds
  // the reputation of a decoration without the flag. Otherwise each load would add it again.
  object->applyReputation = list.shape == BuildingList::Shape::Decorations && record->second == 1;
  return object;
}

}  // namespace

void BuildingManager::Load() {
  // Indexed by World::WorldType, so the order must match that enum.
  constexpr std::array kByCamp = {&BuildingManager::LoadMainCamp, &BuildingManager::LoadCave,
                                  &BuildingManager::LoadPlayground, &BuildingManager::LoadSnowMountain};
  (this->*kByCamp[static_cast<int>(World::instance->worldType)])();
}

void BuildingManager::LoadMainCamp() {
  LoadBuildingsOf(static_cast<int>(World::WorldType::Main));
  LoadDecoWithKeyName(WorldKeyCode::kMain);
}

void BuildingManager::LoadCave() {
  LoadBuildingsOf(static_cast<int>(World::WorldType::Cave));
  LoadDecoWithKeyName(WorldKeyCode::kCave);
}

void BuildingManager::LoadPlayground() {
  LoadBuildingsOf(static_cast<int>(World::WorldType::Playground));
  LoadDecoWithKeyName(WorldKeyCode::kPlayground);
}

void BuildingManager::LoadSnowMountain() {
  LoadBuildingsOf(static_cast<int>(World::WorldType::SnowMountain));
  LoadDecoWithKeyName(WorldKeyCode::kSnowMountain);
}

void BuildingManager::LoadBuildingsOf(int camp) {
  for (const BuildingList& list : BuildingList::All()) {
    // Decorations have camp -1 and never match a camp's number, so they are left to
    // LoadDecoWithKeyName.
    if (list.camp == camp) LoadList(list);
  }
}

void BuildingManager::LoadDecoWithKeyName(std::string_view name) {
  for (const BuildingList& list : BuildingList::All()) {
    if (list.shape == BuildingList::Shape::Decorations) LoadList(list, name);
  }
}

// Each object registers again as it is placed, so the entries close up over any that were skipped.
void BuildingManager::LoadList(const BuildingList& list, std::string_view name) {
  const std::string countKey = list.CountKey(name);
  // Read once before the loop, because registering the first object already overwrites the stored
  // count. The upper bound keeps a damaged count from driving a very long loop.
  const int stored = ReadIntInRange(countKey, 0, 0, list.shape == BuildingList::Shape::Single ? 1 : kCellCount);
  for (int index = 0; index < stored; ++index) {
    // Placing an object writes its record back at its new index, which is never higher than the
    // one just read, so unread entries stay intact. If entry 1 of 3 is damaged, entry 2 is read
    // and then stored again at index 1.
    const std::string text = PrefsStore::GetString(list.EntryKey(name, index));
    BuildingObject* object = MakeObject(list, text);
    if (!object) continue;
    // Registering does not change the counts, so they are raised here; for decorations the call
    // does nothing.
    BuildCountUp(object->BuildingType());
    object->PlaceWithLoadString(text);
  }
  const int restored = static_cast<int>(EntriesOf(list).size());
  if (restored == stored) return;
  Log::Warning("Skipped {} damaged of the {} entries that \"{}\" counts", stored - restored, stored, countKey);
  // Needed when no entry could be restored: nothing registered then, so the old count would still
  // stand and the same entries would be tried on the next load.
  PrefsStore::SetInt(countKey, restored);
}
