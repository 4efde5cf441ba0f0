// Turns one SVG source into its sprites. docs/art.md says what the data- attributes mean.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bitmap.h"

struct BakedSprite {
  std::string path;
  Bitmap ink;
  // Its entry in the index, all but its place in the atlas.
  nlohmann::json facts;
};

// Throws std::runtime_error for a source that is broken or draws nothing.
std::vector<BakedSprite> BakeDrawing(const std::string& path, const std::string& svg, const std::string& stylesheet);
