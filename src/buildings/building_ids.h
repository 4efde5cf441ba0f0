// The identifiers of everything that can be placed in a camp. The numbers are part of the save format.
#pragma once

#include <string>
#include <string_view>

// The kind of a placed object: what counts, caps and quests go by.
enum class BuildingObjectType : int {
  Library,
  Cafe,
  Hammock,
  Tent,
  OakHouse,
  CampCar,
  Farm,
  Spa,
  Museum,
  Center,
  CampFire,
  Deco,
  CaveTent,
  HighCaveTent,
  Table,
  Bed,
  CatBox,
  SeeSaw,
  Parasol,
  Store,
  CatTower,
  Viking,
  Igloo,
  HighIgloo,
  MountainVilla,
  SpaVilla,
  SmallSpa,
  IcePalace,
  SkiResort,
};
inline constexpr int kBuildingObjectTypeCount = static_cast<int>(BuildingObjectType::SkiResort) + 1;

// One exact object. Each name is also that of its template and its picture under "Building/".
enum class PlacableObjectID : int {
  TentSN,
  TentSY,
  TentSR,
  TentSB,
  TentBN,
  TentBY,
  TentBR,
  TentBB,
  OakHouse,
  CampCar,
  Cafe,
  Library,
  Hammock,
  Spa,
  Museum,
  Farm,
  StatueN,
  StatueL,
  StatueB,
  StatueGN,
  StatueGL,
  StatueGB,
  LightW,
  LightB,
  FlowerY,
  FlowerR,
  FlowerB,
  FlowerS,
  Flower_Peony,
  Flower_Zinnia,
  Flower_Conyza,
  Flower_MorningGlory,
  Flower_SpringFlower,
  Flower_Azalea,
  Flower_Platycodon,
  Flower_LilyOfTheValley,
  Flower_Hydrangea,
  Flower_Sunflower,
  SakuraR,
  SakuraB,
  Tree_Orange,
  Tree_White,
  Tree_Purple,
  Tree_Red,
  Tree_NightSky,
  Tree_CatUmbrella,
  Tree_CottonCandy,
  Tree_CatFoot,
  Rattan,
  Tree_Heart,
  Center,
  CampFire,
  Center_Cave,
  CaveTentSY,
  CaveTentSR,
  CaveTentSB,
  CaveTentBY,
  CaveTentBR,
  CaveTentBB,
  TableC1,
  TableC2,
  TableC3,
  BedC1,
  BedC2,
  BedC3,
  Pot,
  Wagon,
  Center_Playground,
  CatBox,
  SeeSawP1,
  SeeSawP2,
  SeeSawP3,
  SeeSawP4,
  Parasol,
  Store_Popcorn,
  Store_Hotdog,
  Store_IceCream,
  CatTower,
  Viking,
  Balloons,
  ChristmasSnowMan,
  ChristmasTree,
  ChristmasRide,
  Center_SnowMountain,
  Igloo,
  IceIgloo,
  HighIgloo,
  HighIceIgloo,
  MountainVillaS1,
  MountainVillaS2,
  MountainVillaS3,
  SpaVilla,
  SmallSpa,
  IcePalace,
  SkiResort,
  Snowman,
  Tree,
  Flower_Nyangson,
  Flower_Nyangbal,
};
inline constexpr int kPlacableObjectCount = static_cast<int>(PlacableObjectID::Flower_Nyangbal) + 1;

// The id that many places after `first`, for the members of a family.
constexpr PlacableObjectID operator+(PlacableObjectID first, int offset) {
  return static_cast<PlacableObjectID>(static_cast<int>(first) + offset);
}

constexpr bool IsBigTent(PlacableObjectID id) {
  return id >= PlacableObjectID::TentBN && id <= PlacableObjectID::TentBB;
}

// "TentSN"; empty for a number that is no id.
std::string_view NameOf(PlacableObjectID id);
std::string_view NameOf(BuildingObjectType type);
// "Building/TentSN": the path of the template, and of its whole picture.
std::string BuildingPath(PlacableObjectID id);
// The kind that an object is of; Deco for a number that is no id.
BuildingObjectType TypeOf(PlacableObjectID id);

// The sub-kinds. Templates set them, and records store their numbers.
enum class TentClass : int { Normal, Big };
enum class TentColor : int { Normal, Yellow, Red, Blue };
enum class IglooClass : int { Normal, Big };
enum class IglooColor : int { Normal, Ice };
enum class TableWorld : int { Cave, Playground };
enum class TableClass : int { CaveTable1, CaveTable2, CaveTable3, Parasol };
enum class BedWorld : int { Cave };
enum class BedClass : int { CaveBed1, CaveBed2, CaveBed3 };
enum class SeeSawWorld : int { Playground };
enum class SeeSawClass : int { SeeSawP1, SeeSawP2, SeeSawP3, SeeSawP4 };
enum class StoreClass : int { Popcorn, Hotdog, IceCream };
enum class VillaClass : int { S1, S2, S3 };
enum class LightType : int { White, Black };
enum class StatueType : int {
  NyanCat,
  LongCat,
  BongoCat,
  GoldNyanCat,
  GoldLongCat,
  GoldBongoCat,
  Pot,
  Wagon,
  Balloons,
  ChristmasSnowMan,
  ChristmasTree,
  ChristmasRide,
  SnowMan,
  Tree
};
enum class FlowerType : int {
  Yellow,
  Red,
  Blue,
  Sinbi,
  Peony,
  Zinnia,
  Conyza,
  MorningGlory,
  SpringFlower,
  Azalea,
  Platycodon,
  LilyOfTheValley,
  Hydrangea,
  Sunflower,
  Nyangson,
  Nyangbal
};
