// What the registry is asked: what may be built, and where a guest can go.
#include "buildings/building_manager.h"
#include "buildings/kinds/b_ski_resort.h"
#include "buildings/kinds/b_spa_villa.h"
#include "buildings/kinds/b_tent.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/system/random.h"
#include "platform/text/strings.h"

namespace {

using enum BuildingObjectType;

// The order carries no preference, as GetEmptyServiceBuilding picks at random from all that have
// room.
constexpr BuildingObjectType kServices[] = {Spa,   Cafe,    Library, Hammock, Bed,       Table,    Viking,   CatTower,
                                            Store, Parasol, SeeSaw,  CatBox,  SkiResort, SmallSpa, IcePalace};

// The rows of "build/text".
enum StateText { kSomeLeft = 1, kNoneLeft, kBuilt, kLockedUntil, kUnlimited };

template <class... Args>
std::string StateLine(StateText row, const Args&... args) {
  // The row picks the sentence and the arguments fill its places, so their number and order must
  // suit that row's text.
  return FormatText(TextManager::instance().GetUIText("build/text", row), args...);
}

// Decorations, and what the camp's set-up makes, have no count and no cap.
bool IsCapped(PlacableObjectID id) { return TypeOf(id) != Deco && BuildingList::Of(id); }

// The buildings of those kinds that guests may be sent to.
template <class Base>
std::vector<Base*> OpenToGuests(const BuildingManager& registry, std::initializer_list<BuildingObjectType> types) {
  std::vector<Base*> found;
  for (const Ref<BuildingObject>& object : registry.AllStanding()) {
    if (std::find(types.begin(), types.end(), object->BuildingType()) == types.end()) continue;
    // The cast is unchecked, so callers must name kinds whose classes derive from Base. The level
    // test drops the spa villa and the ski resort until they are bought.
    if (object->Level() > 0 && !object->IsBeingMoved()) found.push_back(static_cast<Base*>(object.Get()));
  }
  return found;
}

}  // namespace

std::vector<Ref<BuildingObject>> BuildingManager::AllStanding() const {
  std::vector<Ref<BuildingObject>> objects = All();
  // These two register on no list, so they are added from their own instances, which are null when
  // there is none.
  if (B_SpaVilla::uniqueInstance) objects.emplace_back(B_SpaVilla::uniqueInstance);
  if (B_SkiResort::uniqueInstance) objects.emplace_back(B_SkiResort::uniqueInstance);
  return objects;
}

bool BuildingManager::IsUnlocked(PlacableObjectID id) const {
  const BuildingObjectType type = TypeOf(id);
  // The three tent kinds answer from their own flags before any cap is looked at. A normal tent is
  // always unlocked; a big one waits for bigTentAllowed.
  if (type == Tent) return bigTentAllowed || !IsBigTent(id);
  if (type == CaveTent) return caveTentAllowed;
  if (type == HighCaveTent) return caveBigTentAllowed;
  // For the other capped kinds, a cap of 0 is what locked means.
  return !IsCapped(id) || CountMax(type) > 0;
}

bool BuildingManager::HasRemain(PlacableObjectID id) const {
  // Says nothing about the lock. Both tent sizes share one count, so with a cap of 5 and 3 tents
  // built a big tent has some remaining even while it is locked; ask IsUnlocked as well.
  return !IsCapped(id) || CountMax(TypeOf(id)) > Count(TypeOf(id));
}

std::string BuildingManager::GetBuildingState(PlacableObjectID id) const {
  // Comes first because objects without a cap have no meaningful count or unlock level to show.
  if (!IsCapped(id)) return StateLine(kUnlimited);
  if (!IsUnlocked(id)) return StateLine(kLockedUntil, PlayerData::GetUnlockLevel(id)) + "\n";
  const int count = Count(TypeOf(id));
  // Can fall below zero if the cap is under the count, which reads as none left. A cap of 4 with 3
  // built gives the line for 1 left, then the line for 3 built.
  const int left = CountMax(TypeOf(id)) - count;
  return (left > 0 ? StateLine(kSomeLeft, left) : StateLine(kNoneLeft)) + "\n" + StateLine(kBuilt, count);
}

int BuildingManager::GetBuildingCount(PlacableObjectID id) const {
  const BuildingObjectType type = TypeOf(id);
  if (type == Deco || type == Center || type == CampFire) return -1;
  int count = 0;
  // Compares the exact id, so another colour of the same kind is not counted, whereas Count goes
  // by kind.
  for (const Ref<BuildingObject>& object : AllStanding()) count += object->id == id && object->Level() > 0 ? 1 : 0;
  return count;
}

AccommodationBuilding* BuildingManager::GetEmptyAccommodation() const {
  // In the order that guests prefer them.
  using Kinds = std::initializer_list<BuildingObjectType>;
  // Groups are tried in turn and the first empty lodging wins. Kinds within one group rank
  // equally, so normal and big cave tents are taken in the order of their records.
  for (const Kinds& kinds : {Kinds{OakHouse},
                             {Tent},
                             {CampCar},
                             {CaveTent, HighCaveTent},
                             {SpaVilla},
                             {Igloo, HighIgloo},
                             {MountainVilla}}) {
    for (AccommodationBuilding* lodging : OpenToGuests<AccommodationBuilding>(*this, kinds)) {
      if (lodging->IsEmpty()) return lodging;
    }
  }
  return nullptr;
}

ServiceBuilding* BuildingManager::GetEmptyServiceBuilding() const {
  std::vector<ServiceBuilding*> free;
  for (const BuildingObjectType type : kServices) {
    for (ServiceBuilding* service : OpenToGuests<ServiceBuilding>(*this, {type})) {
      if (service->HaveEmptySlot()) free.push_back(service);
    }
  }
  // The choice is even among buildings, not kinds: with three free hammocks and one free cafe, a
  // hammock is picked three times in four.
  return free.empty() ? nullptr : free[Random::Range(0, static_cast<int>(free.size()))];
}

void BuildingManager::OpenAllTentIfGuestRegistered() const {
  // The cast relies on each object of kind Tent being a B_Tent. Cave tents are separate kinds and
  // are not touched.
  for (const Ref<BuildingObject>& tent : All(Tent)) static_cast<B_Tent&>(*tent).OpenIfGuestRegistered();
}

void BuildingManager::CloseAllTent() const {
  for (const Ref<BuildingObject>& tent : All(Tent)) static_cast<B_Tent&>(*tent).Close();
}

void BuildingManager::ShowEventBubble(bool isShow) const {
  for (const Ref<BuildingObject>& object : All()) {
    // Of cannot give null here, because Enter takes in no object without a list. Decorations
    // belong to no side camp by this test, so they get the call in every camp.
    if (!BuildingList::Of(object->id)->BelongsToSideCamp()) object->ShowEventBubble(isShow);
  }
}
