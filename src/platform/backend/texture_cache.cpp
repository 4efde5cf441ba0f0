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
// The baker leaves room between sprites for two halvings. One is enough: the camera never zooms out to a quarter of
// the pictures' size, unless the window is very small.
constexpr int kMipLevels = 1;
// A level is used down to half its size, which is as far as linear filtering goes without shimmering.
constexpr float kMipBias = -0.5f;
constexpr int kBytesPerPixel = 4;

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

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Left to the first load, this would race between the decoding threads.
  IMG_Init(IMG_INIT_PNG);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "opengl") halvings_ = kMipLevels;
#ifdef __GLIBC__
  // Otherwise the allocator learns to keep blocks the size of a page, and every trip leaves the game larger.
  mallopt(M_MMAP_THRESHOLD, 1 << 21);
#endif
}

bool TextureCache::Request(const Texture& texture) {
  Entry& entry = entries_[&texture];
  if (entry.native || texture.file.empty()) return true;
  if (!entry.decoding.valid()) entry.decoding = std::async(std::launch::async, Decode, texture.file, halvings_);
  return entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TextureCache::Decoded TextureCache::Decode(const std::string& file, int halvings) {
  Decoded decoded{std::shared_ptr<SDL_Surface>(IMG_Load(file.c_str()), SDL_FreeSurface), {}};
  if (decoded.image && decoded.image->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.image.reset(SDL_ConvertSurfaceFormat(decoded.image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  if (!decoded.image) throw AssetError(fmt::format("{} cannot be loaded: {}", file, SDL_GetError()));
  const SDL_Surface& image = *decoded.image;
  decoded.halvings =
      Halvings({{image.w, image.h}, image.pitch, static_cast<const std::uint8_t*>(image.pixels)}, halvings);
  return decoded;
}

// SDL knows nothing of mipmaps, and without them a zoomed-out camp shimmers as it pans. Made on the decoding thread,
// they cost the frame that first shows the page nothing.
bool TextureCache::UploadWithMipmaps(SDL_Texture* texture, const Decoded& decoded) {
  const auto allot = GlFunction<void(GLenum, GLsizei, GLenum, GLsizei, GLsizei)>("glTexStorage2D");
  const auto fill =
      GlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("glTexSubImage2D");
  const auto setFloat = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  const auto setInt = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
  const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
  if (!allot || !fill || !setFloat || !setInt || !store || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
    return false;
  }
  const SDL_Surface& surface = *decoded.image;
  const auto levels = static_cast<GLsizei>(decoded.halvings.size() + 1);
  // This takes the place of the single level that SDL made room for, with room for exactly these levels.
  allot(GL_TEXTURE_2D, levels, GL_RGBA8, surface.w, surface.h);
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
  const auto upload = [&fill, &store](int level, const PixelRows& rows) {
    store(GL_UNPACK_ROW_LENGTH, rows.pitch / kBytesPerPixel);
    fill(GL_TEXTURE_2D, level, 0, 0, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.rgba);
  };
  store(GL_UNPACK_ALIGNMENT, kBytesPerPixel);
  upload(0, {{surface.w, surface.h}, surface.pitch, static_cast<const std::uint8_t*>(surface.pixels)});
  for (std::size_t level = 0; level < decoded.halvings.size(); ++level) {
    upload(static_cast<int>(level + 1), decoded.halvings[level].Rows());
  }
  store(GL_UNPACK_ROW_LENGTH, 0);
  SDL_GL_UnbindTexture(texture);
  return true;
}

SDL_Texture* TextureCache::Upload(const Texture& page, const Decoded& decoded) {
  const SDL_Surface& image = *decoded.image;
  SDL_Texture* native =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.w, image.h);
  if (!native || !((!decoded.halvings.empty() && UploadWithMipmaps(native, decoded)) ||
                   SDL_UpdateTexture(native, nullptr, image.pixels, image.pitch) == 0)) {
    throw AssetError(fmt::format("{} cannot be drawn: {}", page.file, SDL_GetError()));
  }
  return native;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Request(texture);
  auto& [decoding, native] = entries_[&texture];
  if (decoding.valid()) native = Upload(texture, decoding.get());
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
