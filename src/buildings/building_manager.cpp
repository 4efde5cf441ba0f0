// The registry's records: restoring them, and keeping them in step with the camp.
#include "buildings/building_manager.h"

#include "buildings/building_object.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/stored_value.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"
#include "world/world_rule.h"

namespace {

constexpr int kCellCount = WorldRule::kGridSize * WorldRule::kGridSize;

// The object that a stored text stands for, not yet placed; null when it stands for none.
BuildingObject* MakeObject(const BuildingList& list, const std::string& text) {
  const std::optional<BuildingRecord> record = BuildingRecord::Parse(text);
  const std::optional<PlacableObjectID> id = record ? list.ObjectOf(*record) : std::nullopt;
  if (!id) return nullptr;
  BuildingObject* object = ResourceLoader::instance->GetObject(*id, {0, 0, 0}).Get<BuildingObject>();
  if (!WorldRule::IsValidNodeIndex(Vec2Int(record->x, record->y) + object->ObjectSize() - 1)) {
    object->Object().Destroy();
    return nullptr;
  }
  object->applyReputation = list.shape == BuildingList::Shape::Decorations && record->second == 1;
  return object;
}

}  // namespace

void BuildingManager::Load() {
  for (const BuildingList& list : BuildingList::All()) {
    if (list.BelongsToThisCamp()) LoadList(list);
  }
}

// Each object registers again as it is placed, so the entries close up over any that were skipped.
void BuildingManager::LoadList(const BuildingList& list) {
  const int stored = ReadIntInRange(list.CountKey(), 0, 0, list.shape == BuildingList::Shape::Single ? 1 : kCellCount);
  for (int index = 0; index < stored; ++index) {
    const std::string text = PrefsStore::GetString(list.EntryKey(index));
    BuildingObject* object = MakeObject(list, text);
    if (!object) continue;
    BuildCountUp(object->BuildingType());
    object->PlaceWithLoadString(text);
  }
  const int restored = static_cast<int>(EntriesOf(list).size());
  if (restored == stored) return;
  Log::Warning("Skipped {} damaged of the {} entries that \"{}\" counts", stored - restored, stored, list.CountKey());
  PrefsStore::SetInt(list.CountKey(), restored);
}

void BuildingManager::RegisterBuilding(BuildingObjectType type, BuildingObject* bObject) {
  if (type == BuildingObjectType::Deco) {
    AddDecoReputation(bObject);
    bObject->applyReputation = true;
  }
  if (const BuildingList* list = ListFor(*bObject)) {
    std::vector<Entry>& entries = EntriesOf(*list);
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.object.Get() == bObject; });
    if (entry == entries.end()) entry = entries.insert(entry, {bObject, {}});
    entry->record = bObject->GetSaveString();
    SaveFrom(*list, static_cast<int>(entry - entries.begin()));
    if (list->BelongsToSideCamp()) IsFirstBuild(bObject->id);
  }
  QuestManager::OnBuildBuilding(type);
}

void BuildingManager::DeregisterBuilding(BuildingObjectType /*type*/, BuildingObject* bObject) {
  const BuildingList* list = ListFor(*bObject);
  if (!list) return;
  std::erase_if(EntriesOf(*list), [&](const Entry& entry) { return entry.object.Get() == bObject; });
  SaveFrom(*list, 0);
}

const BuildingList* BuildingManager::ListFor(const BuildingObject& object) {
  const BuildingList* list = BuildingList::Of(object.id);
  if (!list) Log::Error("This Building Not Handled{}", NameOf(object.BuildingType()));
  return list;
}

void BuildingManager::SaveFrom(const BuildingList& list, int firstIndex) {
  const std::vector<Entry>& entries = EntriesOf(list);
  const int count = static_cast<int>(entries.size());
  for (int index = firstIndex; index < count; ++index) PrefsStore::SetString(list.EntryKey(index), entries[index].record);
  PrefsStore::SetInt(list.CountKey(), count);
  PrefsStore::Flush();
}

// Every side-camp building has an objective, whose reward waits in the quest panel until it is claimed.
void BuildingManager::IsFirstBuild(PlacableObjectID id) {
  if (PrefsStore::GetInt(PrefKeys::kBuildObjectiveClaimed(static_cast<int>(id))) == 0) UIManager::instance->QuestNewSetActive(true);
}

void BuildingManager::ChangeCount(BuildingObjectType type, int change) {
  if (type == BuildingObjectType::Deco) return;
  counts_[static_cast<int>(type)] += change;
  for (const SiteMarker& marker : siteMarkers) marker.object->SetActive(Count(marker.type) < marker.hiddenFromCount);
}

std::vector<Ref<BuildingObject>> BuildingManager::All() const {
  std::vector<Ref<BuildingObject>> objects;
  for (const std::vector<Entry>& entries : lists_) {
    for (const Entry& entry : entries) {
      if (entry.object) objects.push_back(entry.object);
    }
  }
  return objects;
}

std::vector<Ref<BuildingObject>> BuildingManager::All(BuildingObjectType type) const {
  std::vector<Ref<BuildingObject>> objects = All();
  std::erase_if(objects, [type](const Ref<BuildingObject>& object) { return object->BuildingType() != type; });
  return objects;
}
