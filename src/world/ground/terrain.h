// What each cell of a camp looks like, read from its grid text and its scenery text ("scenery_" + the camp's name).
// A plain value, used while the ground is built.
//
// The scenery text has the shape of the grid text and changes nothing in play:
//   .  as the grid says    =  path    ~  water under a bridge    /  ski slope    _  a building's site
// A letter is one of the camp's props. On free ground it lies on a path; on an obstacle cell it is that obstacle.
#pragma once

#include "world/map_text.h"
#include "world/world.h"

enum class Area {
  Anywhere,
  // Free ground that is no path.
  Open,
  Path,
  Water,
  // Two cells or more from any bank.
  DeepWater,
  // Along the bank.
  Shallows,
  Slope,
  // The thickets and cliffs that close the camp in.
  Wall,
  // The lowest row of a wall, which faces the viewer.
  WallFoot,
  // What is left of a wall above its face.
  WallTop,
  // Where a tree hides nothing but more wall.
  Backwoods,
};

class Terrain {
 public:
  explicit Terrain(World::WorldType camp);

  // Beyond the map's edge the nearest cell goes on.
  bool Is(Area area, Vec2Int cell) const;
  // The cell and all those within `reach` of it.
  bool IsAllAround(Area area, Vec2Int cell, Vec2Int reach) const;
  char Mark(Vec2Int cell) const { return scenery_.At(cell); }

 private:
  bool IsWall(Vec2Int cell) const;

  MapText grid_;
  MapText scenery_;
};
