// The textures of one renderer. Atlas pages are decoded on threads of their own and kept until they are let go.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>

#include "platform/backend/gl_textures.h"
#include "platform/render/sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache() { KeepOnly({}); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Starts decoding the page unless that is done or under way. True when Get would not have to wait.
  bool Request(const Texture& texture);
  // Throws AssetError for a page that cannot be read.
  SDL_Texture* Get(const Texture& texture);
  void KeepOnly(std::span<const Texture* const> kept);

 private:
  struct Decoded {
    std::shared_ptr<SDL_Surface> image;
    std::vector<Picture> halvings;
  };
  struct Entry {
    std::future<Decoded> decoding;
    SDL_Texture* native = nullptr;
    // One byte a pixel in the graphics card.
    bool coverageOnly = false;
  };

  static Decoded Decode(const std::string& file, int halvings);
  SDL_Texture* Upload(const Texture& page, const Decoded& decoded);

  SDL_Renderer* renderer_;
  // Only the GL renderer can be given mipmaps and single channels.
  std::unique_ptr<GlTextures> gl_;
  std::map<const Texture*, Entry> entries_;
};
