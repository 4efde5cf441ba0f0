#include "platform/backend/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/system/assets.h"

namespace {
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The baker leaves room between sprites for this many halvings.
constexpr int kMipLevels = 2;
// Prefers the larger level: at the default zoom the pictures are drawn at five eighths and should stay crisp.
constexpr float kMipBias = -0.7f;

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

void UploadStaleRows(SDL_Texture* native, const Texture& texture) {
  const SDL_Rect rows{0, texture.staleFrom, texture.size.x, texture.staleTo - texture.staleFrom};
  std::vector<Uint32> pixels(static_cast<std::size_t>(rows.w) * rows.h);
  const std::uint8_t* coverage = &texture.coverage[static_cast<std::size_t>(rows.y) * rows.w];
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Uint32{coverage[i]} << 24 | 0xffffff;
  SDL_UpdateTexture(native, &rows, pixels.data(), rows.w * static_cast<int>(sizeof(Uint32)));
  texture.staleFrom = texture.staleTo = 0;
}
}  // namespace

Graphics::Graphics(SDL_Window* window, bool waitForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(fmt::format("Nothing can be drawn here: {}", SDL_GetError()));
}

Graphics::~Graphics() { SDL_DestroyRenderer(renderer_); }

Vec2Int Graphics::OutputSize() const {
  Vec2Int size;
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

// SDL knows nothing of mipmaps, and without them a zoomed-out camp shimmers as it pans.
void Graphics::AddMipmaps(SDL_Texture* texture) {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  if (std::string_view(info.name) != "opengl" || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (generate && set) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  }
  SDL_GL_UnbindTexture(texture);
}

SDL_Texture* Graphics::LoadPage(const Texture& page) {
  const Surface image(IMG_Load(page.file.c_str()), SDL_FreeSurface);
  SDL_Texture* native = image ? SDL_CreateTextureFromSurface(renderer_, image.get()) : nullptr;
  if (!native) throw AssetError(fmt::format("{} cannot be loaded: {}", page.file, SDL_GetError()));
  AddMipmaps(native);
  return native;
}

SDL_Texture* Graphics::TextureFor(const Texture& texture) {
  SDL_Texture*& native = textures_[&texture];
  if (!native && !texture.file.empty()) native = LoadPage(texture);
  if (!native) {
    native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.size.x,
                               texture.size.y);
    texture.staleFrom = 0;
    texture.staleTo = texture.size.y;
  }
  if (texture.staleTo > texture.staleFrom) UploadStaleRows(native, texture);
  return native;
}

void Graphics::ForgetTextures() {
  for (const auto& entry : textures_) SDL_DestroyTexture(entry.second);
  textures_.clear();
}

void Graphics::Draw(const DrawList& list) {
  const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(channel * 255)); };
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
    SDL_Texture* texture = TextureFor(*batch.state.texture);
    SDL_SetTextureBlendMode(texture, batch.state.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), quads * 4,
                       quadIndices_.data(), quads * 6);
  }
}

void Graphics::Present() { SDL_RenderPresent(renderer_); }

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
