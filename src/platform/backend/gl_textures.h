// What SDL's GL renderer cannot do with its textures: mipmaps, and a single channel for coverage. Each step says
// whether it was done, so that the caller can fall back on SDL's own way. One belongs to each renderer, as the GL
// library and its functions may be loaded anew for the next one.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/mipmaps.h"

struct SDL_Renderer;
struct SDL_Texture;

class GlTextures {
 public:
  // Null unless the renderer draws with GL and its functions are all there.
  static std::unique_ptr<GlTextures> For(SDL_Renderer* renderer);
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // Gives the texture exactly these levels: the picture and its halvings.
  bool UploadWithMipmaps(SDL_Texture* texture, const PixelRows& picture, const std::vector<Picture>& halvings) const;
  // Makes the texture one byte a pixel, drawn as white with that byte as its alpha.
  bool MakeCoverage(SDL_Texture* texture, Vec2Int size) const;
  // Rows of a texture made by MakeCoverage, from `first` on, one byte a pixel.
  bool UploadCoverage(SDL_Texture* texture, Vec2Int size, int first, int rows, const std::uint8_t* coverage) const;

  struct Functions;

 private:
  explicit GlTextures(std::unique_ptr<Functions> functions, bool canSwizzle);

  template <class Work>
  bool WithBound(SDL_Texture* texture, Work work) const;

  std::unique_ptr<const Functions> gl_;
  bool canSwizzle_;
};
