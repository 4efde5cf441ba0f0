// The registry's records: keeping them in step with the camp.
#include "buildings/building_manager.h"

#include "buildings/building_object.h"
#include "core/pref_keys.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"

void BuildingManager::RegisterBuilding(BuildingObjectType type, BuildingObject* bObject) {
  if (type == BuildingObjectType::Deco) {
    RegisterDeco(bObject);
  } else {
    Enter(*bObject);
  }
  QuestManager::OnBuildBuilding(type);
}

void BuildingManager::DeregisterBuilding(BuildingObjectType type, BuildingObject* bObject) {
  if (type == BuildingObjectType::Deco) return DeleteDeco(bObject);
  Erase(*bObject);
}

void BuildingManager::RegisterDeco(BuildingObject* bo) { RegisterDecoWithKeyName(WorldKeyCode::Current(), bo); }

void BuildingManager::RegisterDecoWithKeyName(std::string_view name, BuildingObject* bo) {
  // Must run before the flag is set, since AddDecoReputation skips an object that already has it.
  // Enter comes last because the record it takes is where MakeObject later reads the flag from.
  AddDecoReputation(bo);
  bo->applyReputation = true;
  Enter(*bo, name);
}

void BuildingManager::DeleteDeco(BuildingObject* bo) { DeleteDecoWithKeyName(WorldKeyCode::Current(), bo); }

void BuildingManager::Enter(BuildingObject& object, std::string_view name) {
  const BuildingList* list = ListFor(object);
  if (!list) return;
  std::vector<Entry>& entries = EntriesOf(*list);
  // Matching by object lets a building that registers again, after a move for instance, keep its
  // index and replace its record.
  auto entry = std::ranges::find_if(entries, [&](const Entry& e) { return e.object.Get() == &object; });
  if (entry == entries.end()) entry = entries.insert(entry, {&object, {}});
  entry->record = object.GetSaveString();
  // Records before this index are unchanged and are not written again. Updating index 2 of 5
  // writes 2, 3 and 4; a new entry writes just itself.
  SaveFrom(*list, name, static_cast<int>(entry - entries.begin()));
  if (list->BelongsToSideCamp()) IsFirstBuild(object.id);
}

void BuildingManager::Erase(const BuildingObject& object, std::string_view name) {
  const BuildingList* list = ListFor(object);
  if (!list) return;
  // Later entries move down by one, so the list is rewritten from the start. Removing the second
  // of three writes indices 0 and 1 and a count of 2; the old text at index 2 stays stored, but
  // LoadList stops at the count.
  std::erase_if(EntriesOf(*list), [&](const Entry& entry) { return entry.object.Get() == &object; });
  SaveFrom(*list, name, 0);
}

const BuildingList* BuildingManager::ListFor(const BuildingObject& object) {
  const BuildingList* list = BuildingList::Of(object.id);
  // Objects made by the camp's set-up are on no list; callers get null and leave the save alone.
  if (!list) Log::Error("This Building Not Handled{}", NameOf(object.BuildingType()));
  return list;
}

// Writes the kept records and does not ask the objects again. The index must be between 0 and the
// number of entries; if it equals that number, just the count is written.
void BuildingManager::SaveFrom(const BuildingList& list, std::string_view name, int firstIndex) {
  const std::vector<Entry>& entries = EntriesOf(list);
  const int count = static_cast<int>(entries.size());
  for (int index = firstIndex; index < count; ++index)
    PrefsStore::SetString(list.EntryKey(name, index), entries[index].record);
  PrefsStore::SetInt(list.CountKey(name), count);
  PrefsStore::Flush();
}

// Every side-camp building has an objective, whose reward waits in the quest panel until it is claimed.
void BuildingManager::IsFirstBuild(PlacableObjectID id) {
  if (PrefsStore::GetInt(PrefKeys::kBuildObjectiveClaimed(static_cast<int>(id))) == 0)
    UIManager::instance->QuestNewSetActive(true);
}

void BuildingManager::ChangeCount(BuildingObjectType type, int change) {
  using enum BuildingObjectType;
  if (type == Deco) return;
  // These kinds come with the camp's set-up and have no count, so a change to one is logged and
  // dropped.
  if (type == Center || type == CampFire || type == SpaVilla || type == SkiResort) {
    return Log::Error("This Building Not Handled : {}", NameOf(type));
  }
  counts_[static_cast<int>(type)] += change;
  // Runs on decreases as well, so a plot shows again after a demolition. With hiddenFromCount 2
  // the marker is visible at a count of 1 and hidden at 2.
  for (const SiteMarker& marker : siteMarkers) marker.object->SetActive(Count(marker.type) < marker.hiddenFromCount);
}

// The result is a separate vector, so a caller may register or remove buildings while walking it.
std::vector<Ref<BuildingObject>> BuildingManager::All() const {
  std::vector<Ref<BuildingObject>> objects;
  for (const std::vector<Entry>& entries : lists_) {
    for (const Entry& entry : entries) {
      // An entry whose object is gone is left out here but keeps its record and its index in the
      // list.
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

BuildingObject* BuildingManager::Single(BuildingObjectType type) const {
  const std::vector<Ref<BuildingObject>> objects = All(type);
  return objects.empty() ? nullptr : objects.front().Get();
}
