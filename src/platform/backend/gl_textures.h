// What SDL's GL renderer cannot do with its textures: mipmaps, and a single channel for coverage. Each step says
// whether it was done, so that the caller can fall back on SDL's own way.
#pragma once

#include <vector>

#include "platform/backend/mipmaps.h"

struct SDL_Texture;

namespace GlTextures {

// Gives the texture exactly these levels: the picture and its halvings.
bool UploadWithMipmaps(SDL_Texture* texture, const PixelRows& picture, const std::vector<Picture>& halvings);
// Makes the texture one byte a pixel, drawn as white with that byte as its alpha.
bool MakeCoverage(SDL_Texture* texture, Vec2Int size);
// Rows of a texture made by MakeCoverage, from `first` on, one byte a pixel.
bool UploadCoverage(SDL_Texture* texture, Vec2Int size, int first, int rows, const std::uint8_t* coverage);

}  // namespace GlTextures
