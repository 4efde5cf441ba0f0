// What it takes to put up each placeable object.
#include <fmt/core.h>

#include "buildings/building_ids.h"
#include "buildings/building_manager.h"
#include "core/text_manager.h"
#include "items/recipe_manager.h"
#include "items/recipe_rows.h"

namespace {

using Id = PlacableObjectID;

// Rows are written with designated initializers, so each names only what differs from these
// defaults, in the order of the fields here. OakHouse names no tool, time or energy and so takes
// kHammer, 10 seconds and 5 energy.
struct BuildRow {
  // The index callers pass to GetBuildingRecipe. It is a numbering of its own, apart from `id`,
  // and no key may appear twice, in one table or across both, because RowOf stops at the first
  // match.
  int key = 0;
  Id id = Id::TentSN;
  // Counted in pine cones when `inPineCones` is set: TentSN costs 500 of them, while the 70 of
  // TentSY is not in pine cones.
  int price = 0;
  MaterialList materials = {};
  bool inPineCones = false;
  // Counts only in kBuiltWithTools. RowOf overwrites this and the two fields below for rows of
  // kReadyMade, so setting them there has no effect.
  std::optional<ItemId> tool = kHammer;
  float seconds = 10;
  // Set apart from `seconds`: Museum costs 20 energy yet keeps the default 10 seconds.
  int energy = 5;
};

// The order of the rows carries no meaning, since RowOf searches by key. RefundKey, however,
// returns some of these keys as plain numbers, so renumbering such a row breaks the link, and
// changing its price or materials also changes the refund recipe.
constexpr BuildRow kBuiltWithTools[] = {
    {.key = 0, .id = Id::TentSN, .price = 500, .materials = {{kLog, 5}, {kCloth, 5}}, .inPineCones = true},
    {.key = 1, .id = Id::TentBN, .price = 1000, .materials = {{kPlank, 2}, {kCloth, 10}}, .inPineCones = true},
    {.key = 2, .id = Id::OakHouse, .price = 100, .materials = {{kLog, 20}, {kPlank, 10}, {kRope, 10}}},
    {.key = 3, .id = Id::TentSY, .price = 70, .materials = {{kLog, 5}, {kCloth, 5}, {kYellowDye, 1}}},
    {.key = 4, .id = Id::TentSR, .price = 70, .materials = {{kLog, 5}, {kCloth, 5}, {kRedDye, 1}}},
    {.key = 5, .id = Id::TentSB, .price = 70, .materials = {{kLog, 5}, {kCloth, 5}, {kBlueDye, 1}}},
    {.key = 6, .id = Id::TentBY, .price = 150, .materials = {{kPlank, 2}, {kCloth, 10}, {kYellowDye, 3}}},
    {.key = 7, .id = Id::TentBR, .price = 150, .materials = {{kPlank, 2}, {kCloth, 10}, {kRedDye, 3}}},
    {.key = 8, .id = Id::TentBB, .price = 150, .materials = {{kPlank, 2}, {kCloth, 10}, {kBlueDye, 3}}},
    {.key = 100, .id = Id::Hammock, .price = 500, .materials = {{kRope, 5}, {kCloth, 5}}, .inPineCones = true},
    {.key = 101, .id = Id::Cafe, .price = 200, .materials = {{kLog, 10}, {kPlank, 5}, {kCloth, 5}}},
    {.key = 102, .id = Id::Library, .price = 200, .materials = {{kLog, 10}, {kPlank, 5}, {kCloth, 5}}},
    {.key = 103, .id = Id::Spa, .price = 200, .tool = kMattock, .seconds = 60, .energy = 50},
    {.key = 104, .id = Id::Museum, .price = 300, .materials = {{kLog, 10}, {kPlank, 5}, {kCloth, 5}}, .energy = 20},
    {.key = 105,
     .id = Id::Farm,
     .price = 3000,
     .materials = {{kPlank, 10}},
     .inPineCones = true,
     .seconds = 20,
     .energy = 20},
    {.key = 1000, .id = Id::CaveTentSY, .price = 300, .materials = {{kCloth, 20}, {kPost, 3}, {kWire, 1}}},
    {.key = 1001, .id = Id::CaveTentSR, .price = 300, .materials = {{kCloth, 20}, {kPost, 3}, {kWire, 1}}},
    {.key = 1002, .id = Id::CaveTentSB, .price = 300, .materials = {{kCloth, 20}, {kPost, 3}, {kWire, 1}}},
    {.key = 1003,
     .id = Id::CaveTentBY,
     .price = 450,
     .materials = {{kCloth, 40}, {kPost, 6}, {kWire, 1}},
     .seconds = 30,
     .energy = 10},
    {.key = 1004,
     .id = Id::CaveTentBR,
     .price = 450,
     .materials = {{kCloth, 40}, {kPost, 6}, {kWire, 1}},
     .seconds = 30,
     .energy = 10},
    {.key = 1005,
     .id = Id::CaveTentBB,
     .price = 450,
     .materials = {{kCloth, 40}, {kPost, 6}, {kWire, 1}},
     .seconds = 30,
     .energy = 10},
    {.key = 1006, .id = Id::TableC1, .price = 350, .materials = {{kStone, 20}, {kPipe, 2}}},
    {.key = 1007, .id = Id::TableC3, .price = 350, .materials = {{kStone, 15}, {kPipe, 2}, {kLantern, 1}}},
    {.key = 1008, .id = Id::TableC2, .price = 350, .materials = {{kStone, 15}, {kPipe, 2}, {kLantern, 1}}},
    {.key = 1009, .id = Id::BedC1, .price = 400, .materials = {{kStone, 30}, {kBeam, 4}}},
    {.key = 1010, .id = Id::BedC2, .price = 400, .materials = {{kStone, 25}, {kCloth, 20}, {kBeam, 3}}},
    {.key = 1011, .id = Id::BedC3, .price = 400, .materials = {{kStone, 25}, {kBeam, 3}, {kCotton, 10}}},
    {.key = 1012, .id = Id::Pot, .price = 500, .materials = {{kPost, 4}, {kBoard, 6}, {kIronIngot, 2}}},
    {.key = 1013, .id = Id::Wagon, .price = 500, .materials = {{kBeam, 4}, {kNails, 4}, {kIronPlate, 1}}},
    {.key = 2000, .id = Id::CatBox, .price = 300, .materials = {{kPaper, 5}, {kBeam, 2}}},
    {.key = 2001, .id = Id::SeeSawP1, .price = 300, .materials = {{kBeam, 2}, {kBolt, 2}, {kSpring, 1}}},
    {.key = 2002, .id = Id::SeeSawP2, .price = 300, .materials = {{kBeam, 2}, {kBolt, 2}, {kSpring, 1}}},
    {.key = 2003, .id = Id::SeeSawP3, .price = 300, .materials = {{kBeam, 2}, {kBolt, 2}, {kSpring, 1}}},
    {.key = 2004, .id = Id::SeeSawP4, .price = 300, .materials = {{kBeam, 2}, {kBolt, 2}, {kSpring, 1}}},
    {.key = 2005, .id = Id::Parasol, .price = 350, .materials = {{kCloth, 20}, {kPipe, 2}, {kIronPlate, 2}}},
    {.key = 2006, .id = Id::Store_Popcorn, .price = 350, .materials = {{kPopcornSign, 1}, {kIronPlate, 2}, {kBolt, 5}}},
    {.key = 2007, .id = Id::Store_Hotdog, .price = 350, .materials = {{kHotDogSign, 1}, {kBeam, 3}, {kNails, 5}}},
    {.key = 2008,
     .id = Id::Store_IceCream,
     .price = 350,
     .materials = {{kIceCreamSign, 1}, {kIronPlate, 2}, {kBolt, 5}}},
    {.key = 2009,
     .id = Id::CatTower,
     .price = 400,
     .materials = {{kPost, 4}, {kBoard, 15}, {kBeam, 4}},
     .seconds = 40,
     .energy = 10},
    {.key = 2010,
     .id = Id::Viking,
     .price = 600,
     .materials = {{kPipe, 4}, {kIronPlate, 8}, {kBolt, 15}},
     .seconds = 50,
     .energy = 30},
    {.key = 2011, .id = Id::Balloons, .price = 500, .materials = {{kString, 10}, {kBalloon, 10}}},
    {.key = 3000, .id = Id::Igloo, .price = 300, .materials = {{kSnowBrick, 10}}, .seconds = 30, .energy = 20},
    {.key = 3001, .id = Id::IceIgloo, .price = 300, .materials = {{kIceBrick, 10}}, .seconds = 30, .energy = 20},
    {.key = 3002, .id = Id::HighIgloo, .price = 350, .materials = {{kSnowBrick, 15}}, .seconds = 30, .energy = 20},
    {.key = 3003, .id = Id::HighIceIgloo, .price = 350, .materials = {{kIceBrick, 15}}, .seconds = 30, .energy = 20},
    {.key = 3004, .id = Id::MountainVillaS1, .price = 400, .materials = {{kLog, 20}, {kRope, 10}, {kPost, 5}}},
    {.key = 3005, .id = Id::MountainVillaS2, .price = 400, .materials = {{kPost, 2}, {kBoard, 4}, {kBeam, 4}}},
    {.key = 3006, .id = Id::MountainVillaS3, .price = 400, .materials = {{kPost, 2}, {kBoard, 4}, {kBeam, 4}}},
    {.key = 3007, .id = Id::SmallSpa, .price = 350, .materials = {{kBeam, 3}, {kBoard, 4}}},
    {.key = 3008, .id = Id::IcePalace, .price = 450, .materials = {{kIceBrick, 30}}, .seconds = 60, .energy = 40},
    {.key = 3009, .id = Id::Snowman, .price = 200, .materials = {{kSnow, 100}}},
    {.key = 3010, .id = Id::Tree, .price = 500, .materials = {{kFirBranch, 50}, {kFrostberry, 10}}},
};

// These are only set down: no tool, one second, one point of energy.
constexpr BuildRow kReadyMade[] = {
    {.key = 9, .id = Id::CampCar, .price = 300},
    {.key = 200, .id = Id::StatueN, .price = 100},
    {.key = 201, .id = Id::StatueL, .price = 100},
    {.key = 202, .id = Id::StatueB, .price = 100},
    {.key = 203, .id = Id::LightW, .price = 200},
    {.key = 204, .id = Id::LightB, .price = 200},
    {.key = 205, .id = Id::FlowerS, .price = 50, .materials = {{kMoonflower, 1}}},
    {.key = 206, .id = Id::FlowerY, .price = 10, .materials = {{kYellowFlower, 1}}},
    {.key = 207, .id = Id::FlowerR, .price = 10, .materials = {{kRedFlower, 1}}},
    {.key = 208, .id = Id::FlowerB, .price = 10, .materials = {{kBlueFlower, 1}}},
    {.key = 209, .id = Id::SakuraR, .price = 100},
    {.key = 210, .id = Id::SakuraB, .price = 100},
    {.key = 211, .id = Id::StatueGN, .price = 500},
    {.key = 212, .id = Id::StatueGL, .price = 500},
    {.key = 213, .id = Id::StatueGB, .price = 500},
    {.key = 214, .id = Id::Flower_Peony, .price = 50},
    {.key = 215, .id = Id::Flower_Zinnia, .price = 50},
    {.key = 216, .id = Id::Flower_Conyza, .price = 50},
    {.key = 217, .id = Id::Flower_MorningGlory, .price = 50},
    {.key = 218, .id = Id::Flower_SpringFlower, .price = 50},
    {.key = 219, .id = Id::Flower_Azalea, .price = 50},
    {.key = 220, .id = Id::Flower_Platycodon, .price = 50},
    {.key = 221, .id = Id::Flower_LilyOfTheValley, .price = 50},
    {.key = 222, .id = Id::Flower_Hydrangea, .price = 50},
    {.key = 223, .id = Id::Flower_Sunflower, .price = 50},
    {.key = 224, .id = Id::Tree_Orange, .price = 100},
    {.key = 225, .id = Id::Tree_White, .price = 100},
    {.key = 226, .id = Id::Tree_Purple, .price = 100},
    {.key = 227, .id = Id::Tree_Red, .price = 100},
    {.key = 228, .id = Id::Tree_NightSky, .price = 100},
    {.key = 229, .id = Id::Tree_CatUmbrella, .price = 100},
    {.key = 230, .id = Id::Tree_CottonCandy, .price = 100},
    {.key = 231, .id = Id::Tree_CatFoot, .price = 100},
    {.key = 232, .id = Id::Rattan, .price = 100},
    {.key = 233, .id = Id::Tree_Heart, .price = 100},
    {.key = 234, .id = Id::Flower_Nyangson, .price = 50},
    {.key = 235, .id = Id::Flower_Nyangbal, .price = 50},
    {.key = 300, .id = Id::ChristmasSnowMan, .price = 500, .materials = {{kSnowball, 100}}},
    {.key = 301, .id = Id::ChristmasTree, .price = 500, .materials = {{kHolly, 30}, {kBauble, 10}, {kTreeStar, 10}}},
    {.key = 302, .id = Id::ChristmasRide, .price = 500},
};

// Searches both tables from the top and returns a copy. The two share no key; if they did, the row
// in kBuiltWithTools would win. Key 205 is not in the first table, is found in the second as
// FlowerS, and comes back with its price of 50 and one kMoonflower, but with no tool, 1 second and
// 1 energy.
BuildRow RowOf(int key) {
  for (const BuildRow& row : kBuiltWithTools) {
    if (row.key == key) return row;
  }
  // By value, unlike the loop above, because the match is changed before it is returned and the
  // table itself is constexpr.
  for (BuildRow row : kReadyMade) {
    if (row.key != key) continue;
    // Without these three lines a ready-made row would keep the defaults of BuildRow: kHammer, 10
    // seconds and 5 energy.
    row.tool = std::nullopt;
    row.seconds = 1;
    row.energy = 1;
    return row;
  }
  // An unknown key is not reported: the default row comes back, which is TentSN with price 0 and
  // no materials. Row 0 names the same id but asks 500 pine cones, 5 kLog and 5 kCloth.
  return {};
}

// All tents of a size refund alike, decorations refund nothing, and side-camp buildings refund as a small tent.
int RefundKey(BuildingObjectType type, bool isBig) {
  // The numbers are keys of the tables above and must follow them if those change. One row answers
  // for a whole type, so a big tent gets row 1, with 2 kPlank and 10 kCloth, and no dye even if
  // its own row asked for some.
  switch (type) {
    case BuildingObjectType::Tent:
      return isBig ? 1 : 0;
    case BuildingObjectType::OakHouse:
      return 2;
    case BuildingObjectType::CampCar:
      return 9;
    case BuildingObjectType::Hammock:
      return 100;
    case BuildingObjectType::Cafe:
      return 101;
    case BuildingObjectType::Library:
      return 102;
    case BuildingObjectType::Spa:
      return 103;
    case BuildingObjectType::Farm:
      return 105;
    case BuildingObjectType::Deco:
      // The row of StatueN, which lists no materials, stands for all decorations, whatever their
      // own rows ask.
      return 200;
    default:
      // Any type not named above lands here, so a new building type refunds as TentSN until it
      // gets a case of its own.
      return 0;
  }
}

}  // namespace

