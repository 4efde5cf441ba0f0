#include "platform/backend/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

#include "platform/backend/texture_cache.h"
#include "platform/render/preload.h"

namespace {
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}  // namespace

Graphics::Graphics(SDL_Window* window, bool waitForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(fmt::format("Nothing can be drawn here: {}", SDL_GetError()));
  textures_ = std::make_unique<TextureCache>(renderer_);
}

Graphics::~Graphics() {
  textures_.reset();
  SDL_DestroyRenderer(renderer_);
}

Vec2Int Graphics::OutputSize() const {
  Vec2Int size;
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void Graphics::ForgetTexturesNotIn(const DrawList& list) {
  std::vector<const Texture*> kept = Preload::Pages();
  for (const Batch& batch : list.Batches()) kept.push_back(batch.state.texture);
  textures_->KeepOnly(kept);
}

void Graphics::Draw(const DrawList& list) {
  const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(channel * 255)); };
  // Pages that are missing are decoded side by side.
  for (const Batch& batch : list.Batches()) textures_->Request(*batch.state.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, byte(list.background.r), byte(list.background.g), byte(list.background.b), 255);
  SDL_RenderClear(renderer_);
  for (const Batch& batch : list.Batches()) {
    const int quads = static_cast<int>(batch.vertices.size() / 4);
    for (int quad = static_cast<int>(quadIndices_.size() / 6); quad < quads; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(quad * 4 + corner);
    }
    const Rect& clip = batch.state.clip;
    const Vec2Int corner{RoundToInt(clip.min.x), RoundToInt(clip.min.y)};
    const SDL_Rect scissor{corner.x, corner.y, RoundToInt(clip.max.x) - corner.x, RoundToInt(clip.max.y) - corner.y};
    if (SDL_RectEmpty(&scissor)) continue;
    SDL_Texture* texture = textures_->Get(*batch.state.texture);
    SDL_SetTextureBlendMode(texture, batch.state.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), quads * 4,
                       quadIndices_.data(), quads * 6);
  }
}

void Graphics::Present() {
  SDL_RenderPresent(renderer_);
  for (const Texture* page : Preload::Pages()) {
    if (textures_->Request(*page)) textures_->Get(*page);
  }
}

void Graphics::Finish() {
  const SDL_Rect onePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_, &onePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

bool Graphics::SavePng(const std::string& file) {
  const Vec2Int size = OutputSize();
  const Surface image(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  return image && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) == 0 &&
         IMG_SavePNG(image.get(), file.c_str()) == 0;
}
