/*
 * Turns a draw list into SDL geometry calls, batch by batch and in list order. Draw asks the
 * texture cache for all pages first, then draws each batch as indexed quads within its clip; on
 * the software renderer, large quads are cut up on the way. Present shows the result and
 * afterwards takes in preloaded pages. The cache belongs to the renderer and must not outlive it.
 */
#include "platform/backend/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

#include "platform/backend/texture_cache.h"
#include "platform/render/preload.h"

namespace {
// Draw hands Vertex arrays to SDL as SDL_Vertex without converting them, so the two layouts must
// match.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The software renderer works out a triangle's texture coordinates in 32 bits, which overflow once the triangle is a
// few hundred pixels across, turned or upright, and then it draws parts of other pictures.
constexpr float kLargestSoftwareSpan = 160;

Vertex Mix(const Vertex& from, const Vertex& to, float t) {
  Vertex mixed{.position = LerpUnclamped(from.position, to.position, t), .uv = LerpUnclamped(from.uv, to.uv, t)};
  for (std::size_t channel = 0; channel < mixed.color.size(); ++channel) {
    mixed.color[channel] =
        static_cast<std::uint8_t>(RoundToInt(LerpUnclamped<float>(from.color[channel], to.color[channel], t)));
  }
  return mixed;
}

// A quad as one, or cut into a grid of pieces that the software renderer draws correctly.
void AddForSoftware(std::span<const Vertex, 4> quad, std::vector<Vertex>& out) {
  // The two edges that meet at corner 0 stand for the whole quad, so its opposite edges are taken
  // to be about as long.
  const float span =
      std::max(glm::length(quad[1].position - quad[0].position), glm::length(quad[3].position - quad[0].position));
  // A span of 400 gives 2.5, rounded up to 3 cuts a side: 9 pieces with 36 vertices.
  const int cuts = static_cast<int>(std::ceil(span / kLargestSoftwareSpan));
  if (cuts <= 1) {
    out.insert(out.end(), quad.begin(), quad.end());
    return;
  }
  // A point of the quad, `across` from edge 0-3 towards edge 1-2 and `down` from edge 0-1 towards edge 3-2.
  const auto at = [&quad](float across, float down) {
    return Mix(Mix(quad[0], quad[1], across), Mix(quad[3], quad[2], across), down);
  };
  const float step = 1.0f / static_cast<float>(cuts);
  for (int row = 0; row < cuts; ++row) {
    for (int column = 0; column < cuts; ++column) {
      const float left = step * static_cast<float>(column);
      const float top = step * static_cast<float>(row);
      // The corners keep the order of the whole quad, as the shared index pattern relies on it.
      for (const auto& [across, down] :
           {std::pair{left, top}, {left + step, top}, {left + step, top + step}, {left, top + step}}) {
        out.push_back(at(across, down));
      }
    }
  }
}

}  // namespace

Graphics::Graphics(SDL_Window* window, bool waitForDisplay) {
  // SDL reads this hint when a texture is created, so it is set before the cache can make one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(fmt::format("Nothing can be drawn here: {}", SDL_GetError()));
  SDL_RendererInfo info;
  // The flag is asked of the renderer itself, as the first attempt may also have failed and left
  // the software one.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  textures_ = std::make_unique<TextureCache>(renderer_);
}

Graphics::~Graphics() {
  // Destroying the renderer frees its textures too, so the cache must let go of them before that.
  textures_.reset();
  SDL_DestroyRenderer(renderer_);
}

Vec2Int Graphics::OutputSize() const {
  Vec2Int size;
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void Graphics::ForgetTexturesNotIn(const DrawList& list) {
  // The list starts as a copy of the preloaded pages, and the textures of this draw list are added
  // to it. A page used by several batches appears several times.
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
    std::span<const Vertex> vertices = batch.vertices;
    if (software_) {
      // The buffer is refilled for each batch but keeps its memory. SDL copies the vertices during
      // the call, so the next batch may overwrite them.
      softwareVertices_.clear();
      for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        AddForSoftware(vertices.subspan(first).first<4>(), softwareVertices_);
      }
      vertices = softwareVertices_;
    }
    const int quads = static_cast<int>(vertices.size() / 4);
    // The indices are the same for every batch, so the list just grows to the largest one seen.
    // Quad 1 adds 4, 5, 6, 4, 6, 7: two triangles that share the diagonal from corner 0 to corner
    // 2.
    for (int quad = static_cast<int>(quadIndices_.size() / 6); quad < quads; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(quad * 4 + corner);
    }
    const Rect& clip = batch.state.clip;
    const Vec2Int corner{RoundToInt(clip.min.x), RoundToInt(clip.min.y)};
    // Both edges are rounded and then subtracted, so clips that touch still touch in pixels. From
    // 10.4 to 20.6 the clip starts at 10 and is 11 wide.
    const SDL_Rect scissor{corner.x, corner.y, RoundToInt(clip.max.x) - corner.x, RoundToInt(clip.max.y) - corner.y};
    if (SDL_RectEmpty(&scissor)) continue;
    SDL_Texture* texture = textures_->Get(*batch.state.texture);
    // The blend mode is a property of the texture, and batches with the same page may differ in
    // it, so it is set each time.
    SDL_SetTextureBlendMode(texture, batch.state.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()), quads * 4,
                       quadIndices_.data(), quads * 6);
  }
}

void Graphics::Present() {
  SDL_RenderPresent(renderer_);
  // Taking pages in after the picture is shown keeps that work from delaying it.
  for (const Texture* page : Preload::Pages()) {
    if (textures_->Request(*page)) textures_->Get(*page);
  }
}

void Graphics::Finish() {
  const SDL_Rect onePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading back a pixel forces the queued drawing to be carried out first; its value does not
  // matter.
  SDL_RenderReadPixels(renderer_, &onePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

bool Graphics::SavePng(const std::string& file) {
  const Vec2Int size = OutputSize();
  // The format has no alpha, so the picture is saved opaque. If the surface, the reading or the
  // writing fails, the result is false.
  const Surface image(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  return image && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) == 0 &&
         IMG_SavePNG(image.get(), file.c_str()) == 0;
}
