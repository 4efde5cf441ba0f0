// The game's window, or one that no display shows. It feeds what the player does to Input and Screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/graphics.h"

union SDL_Event;

class Window {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // Without a size it is the tallest portrait window that suits the display.
  Window(Kind kind, const std::string& title, std::optional<Vec2Int> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what has happened since the last call. In the background it first sleeps until something does.
  void PumpEvents();
  bool IsClosed() const { return closed_; }
  bool IsInBackground() const { return inBackground_; }
  Graphics& GetGraphics() { return *graphics_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowTheGame();
  Vec2 MousePoint(int x, int y) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Graphics> graphics_;
  bool closed_ = false;
  bool inBackground_ = false;
};
