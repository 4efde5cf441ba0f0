// What the camp's buildings are worth: reputation, yield and beds.
#include "buildings/accommodation_building.h"
#include "buildings/building_manager.h"
#include "core/player_data.h"
#include "platform/storage/prefs_store.h"
#include "world/world.h"

namespace {

// By camp.
constexpr std::string_view kReputationKeys[] = {"building_rep", "building_rep_cv", "building_rep_pg",
                                                "building_rep_sm"};

struct ByLevel {
  // A tent's yield of 10 per level on a base of 30 comes to 60 at level 3.
  int At(int level) const { return base + perLevel * level; }

  // Comes first so that a single number in the table, as in {50}, sets the amount per level and
  // leaves the base at 0.
  int perLevel = 0;
  int base = 0;
};

struct Worth {
  BuildingObjectType type;
  ByLevel reputation;
  // What it earns while the player is away. A big tent earns twice this.
  ByLevel yield = {};
};

// Reputation grows with the level except for the museum, which has a base of 600 and nothing per
// level.
Worth WorthOf(BuildingObjectType type) {
  using enum BuildingObjectType;
  static constexpr Worth kWorth[] = {
      {.type = Tent, .reputation = {50}, .yield = {10, 30}},
      {.type = OakHouse, .reputation = {150}, .yield = {30, 120}},
      {.type = CampCar, .reputation = {300}},
      {.type = Cafe, .reputation = {200}, .yield = {20, 30}},
      {.type = Library, .reputation = {200}, .yield = {20, 30}},
      {.type = Hammock, .reputation = {50}, .yield = {5, 10}},
      {.type = Spa, .reputation = {500}, .yield = {30, 50}},
      {.type = Museum, .reputation = {.base = 600}},
      {.type = CaveTent, .reputation = {400}},
      {.type = HighCaveTent, .reputation = {700}},
      {.type = Table, .reputation = {500}},
      {.type = Bed, .reputation = {600}},
      {.type = CatBox, .reputation = {400}},
      {.type = SeeSaw, .reputation = {400}},
      {.type = Parasol, .reputation = {500}},
      {.type = Store, .reputation = {500}},
      {.type = CatTower, .reputation = {700}},
      {.type = Viking, .reputation = {900}},
      {.type = Igloo, .reputation = {400}},
      {.type = HighIgloo, .reputation = {500}},
      {.type = MountainVilla, .reputation = {600}},
      {.type = SmallSpa, .reputation = {500}},
      {.type = IcePalace, .reputation = {700}},
      {.type = SpaVilla, .reputation = {700}},
      {.type = SkiResort, .reputation = {900}},
  };
  for (const Worth& worth : kWorth) {
    if (worth.type == type) return worth;
  }
  // Kinds without a row, such as farms and decorations, are worth 0 at any level, so callers can
  // pass whatever the registry holds.
  return {.type = type, .reputation = {}};
}

}  // namespace

int BuildingManager::GetBuildingReputation() const {
  int here = 0;
  // The spa villa and the ski resort count too; at level 0 they add nothing, as their reputation
  // has no base.
  for (const Ref<BuildingObject>& object : AllStanding())
    here += WorthOf(object->BuildingType()).reputation.At(object->Level());
  // The registry knows just the current camp, so the other three are taken as last stored. This
  // must come before the sum, which reads all four keys back.
  PrefsStore::SetInt(kReputationKeys[static_cast<int>(World::instance->worldType)], here);
  int total = 0;
  // A negative stored value counts as 0 and the sum stops at the limit, so a damaged key can
  // neither lower the total nor overflow it.
  for (const std::string_view key : kReputationKeys) total = SaturatingAdd(total, std::max(0, PrefsStore::GetInt(key)));
  return total;
}

int BuildingManager::GetDecoReputation(PlacableObjectID id) {
  using enum PlacableObjectID;
  struct Row {
    // Both ends are included and compared by id, so a new id placed between them in the enum takes
    // that row's reputation.
    PlacableObjectID first, last;
    int reputation;
  };
  static constexpr Row kRows[] = {
      {StatueN, StatueB, 100},
      {StatueGN, StatueGB, 400},
      {LightW, LightB, 180},
      {FlowerY, FlowerB, 8},
      {FlowerS, Flower_Sunflower, 30},
      {SakuraR, Tree_NightSky, 70},
      {Tree_CatUmbrella, Tree_Heart, 150},
      {Pot, Wagon, 400},
      {Balloons, Balloons, 400},
      {ChristmasSnowMan, ChristmasSnowMan, 180},
      {ChristmasTree, ChristmasTree, 400},
      {ChristmasRide, ChristmasRide, 500},
      {Snowman, Snowman, 180},
      {Tree, Tree, 400},
      {Flower_Nyangson, Flower_Nyangbal, 30},
  };
  for (const Row& row : kRows) {
    if (id >= row.first && id <= row.last) return row.reputation;
  }
  // Ids outside the rows, ordinary buildings among them, give 0.
  return 0;
}

void BuildingManager::AddDecoReputation(const BuildingObject* bo) {
  // The flag is read but not set here. A caller that leaves it unset would add the same reputation
  // again on the next call; RegisterDecoWithKeyName sets it right afterwards.
  if (!bo->applyReputation) PlayerData::AddReputation(GetDecoReputation(bo->id));
}

void BuildingManager::DetachDecoReputation() const {
  // Goes through the same test, so decorations whose flag is set add nothing.
  for (const Ref<BuildingObject>& decoration : All(BuildingObjectType::Deco)) AddDecoReputation(decoration);
}

int BuildingManager::GetTotalYield() const {
  int total = 0;
  for (const Ref<BuildingObject>& object : All()) {
    // A big tent at level 3 brings (30 + 10 * 3) * 2 = 120. Using All() loses nothing, since the
    // spa villa and the ski resort have no yield.
    total += WorthOf(object->BuildingType()).yield.At(object->Level()) * (IsBigTent(object->id) ? 2 : 1);
  }
  return total;
}

int BuildingManager::GetMaxGuestCount() const {
  constexpr int kOakHouseGuests = 5;
  constexpr int kCampCarGuests = 3;
  // Oak houses and camp cars hold a fixed number, so their counts suffice: two houses and one car
  // make 13. Tents are asked one by one for their own capacity.
  int total = kOakHouseGuests * OakCount() + kCampCarGuests * CarCount();
  for (const Ref<BuildingObject>& tent : All(BuildingObjectType::Tent))
    total += static_cast<AccommodationBuilding&>(*tent).Capacity();
  return total;
}
