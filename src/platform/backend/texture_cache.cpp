#include "platform/backend/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/backend/gl_textures.h"
#include "platform/system/assets.h"

namespace {
// The baker leaves room between the sprites of a mipmapped page for one halving. More are not needed: the camera never
// zooms out to a quarter of the pictures' size, unless the window is very small.
constexpr int kMipLevels = 1;

PixelRows RowsOf(const SDL_Surface& image) {
  return {{image.w, image.h}, image.pitch, static_cast<const std::uint8_t*>(image.pixels)};
}

void UploadStaleRows(SDL_Texture* native, const Texture& texture) {
  const SDL_Rect rows{0, texture.staleFrom, texture.size.x, texture.staleTo - texture.staleFrom};
  std::vector<Uint32> pixels(static_cast<std::size_t>(rows.w) * rows.h);
  const std::uint8_t* coverage = &texture.coverage[static_cast<std::size_t>(rows.y) * rows.w];
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Uint32{coverage[i]} << 24 | 0xffffff;
  SDL_UpdateTexture(native, &rows, pixels.data(), rows.w * static_cast<int>(sizeof(Uint32)));
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Left to the first load, this would race between the decoding threads.
  IMG_Init(IMG_INIT_PNG);
  gl_ = GlTextures::For(renderer_);
#ifdef __GLIBC__
  // Otherwise the allocator learns to keep blocks the size of a page, and every trip leaves the game larger.
  mallopt(M_MMAP_THRESHOLD, 1 << 21);
#endif
}

bool TextureCache::Request(const Texture& texture) {
  Entry& entry = entries_[&texture];
  if (entry.native || texture.file.empty()) return true;
  if (!entry.decoding.valid()) {
    entry.decoding = std::async(std::launch::async, Decode, texture.file, gl_ && texture.mipmapped ? kMipLevels : 0);
  }
  return entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TextureCache::Decoded TextureCache::Decode(const std::string& file, int halvings) {
  Decoded decoded{std::shared_ptr<SDL_Surface>(IMG_Load(file.c_str()), SDL_FreeSurface), {}};
  if (decoded.image && decoded.image->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.image.reset(SDL_ConvertSurfaceFormat(decoded.image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  if (!decoded.image) throw AssetError(fmt::format("{} cannot be loaded: {}", file, SDL_GetError()));
  decoded.halvings = Halvings(RowsOf(*decoded.image), halvings);
  return decoded;
}

SDL_Texture* TextureCache::Upload(const Texture& page, const Decoded& decoded) {
  const SDL_Surface& image = *decoded.image;
  SDL_Texture* native =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.w, image.h);
  // SDL knows nothing of mipmaps, and without them a zoomed-out camp shimmers as it pans. Made on the decoding
  // thread, they cost the frame that first shows the page nothing.
  if (!native || !((!decoded.halvings.empty() && gl_->UploadWithMipmaps(native, RowsOf(image), decoded.halvings)) ||
                   SDL_UpdateTexture(native, nullptr, image.pixels, image.pitch) == 0)) {
    throw AssetError(fmt::format("{} cannot be drawn: {}", page.file, SDL_GetError()));
  }
  return native;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Request(texture);
  auto& [decoding, native, coverageOnly] = entries_[&texture];
  if (decoding.valid()) native = Upload(texture, decoding.get());
  if (!native) {
    native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.size.x,
                               texture.size.y);
    // A quarter of the memory, on GL.
    coverageOnly = gl_ && gl_->MakeCoverage(native, texture.size);
    texture.staleFrom = 0;
    texture.staleTo = texture.size.y;
  }
  if (texture.staleTo > texture.staleFrom) {
    const int rows = texture.staleTo - texture.staleFrom;
    if (!coverageOnly ||
        !gl_->UploadCoverage(native, texture.size, texture.staleFrom, rows,
                             &texture.coverage[static_cast<std::size_t>(texture.staleFrom) * texture.size.x])) {
      UploadStaleRows(native, texture);
    }
    texture.staleFrom = texture.staleTo = 0;
  }
  return native;
}

void TextureCache::KeepOnly(std::span<const Texture* const> kept) {
  std::erase_if(entries_, [kept](const auto& entry) {
    if (std::ranges::count(kept, entry.first) > 0) return false;
    if (entry.second.native) SDL_DestroyTexture(entry.second.native);
    return true;
  });
}
