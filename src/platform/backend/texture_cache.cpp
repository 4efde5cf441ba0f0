#include "platform/backend/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/system/assets.h"

namespace {
// The baker leaves room between sprites for this many halvings.
constexpr int kMipLevels = 2;
// A level is used down to half its size, which is as far as linear filtering goes without shimmering.
constexpr float kMipBias = -0.5f;

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

std::shared_ptr<SDL_Surface> Decode(const std::string& file) {
  std::shared_ptr<SDL_Surface> image(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!image) throw AssetError(fmt::format("{} cannot be loaded: {}", file, SDL_GetError()));
  return image;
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

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Left to the first load, this would race between the decoding threads.
  IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
  // Otherwise the allocator learns to keep blocks the size of a page, and every trip leaves the game larger.
  mallopt(M_MMAP_THRESHOLD, 1 << 21);
#endif
}

bool TextureCache::Request(const Texture& texture) {
  Entry& entry = entries_[&texture];
  if (entry.native || texture.file.empty()) return true;
  if (!entry.decoding.valid()) entry.decoding = std::async(std::launch::async, Decode, texture.file);
  return entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// SDL knows nothing of mipmaps, and without them a zoomed-out camp shimmers as it pans.
void TextureCache::AddMipmaps(SDL_Texture* texture) {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  if (std::string_view(info.name) != "opengl" || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (generate && set) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  SDL_GL_UnbindTexture(texture);
}

SDL_Texture* TextureCache::Upload(const Texture& page, const SDL_Surface& image) {
  SDL_Texture* native = SDL_CreateTexture(renderer_, image.format->format, SDL_TEXTUREACCESS_STATIC, image.w, image.h);
  if (!native || SDL_UpdateTexture(native, nullptr, image.pixels, image.pitch) != 0) {
    throw AssetError(fmt::format("{} cannot be drawn: {}", page.file, SDL_GetError()));
  }
  AddMipmaps(native);
  return native;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Request(texture);
  auto& [decoding, native] = entries_[&texture];
  if (decoding.valid()) native = Upload(texture, *decoding.get());
  if (!native) {
    native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.size.x,
                               texture.size.y);
    texture.staleFrom = 0;
    texture.staleTo = texture.size.y;
  }
  if (texture.staleTo > texture.staleFrom) UploadStaleRows(native, texture);
  return native;
}

void TextureCache::KeepOnly(std::span<const Texture* const> kept) {
  std::erase_if(entries_, [kept](const auto& entry) {
    if (std::ranges::count(kept, entry.first) > 0) return false;
    if (entry.second.native) SDL_DestroyTexture(entry.second.native);
    return true;
  });
}