// Turns a key into a full recipe: the tables give the figures, and TextManager gives the name and
// explanation for the row's id, not for the key. As RowOf has an answer for any index, there is no
// failure result to check.
BuildRecipe RecipeManager::GetBuildingRecipe(int index) {
  const BuildRow row = RowOf(index);
  const TextManager& texts = TextManager::instance();
  std::string explain = texts.GetBuildingExplain(static_cast<int>(row.id));
  // Goes by the type of the id, not by the table the row came from. A reputation of 5 adds "(5)"
  // straight after the explanation.
  if (TypeOf(row.id) == BuildingObjectType::Deco) {
    explain += fmt::format("({})", BuildingManager::GetDecoReputation(row.id));
  }
  // C++ wants these names in the order BuildRecipe declares them. `isPineCone` has to travel with
  // `costCone`, which is a bare number without it.
  return {.outputName = texts.GetBuildingName(static_cast<int>(row.id)),
          .outputExplain = explain,
          .requireMaterials = BundleOf(row.materials),
          .requireTool = ToolOf(row.tool),
          .outputId = row.id,
          .requireTime = row.seconds,
          .costEnergy = row.energy,
          .isPineCone = row.inPineCones,
          .costCone = row.price};
}

// Finds a recipe by type and class for a refund. Any class but 0 counts as big, so tents of class
// 1 and class 2 both get row 1. The result describes the row RefundKey picks for the type, which
// need not be the one the building was put up from.
BuildRecipe RecipeManager::GetBuildingRecipe(BuildingObjectType bType, int buildingClass) {
  return GetBuildingRecipe(RefundKey(bType, buildingClass != 0));
}
