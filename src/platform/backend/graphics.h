// Draws draw lists into one window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

class TextureCache;
struct SDL_Renderer;
struct SDL_Window;

class Graphics {
 public:
  Graphics(SDL_Window* window, bool waitForDisplay);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Vec2Int OutputSize() const;
  void Draw(const DrawList& list);
  // Also takes in the preloaded pages that have been decoded meanwhile.
  void Present();
  // These two come between Draw and Present. Finish waits until the picture is complete.
  void Finish();
  [[nodiscard]] bool SavePng(const std::string& file);
  // Pages that the scene has asked to preload are kept too.
  void ForgetTexturesNotIn(const DrawList& list);

 private:
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::vector<int> quadIndices_;
  // The software renderer needs some quads cut up; they are put together here.
  bool software_ = false;
  std::vector<Vertex> softwareVertices_;
};
