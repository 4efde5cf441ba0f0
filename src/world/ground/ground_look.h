// How one camp's ground is painted, as data, and the function that builds it from the camp's map texts.
#pragma once

#include <string_view>
#include <vector>

#include "world/ground/decal_field.h"
#include "world/ground/ground_shape.h"
#include "world/ground/terrain.h"
#include "world/night_light.h"

struct GroundLook {
  enum class Height {
    // Under the layers, and on them.
    Soil,
    Flat,
    // Sorted among the characters and buildings.
    Standing,
    // Over the camp, and over its night.
    Air,
    Shining,
  };

  struct Layer {
    Area area;
    ShapeStyle style;
  };

  // Pictures strewn over an area, the same way at every visit.
  struct Scatter {
    Area area;
    std::vector<std::string_view> sprites;
    // Of each cell getting one.
    float chance;
    std::vector<Color> tints = {Colors::kWhite};
    Height height = Height::Flat;
    Motion motion = Motion::Still;
    // Each is up to a sixth smaller or larger.
    float scale = 1;
    // The least distance between two of them, and how many cells they keep from the area's edge.
    float spacing = 1;
    int margin = 0;
  };

  // What a letter of the scenery text stands for. A letter may have several rows.
  struct Prop {
    char mark;
    std::string_view sprite;
    bool flat = false;
    // From the cell's centre.
    Vec2 offset{0, 0};
    LightStyle light = {.radius = 3.5f};
  };

  // Adds the ground to the running scene, below a new object, and gives the camera the ground's colour.
  void Build(World::WorldType camp, SceneObject& camera) const;

  Color base;
  // Back to front.
  std::vector<Layer> layers;
  std::vector<Scatter> scatter;
  std::vector<Prop> props;
};
