/*
 * Answers what an object or a kind is called, and which kind an object is of, from two constant
 * tables. An enumerator's number is its position in the table, so each table must follow its
 * enum's order exactly. Lookups by object id go through RowOf, which also settles what a number
 * outside the table gives.
 */
#include "buildings/building_ids.h"

#include <iterator>

namespace {

using enum BuildingObjectType;

// Many objects may share one kind, as the eight tents do. `name` views a string literal, so it
// stays valid after the row is copied or gone.
struct PlacableRow {
  std::string_view name;
  BuildingObjectType type;
};

// In the order of PlacableObjectID.
constexpr PlacableRow kPlacables[] = {
    {"TentSN", Tent},
    {"TentSY", Tent},
    {"TentSR", Tent},
    {"TentSB", Tent},
    {"TentBN", Tent},
    {"TentBY", Tent},
    {"TentBR", Tent},
    {"TentBB", Tent},
    {"OakHouse", OakHouse},
    {"CampCar", CampCar},
    {"Cafe", Cafe},
    {"Library", Library},
    {"Hammock", Hammock},
    {"Spa", Spa},
    {"Museum", Museum},
    {"Farm", Farm},
    {"StatueN", Deco},
    {"StatueL", Deco},
    {"StatueB", Deco},
    {"StatueGN", Deco},
    {"StatueGL", Deco},
    {"StatueGB", Deco},
    {"LightW", Deco},
    {"LightB", Deco},
    {"FlowerY", Deco},
    {"FlowerR", Deco},
    {"FlowerB", Deco},
    {"FlowerS", Deco},
    {"Flower_Peony", Deco},
    {"Flower_Zinnia", Deco},
    {"Flower_Conyza", Deco},
    {"Flower_MorningGlory", Deco},
    {"Flower_SpringFlower", Deco},
    {"Flower_Azalea", Deco},
    {"Flower_Platycodon", Deco},
    {"Flower_LilyOfTheValley", Deco},
    {"Flower_Hydrangea", Deco},
    {"Flower_Sunflower", Deco},
    {"SakuraR", Deco},
    {"SakuraB", Deco},
    {"Tree_Orange", Deco},
    {"Tree_White", Deco},
    {"Tree_Purple", Deco},
    {"Tree_Red", Deco},
    {"Tree_NightSky", Deco},
    {"Tree_CatUmbrella", Deco},
    {"Tree_CottonCandy", Deco},
    {"Tree_CatFoot", Deco},
    {"Rattan", Deco},
    {"Tree_Heart", Deco},
    {"Center", Center},
    {"CampFire", CampFire},
    {"Center_Cave", Center},
    {"CaveTentSY", CaveTent},
    {"CaveTentSR", CaveTent},
    {"CaveTentSB", CaveTent},
    {"CaveTentBY", HighCaveTent},
    {"CaveTentBR", HighCaveTent},
    {"CaveTentBB", HighCaveTent},
    {"TableC1", Table},
    {"TableC2", Table},
    {"TableC3", Table},
    {"BedC1", Bed},
    {"BedC2", Bed},
    {"BedC3", Bed},
    {"Pot", Deco},
    {"Wagon", Deco},
    {"Center_Playground", Center},
    {"CatBox", CatBox},
    {"SeeSawP1", SeeSaw},
    {"SeeSawP2", SeeSaw},
    {"SeeSawP3", SeeSaw},
    {"SeeSawP4", SeeSaw},
    {"Parasol", Parasol},
    {"Store_Popcorn", Store},
    {"Store_Hotdog", Store},
    {"Store_IceCream", Store},
    {"CatTower", CatTower},
    {"Viking", Viking},
    {"Balloons", Deco},
    {"ChristmasSnowMan", Deco},
    {"ChristmasTree", Deco},
    {"ChristmasRide", Deco},
    {"Center_SnowMountain", Center},
    {"Igloo", Igloo},
    {"IceIgloo", Igloo},
    {"HighIgloo", HighIgloo},
    {"HighIceIgloo", HighIgloo},
    {"MountainVillaS1", MountainVilla},
    {"MountainVillaS2", MountainVilla},
    {"MountainVillaS3", MountainVilla},
    {"SpaVilla", SpaVilla},
    {"SmallSpa", SmallSpa},
    {"IcePalace", IcePalace},
    {"SkiResort", SkiResort},
    {"Snowman", Deco},
    {"Tree", Deco},
    {"Flower_Nyangson", Deco},
    {"Flower_Nyangbal", Deco},
};
// This catches a row left out or added on one side only. Two swapped rows still compile and give
// each object the other's name and kind, so put a new row at the same place as its enumerator:
// CampCar is id 9 and row 9.
static_assert(std::size(kPlacables) == kPlacableObjectCount);

// In the order of BuildingObjectType, eight to a line, which differs from the order of the objects
// above. CaveTent, number 12, is the fifth name on the second line.
constexpr std::string_view kTypeNames[] = {
    "Library",       "Cafe",     "Hammock",  "Tent",      "OakHouse", "CampCar",      "Farm",  "Spa",
    "Museum",        "Center",   "CampFire", "Deco",      "CaveTent", "HighCaveTent", "Table", "Bed",
    "CatBox",        "SeeSaw",   "Parasol",  "Store",     "CatTower", "Viking",       "Igloo", "HighIgloo",
    "MountainVilla", "SpaVilla", "SmallSpa", "IcePalace", "SkiResort"};
static_assert(std::size(kTypeNames) == kBuildingObjectTypeCount);

// Returned by value, since the fallback row is a temporary that a reference would outlive.
PlacableRow RowOf(PlacableObjectID id) {
  const int index = static_cast<int>(id);
  // The enum can hold any int, so both ends are checked. For -1 or kPlacableObjectCount the result
  // is an unnamed Deco.
  return index >= 0 && index < kPlacableObjectCount ? kPlacables[index] : PlacableRow{"", Deco};
}

}  // namespace

std::string_view NameOf(PlacableObjectID id) { return RowOf(id).name; }

// Unlike the lookup by object id, this has no fallback: the type must be one of the enumerators.
std::string_view NameOf(BuildingObjectType type) { return kTypeNames[static_cast<int>(type)]; }

// The result owns its text. A number that is no id gives just "Building/".
std::string BuildingPath(PlacableObjectID id) { return "Building/" + std::string(NameOf(id)); }

BuildingObjectType TypeOf(PlacableObjectID id) { return RowOf(id).type; }
