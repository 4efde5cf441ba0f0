// How many buildings of each kind stand in the current camp, and how many its level allows. A part of the registry,
// which keeps the counts; the camp's level raises the caps and gives the permits.
#pragma once

#include <array>

#include "buildings/building_ids.h"

// Holds two arrays indexed by BuildingObjectType, one for the buildings that stand and one for
// their caps, and three permits for tents. The named methods are shorthands for Count and
// CountMax, so a number has one home whichever way it is reached. Counts are read-only from
// outside, and a derived class changes them through `counts_`. Caps and permits are handed out by
// reference, to be written in place. Nothing here compares a count with its cap.
class BuildingCounts {
  using Type = BuildingObjectType;

 public:
  // The other caps start at 0, so a fresh object has room for one tent and for no other kind.
  BuildingCounts() { TentCountMax() = 1; }

  // The type's number is the index, as 3 for Tent, so it must be one of the enumerators; there is
  // no range check.
  int Count(Type type) const { return counts_[static_cast<int>(type)]; }
  int CountMax(Type type) const { return caps_[static_cast<int>(type)]; }
  // The reference leads into the array itself, so CountMax(type) += 1 raises the cap. A const
  // object gets the copy above instead.
  int& CountMax(Type type) { return caps_[static_cast<int>(type)]; }

  // Center, CampFire, Deco, SpaVilla and SkiResort have no shorthand here or among the caps; use
  // Count and CountMax for them.
  int TentCount() const { return Count(Type::Tent); }
  int OakCount() const { return Count(Type::OakHouse); }
  int CarCount() const { return Count(Type::CampCar); }
  int CafeCount() const { return Count(Type::Cafe); }
  int LibraryCount() const { return Count(Type::Library); }
  int HammockCount() const { return Count(Type::Hammock); }
  int FarmCount() const { return Count(Type::Farm); }
  int SpaCount() const { return Count(Type::Spa); }
  int MuseumCount() const { return Count(Type::Museum); }
  int CaveTentCount() const { return Count(Type::CaveTent); }
  int HighCaveTentCount() const { return Count(Type::HighCaveTent); }
  int TableCount() const { return Count(Type::Table); }
  int BedCount() const { return Count(Type::Bed); }
  int CatBoxCount() const { return Count(Type::CatBox); }
  int SeeSawCount() const { return Count(Type::SeeSaw); }
  int ParasolCount() const { return Count(Type::Parasol); }
  int StoreCount() const { return Count(Type::Store); }
  int CatTowerCount() const { return Count(Type::CatTower); }
  int VikingCount() const { return Count(Type::Viking); }
  int IglooCount() const { return Count(Type::Igloo); }
  int HighIglooCount() const { return Count(Type::HighIgloo); }
  int MountainVillaCount() const { return Count(Type::MountainVilla); }
  int SmallSpaCount() const { return Count(Type::SmallSpa); }
  int IcePalaceCount() const { return Count(Type::IcePalace); }

  int& TentCountMax() { return CountMax(Type::Tent); }
  int& OakCountMax() { return CountMax(Type::OakHouse); }
  int& CarCountMax() { return CountMax(Type::CampCar); }
  int& CafeCountMax() { return CountMax(Type::Cafe); }
  int& LibraryCountMax() { return CountMax(Type::Library); }
  int& HammockCountMax() { return CountMax(Type::Hammock); }
  int& FarmCountMax() { return CountMax(Type::Farm); }
  int& SpaCountMax() { return CountMax(Type::Spa); }
  int& MuseumCountMax() { return CountMax(Type::Museum); }
  int& CaveTentCountMax() { return CountMax(Type::CaveTent); }
  int& HighCaveTentCountMax() { return CountMax(Type::HighCaveTent); }
  int& TableCountMax() { return CountMax(Type::Table); }
  int& BedCountMax() { return CountMax(Type::Bed); }
  int& CatBoxCountMax() { return CountMax(Type::CatBox); }
  int& SeeSawCountMax() { return CountMax(Type::SeeSaw); }
  int& ParasolCountMax() { return CountMax(Type::Parasol); }
  int& StoreCountMax() { return CountMax(Type::Store); }
  int& CatTowerCountMax() { return CountMax(Type::CatTower); }
  int& VikingCountMax() { return CountMax(Type::Viking); }
  int& IglooCountMax() { return CountMax(Type::Igloo); }
  int& HighIglooCountMax() { return CountMax(Type::HighIgloo); }
  int& MountainVillaCountMax() { return CountMax(Type::MountainVilla); }
  int& SmallSpaCountMax() { return CountMax(Type::SmallSpa); }
  int& IcePalaceCountMax() { return CountMax(Type::IcePalace); }

  // A big tent is of type Tent like a small one, so the cap cannot tell them apart and a separate
  // permit is needed.
  bool& BigTentAllowed() { return bigTentAllowed; }
  bool& CaveTentAllowed() { return caveTentAllowed; }
  bool& CaveBigTentAllowed() { return caveBigTentAllowed; }

  bool bigTentAllowed = false;
  bool caveTentAllowed = false;
  bool caveBigTentAllowed = false;

 protected:
  std::array<int, kBuildingObjectTypeCount> counts_{};

 private:
  // Private, so even a derived class goes through CountMax.
  std::array<int, kBuildingObjectTypeCount> caps_{};
};
