// Packs sprites into pages.
#pragma once

#include <filesystem>

#include "drawing.h"

struct Atlas {
  std::string name;
  // Also bakes each sprite's white silhouette, which the colour-adding material needs.
  bool masks = false;
  // For pictures that a zoomed-out camera shows smaller than they are drawn.
  bool mipmaps = false;
  std::vector<const BakedSprite*> sprites;
};

// Writes the atlas's pages as PNG and gives their entries for the index.
nlohmann::json WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder);
