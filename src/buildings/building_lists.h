// The lists in which the save keeps a camp's buildings: their keys, and which object a stored record stands for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "buildings/building_ids.h"

// One stored text: "level,x,y" and then the fields of its kind.
struct BuildingRecord {
  // None unless every field is a number, or a decoration's "True" or "False", and the cell lies in the grid.
  static std::optional<BuildingRecord> Parse(std::string_view text);

  // From 1 to the highest level, whatever was stored.
  int level = 1;
  int x = 0;
  int y = 0;
  // Fields 3 and 4; -1 where the record has none. "True" and "False" are 1 and 0.
  int first = -1;
  int second = -1;
};

// What a side camp puts into the keys of its decorations. The main camp puts nothing.
namespace WorldKeyCode {
inline constexpr std::string_view kMain;
inline constexpr std::string_view kCave = "cv";
inline constexpr std::string_view kPlayground = "pg";
inline constexpr std::string_view kSnowMountain = "sm";
std::string_view Current();
}  // namespace WorldKeyCode

struct BuildingList {
  enum class Shape { Single, Numbered, Decorations };
  static constexpr int kCount = 26;

  // The lists of all camps, in the order they are loaded.
  static std::span<const BuildingList> All();
  // The list that holds an object; null for what the camp's set-up makes.
  static const BuildingList* Of(PlacableObjectID id);

  int Index() const { return static_cast<int>(this - All().data()); }
  bool BelongsToSideCamp() const;
  std::string CountKey(std::string_view worldKeyCode) const;
  std::string EntryKey(std::string_view worldKeyCode, int index) const;
  // None when the record names no object of this list.
  std::optional<PlacableObjectID> ObjectOf(const BuildingRecord& record) const;

  std::string_view code;
  Shape shape;
  // The number of the camp whose list it is. Every camp has its own of each list of decorations.
  int camp;
  // Its objects have consecutive ids from here on, apart from some decorations.
  PlacableObjectID firstId;
  int idCount = 1;
};
