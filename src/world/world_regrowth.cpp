// Harvested nature grows back: each kind fills one of its few slots at its own pace.
#include "buildings/building_object.h"
#include "core/resource_loader.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "ui/ui_manager.h"
#include "world/camp_facts.h"
#include "world/regen_kinds.h"
#include "world/world.h"
#include "world/world_object.h"

namespace {
constexpr int kTries = 10;
}  // namespace

void World::InitRegen(std::span<const Ref<WorldObject>> restored) {
  // Later calls return here, so a scene never runs two sets of routines.
  if (std::exchange(regenStarted_, true)) return;
  const int codeOffset = CampFacts::Of(worldType).codeOffset;
  for (const RegenKind& kind : RegenKind::All()) {
    if (kind.camp != worldType) continue;
    // Clamped so that a stored count outside the range cannot fill more slots than the kind has.
    const int saved = Clamp(PrefsStore::GetInt(kind.countKey), 0, kind.cap);
    RegenSlots slots;
    for (const Ref<WorldObject>& object : restored) {
      // Only as many objects as were saved take a slot, because others with the same code may come
      // from the first layout. With 3 saved and 5 matching, the first 3 count toward the cap.
      if (std::ssize(slots) < saved && kind.Grows(object->parseID - codeOffset)) slots.push_back(object);
    }
    // Fills up with null, which stands for a free slot.
    slots.resize(kind.cap);
    StartRoutine(RegenRoutine(&kind, std::move(slots)));
  }
}

// The slots are taken by value because the routine outlives the call that starts it; the kind may
// stay a pointer into the static table.
Routine World::RegenRoutine(const RegenKind* kind, RegenSlots slots) {
  for (;;) {
    co_await Seconds(kind->seconds);
    // Nothing here clears a slot: it is free again once its reference compares equal to null. At
    // most one slot is filled in each round.
    const auto empty = std::find(slots.begin(), slots.end(), nullptr);
    const RegenKind::Sprout* sprout = empty != slots.end() ? kind->Draw() : nullptr;
    // When no place is found this stores null, and the slot waits for a later round.
    if (sprout) *empty = TryGenerateObject(sprout->code, sprout->footprint);
    // Written every round, even if nothing grew, so harvested objects drop out of the count: a cap
    // of 10 with 7 free slots saves 3.
    PrefsStore::SetInt(kind->countKey, kind->cap - static_cast<int>(std::count(slots.begin(), slots.end(), nullptr)));
  }
}

WorldObject* World::TryGenerateObject(int code, Vec2Int size) {
  const CampFacts& camp = CampFacts::Of(worldType);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int x = Random::Range(camp.regrowMin.x, camp.regrowMax.x + 1);
    const int y = Random::Range(camp.regrowMin.y, camp.regrowMax.y + 1);
    if (!RegenPlacable(x, y, size)) continue;
    WorldObject* grown = ResourceLoader::instance->ParseToObject(code + camp.codeOffset).Get<WorldObject>();
    // Place sets the cell that forms the save key, and parseID is the value saved, so both must
    // come before OnRegenNature.
    grown->Place(NodeAt({x, y})->WorldPosition());
    grown->parseID = code + camp.codeOffset;
    OnRegenNature(grown);
    return grown;
  }
  return nullptr;
}

// A worker needs room on either side of it, also once a building that is being moved has been put back.
bool World::RegenPlacable(int x, int y, Vec2Int size) {
  const BuildingObject* lifted = UIManager::instance->currentReinstallTarget;
  if (lifted && lifted->WouldReturnOnto({x - 1, y}, {size.x + 2, size.y})) return false;
  // For a 2x1 object at x = 5, cells 5 and 6 must be placable and 4 to 7 passable. At x = 0 the
  // left neighbour is off the grid, so the test fails.
  return AllCells({x, y}, size, &Node::Placable) && AllCells({x - 1, y}, {size.x + 2, size.y}, &Node::Passable);
}
