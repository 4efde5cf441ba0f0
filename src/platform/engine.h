// One launch of the game: it opens the save, owns the scene and runs the frames. Only one exists at a time. Destroying
// it without Quit is like a kill: nothing more is written.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"

class Graphics;

class Engine {
 public:
  // Throws SaveError when the save cannot be used. The scene starts empty; ask SceneLoader for the first one.
  explicit Engine(LaunchOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of 1/60 s.
  void Step();
  const DrawList& BuildDrawList();
  void Draw(Graphics& graphics, const DrawList& list);
  void SetInBackground(bool inBackground);
  void Quit();

 private:
  void RunFixedSteps();

  Scene scene_;
  DrawOrder order_;
  DrawList list_;
  double fixedTime_ = 0;
  bool inBackground_ = false;
  bool sceneChangedSinceDraw_ = false;
};
