// Draws draw lists into one window. Atlas pages are loaded when first drawn and kept until they are forgotten.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class Graphics {
 public:
  Graphics(SDL_Window* window, bool waitForDisplay);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Vec2Int OutputSize() const;
  void Draw(const DrawList& list);
  void Present();
  // These two come between Draw and Present. Finish waits until the picture is complete.
  void Finish();
  [[nodiscard]] bool SavePng(const std::string& file);
  void ForgetTextures();

 private:
  SDL_Texture* TextureFor(const Texture& texture);
  SDL_Texture* LoadPage(const Texture& page);
  void AddMipmaps(SDL_Texture* texture);

  SDL_Renderer* renderer_ = nullptr;
  std::map<const Texture*, SDL_Texture*> textures_;
  std::vector<int> quadIndices_;
};
