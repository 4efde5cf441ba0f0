/*
 * Builds one table of properties, indexed by item id, from two compact lists: runs of ids that
 * share a type, and foods with their power. The table is worked out at compile time, so a lookup
 * is a range check and an array read, and no set-up call is needed. Foods are written over the
 * runs, and ids in neither list keep the defaults.
 */
#include "items/item_database.h"

#include <array>

#include "items/item_ids.h"

namespace {

// Covers the ids from `first` to `last`, both included, so a kind on its own is given as both
// ends, as kChisel is. This leans on the numeric order of the ids: a new id placed between two
// ends takes on that run's type.
struct TypeRun {
  ItemType type;
  ItemId first;
  ItemId last;
};

// What is neither here nor a food is a material.
constexpr TypeRun kTypeRuns[] = {
    {ItemType::Tool, kHammer, kCoffeePot},
    {ItemType::Tool, kSaw, kNeedle},
    {ItemType::Tool, kChisel, kChisel},
    {ItemType::Tool, kIceCreamChurn, kIceCreamChurn},
    {ItemType::FoodMat, kDryNoodles, kDryNoodles},
    {ItemType::FoodMat, kSyrup, kSyrup},
    {ItemType::FoodMat, kFishOil, kFishOil},
    {ItemType::FoodMat, kSalmon, kMinnow},
    {ItemType::FoodMat, kMarshmallow, kSalt},
    {ItemType::FoodMat, kCoffeeBeans, kCoffeeBeans},
    {ItemType::FoodMat, kFlour, kFlour},
    {ItemType::FoodMat, kButter, kButter},
    {ItemType::FoodMat, kCorn, kCorn},
    {ItemType::FoodMat, kSunflowerSeeds, kSunflowerSeeds},
    {ItemType::FoodMat, kStarSugar, kStarSugar},
    {ItemType::FoodMat, kCornOil, kCornmeal},
    {ItemType::FoodMat, kStewHerbs, kStewHerbs},
    {ItemType::FoodMat, kCinnamon, kCinnamon},
    {ItemType::Seed, kSweetPotatoSeed, kMushroomSpores},
    {ItemType::Jewelry, kGold, kDiamondNecklace},
};

// The two numbers are read together: kNoodleBowl restores 5 points, kCheesecake restores 50
// percent and raises Charm, and kMightyCandy, with power 0, restores nothing and only raises
// Strength.
struct FoodRow {
  ItemId id;
  int power;
  int powerType;
};

// Each id belongs here once, as the later of two rows for the same id would win. The order is
// otherwise free.
constexpr FoodRow kFoods[] = {
    {kNoodleBowl, 5, PowerType::Points},
    {kBerryJam, 30, PowerType::Percent},
    {kStrawberryJam, 30, PowerType::Percent},
    {kGoldenTrout, 30, PowerType::Points},
    {kSweetPotato, 5, PowerType::Points},
    {kTomato, 5, PowerType::Points},
    {kWatermelon, 5, PowerType::Points},
    {kCarrot, 5, PowerType::Points},
    {kStrawberry, 5, PowerType::Points},
    {kCatnip, 5, PowerType::Points},
    {kBarley, 5, PowerType::Points},
    {kBerry, 1, PowerType::Points},
    {kApple, 5, PowerType::Points},
    {kBakedSweetPotato, 30, PowerType::Percent},
    {kTomatoJuice, 30, PowerType::Percent},
    {kWatermelonSlice, 10, PowerType::Percent},
    {kCarrotJuice, 30, PowerType::Points},
    {kWatermelonJuice, 30, PowerType::Points},
    {kStrawberryJuice, 30, PowerType::Points},
    {kBerryJuice, 10, PowerType::Points},
    {kCatnipCandy, 100, PowerType::Percent},
    {kBread, 25, PowerType::Points},
    {kEspresso, 5, PowerType::Points},
    {kBlackCoffee, 30, PowerType::Percent},
    {kLatte, 40, PowerType::Percent},
    {kSweetPotatoLatte, 50, PowerType::Percent},
    {kCatnipLatte, 50, PowerType::Percent},
    {kGrilledMinnow, 10, PowerType::Points},
    {kToastedMarshmallows, 30, PowerType::Points},
    {kToast, 100, PowerType::Percent},
    {kStrawberryToast, 0, PowerType::Dexterity},
    {kBerryToast, 0, PowerType::Strength},
    {kButterToast, 0, PowerType::Charm},
    {kRainbowPunch, 100, PowerType::Luck},
    {kSmallLunchbox, 20, PowerType::Points},
    {kLunchbox, 50, PowerType::Points},
    {kGrandLunchbox, 100, PowerType::Points},
    {kBurntSnack, 0, PowerType::Points},
    {kPlainCracker, 0, PowerType::Points},
    {kIceWater, 0, PowerType::Points},
    {kMilk, 8, PowerType::Points},
    {kCheese, 40, PowerType::Percent},
    {kYoghurt, 30, PowerType::Percent},
    {kStrawberryYoghurt, 40, PowerType::Percent},
    {kBerryYoghurt, 40, PowerType::Percent},
    {kCustard, 50, PowerType::Percent},
    {kCocoa, 50, PowerType::Percent},
    {kCheesecake, 50, PowerType::Charm},
    {kYoghurtCake, 50, PowerType::Health},
    {kStrawberryCake, 50, PowerType::Dexterity},
    {kBerryCake, 50, PowerType::Strength},
    {kCannedTuna, 100, PowerType::Points},
    {kCannedChicken, 100, PowerType::Points},
    {kSalmonJerky, 100, PowerType::Points},
    {kFishBiscuits, 100, PowerType::Points},
    {kShrimpCrisps, 100, PowerType::Points},
    {kTreatStick, 100, PowerType::Points},
    {kGlowEel, 10, PowerType::Points},
    {kCavefish, 15, PowerType::Points},
    {kCrayfish, 20, PowerType::Points},
    {kGrilledEel, 15, PowerType::Points},
    {kGrilledCavefish, 20, PowerType::Points},
    {kGrilledCrayfish, 25, PowerType::Points},
    {kEelStew, 90, PowerType::Percent},
    {kCavefishStew, 90, PowerType::Percent},
    {kCrayfishStew, 90, PowerType::Percent},
    {kGoldenCorn, 20, PowerType::Points},
    {kRoastGoldenCorn, 60, PowerType::Percent},
    {kCornbread, 40, PowerType::Points},
    {kCornMuffin, 40, PowerType::Points},
    {kCornSoup, 20, PowerType::Points},
    {kPopcorn, 60, PowerType::Percent},
    {kMightyCandy, 0, PowerType::Strength},
    {kNimbleCandy, 0, PowerType::Dexterity},
    {kHeartyCandy, 0, PowerType::Health},
    {kFishSandwich, 50, PowerType::Percent},
    {kLuckyGingerbread, 100, PowerType::Luck},
    {kBerryIceCream, 50, PowerType::Percent},
    {kStrawberryIceCream, 50, PowerType::Percent},
    {kCatnipIceCream, 20, PowerType::Percent},
};

// A lambda called on the spot, because filling the table takes loops. As the result is constexpr,
// an id outside the table stops the build instead of writing out of bounds.
constexpr auto kProperties = [] {
  std::array<ItemProperties, kItemKindCount> table;
  for (const TypeRun& run : kTypeRuns) {
    for (int id = run.first; id <= run.last; ++id) table[id].type = run.type;
  }
  // Must follow the runs: it replaces the whole entry, so a food whose id lies inside a run still
  // ends up as Food.
  for (const FoodRow& food : kFoods) table[food.id] = {ItemType::Food, food.power, food.powerType};
  return table;
}();

}  // namespace

// The range check has to come before the read, because indexing a std::array outside its bounds is
// undefined. The result is a copy, so a caller can't change the table.
ItemProperties ItemDatabase::Derivate(int itemId) {
  return itemId >= 0 && itemId < kItemKindCount ? kProperties[itemId] : ItemProperties{};
}
