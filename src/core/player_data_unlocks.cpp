// What each camp level allows the player to build.
#include <vector>

#include "buildings/building_ids.h"
#include "buildings/building_manager.h"
#include "core/player_data.h"
#include "ui/ui_manager.h"

namespace {

using Type = BuildingObjectType;
using enum PlacableObjectID;

// Holds the build limits, permits and objects that come with each camp level, as tables that
// UnLock and GetUnlockLevel search. UnLock applies the rows of one level only, so a camp at level
// 5 needs a call for each level up to it. Rows marked kOneMore add to the present cap, so applying
// a level twice raises it twice. GetUnlockLevel only reads its table and can be called at any
// time.
constexpr int kOneMore = -1;

// `becomes` is the new cap itself, or kOneMore to raise the present one by 1.
struct CapRow {
  int level;
  Type type;
  int becomes;
};

// The two sorts of row differ when levels are skipped or repeated: CaveTent is set to 3, 6 and 9
// whatever it was, while Tent gains 1 in each of its twelve rows.
constexpr CapRow kCaps[] = {
    {2, Type::Tent, kOneMore},
    {2, Type::Hammock, kOneMore},
    {3, Type::Farm, kOneMore},
    {4, Type::Tent, kOneMore},
    {5, Type::Spa, kOneMore},
    {5, Type::CampCar, kOneMore},
    {6, Type::Tent, kOneMore},
    {6, Type::OakHouse, kOneMore},
    {6, Type::Farm, kOneMore},
    {6, Type::Museum, kOneMore},
    {7, Type::Tent, kOneMore},
    {7, Type::Library, kOneMore},
    {7, Type::Cafe, kOneMore},
    {8, Type::Tent, kOneMore},
    {8, Type::OakHouse, kOneMore},
    {8, Type::CaveTent, 3},
    {9, Type::Tent, kOneMore},
    {9, Type::CampCar, kOneMore},
    {9, Type::Table, 3},
    {10, Type::Tent, kOneMore},
    {10, Type::OakHouse, kOneMore},
    {10, Type::Bed, 3},
    {11, Type::Tent, kOneMore},
    {11, Type::CampCar, kOneMore},
    {11, Type::CaveTent, 6},
    {11, Type::HighCaveTent, 3},
    {12, Type::Table, 6},
    {12, Type::Igloo, 2},
    {13, Type::Tent, kOneMore},
    {13, Type::HighIgloo, 2},
    {13, Type::SmallSpa, kOneMore},
    {14, Type::CaveTent, 9},
    {14, Type::SmallSpa, kOneMore},
    {14, Type::MountainVilla, 3},
    {15, Type::Tent, kOneMore},
    {15, Type::Igloo, 4},
    {15, Type::SmallSpa, kOneMore},
    {15, Type::IcePalace, 1},
    {16, Type::HighIgloo, 4},
    {16, Type::SmallSpa, kOneMore},
    {16, Type::CatBox, 2},
    {16, Type::SeeSaw, 4},
    {17, Type::Tent, kOneMore},
    {17, Type::MountainVilla, 6},
    {17, Type::SmallSpa, kOneMore},
    {17, Type::Parasol, 2},
    {17, Type::Store, 3},
    {18, Type::IcePalace, 2},
    {18, Type::CatTower, 1},
    {19, Type::Tent, kOneMore},
    {19, Type::CatBox, 4},
    {19, Type::SeeSaw, 8},
    {19, Type::Viking, 1},
    {20, Type::Parasol, 4},
    {20, Type::Store, 6},
};

// The pointer to member lets one loop set a different flag of BuildingManager for each row.
struct PermitRow {
  int level;
  bool BuildingManager::*allowed;
};

constexpr PermitRow kPermits[] = {
    {4, &BuildingManager::bigTentAllowed},
    {8, &BuildingManager::caveTentAllowed},
    {11, &BuildingManager::caveBigTentAllowed},
};

// Lists single objects where CapRow has types, so variants such as the colours of one tent are
// named one by one.
struct ObjectRow {
  int level;
  std::vector<PlacableObjectID> objects;
};

// Whatever is not listed can be built from the start.
const ObjectRow kObjects[] = {
    {2, {Hammock}},
    {3, {Farm}},
    {4, {TentBN, TentBY, TentBR, TentBB}},
    {5, {CampCar, Spa}},
    {6, {OakHouse, Museum}},
    {7, {Cafe, Library}},
    {8, {CaveTentSY, CaveTentSR, CaveTentSB}},
    {9, {TableC1, TableC2, TableC3}},
    {10, {BedC1, BedC2, BedC3}},
    {11, {CaveTentBY, CaveTentBR, CaveTentBB}},
    {12, {Igloo, IceIgloo, SpaVilla}},
    {13, {HighIgloo, HighIceIgloo, SmallSpa}},
    {14, {MountainVillaS1, MountainVillaS2, MountainVillaS3, SkiResort}},
    {15, {IcePalace}},
    {16, {CatBox, SeeSawP1, SeeSawP2, SeeSawP3, SeeSawP4}},
    {17, {Parasol, Store_Popcorn, Store_Hotdog, Store_IceCream}},
    {18, {CatTower}},
    {19, {Viking}},
};

}  // namespace

void PlayerData::UnLock(int thisLevel, bool newCheck) {
  BuildingManager& buildings = *BuildingManager::instance;
  for (const CapRow& row : kCaps) {
    if (row.level != thisLevel) continue;
    // A reference, so the assignment below changes the manager's own cap.
    int& cap = buildings.CountMax(row.type);
    cap = row.becomes == kOneMore ? cap + 1 : row.becomes;
  }
  for (const PermitRow& row : kPermits) {
    if (row.level == thisLevel) buildings.*row.allowed = true;
  }
  // LoadWorkerRegion sets workerSlot afresh from the level and counts this place itself, so
  // applying this level after that load would count it twice.
  if (thisLevel == kLevelOfSecondPlace) workerSlot += 1;
  if (newCheck) {
    UIManager::instance->BuildNewSetActive(true);
    UIManager::instance->CollectionNewSetActive(true);
  }
}

// The first row that lists the id decides, and an id in no row gives 1.
int PlayerData::GetUnlockLevel(PlacableObjectID id) {
  for (const ObjectRow& row : kObjects) {
    if (std::find(row.objects.begin(), row.objects.end(), id) != row.objects.end()) return row.level;
  }
  return 1;
}
