// What differs from camp to camp in the grid and the save. Constant data.
#pragma once

#include <string>
#include <string_view>

#include "world/world.h"

struct CampFacts {
  static const CampFacts& Of(World::WorldType type);
  static const CampFacts& Current() { return Of(World::instance->worldType); }

  // The resource paths of the map texts: the cells, how they look, and the nature that a new camp starts with.
  std::string GridText() const;
  std::string SceneryText() const;
  std::string NatureText() const;
  // The preference that holds the code of the nature object whose lower-left cell this is.
  std::string NatureKey(Vec2Int cell) const;
  // The preference that reads 1 until the camp's nature has been laid out.
  std::string FirstRunKey() const;

  const char* name;
  std::string_view keyPrefix;
  // Added to the codes of its map text and its regrowth.
  int codeOffset;
  Vec2Int entry;
  // The cells where regrowth may put an object's lower-left corner, both bounds included.
  Vec2Int regrowMin{2, 2};
  Vec2Int regrowMax{61, 61};
};
