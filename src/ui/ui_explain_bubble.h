// The one tooltip of the panels. It lives as long as the scene.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class Text;

class UI_ExplainBubble final : public SceneComponent {
 public:
  static inline Ref<UI_ExplainBubble> instance;

  void OnCreate() override { instance = this; }

  // Points at that world position, usually the centre of a cell.
  void Show(Vec2 pos, std::string msg);
  void Hide();
  void HideAnimation() { Hide(); }
  bool IsShowing() const { return isShowing; }

  Ref<Text> txt_Explain;

 private:
  bool isShowing = false;
};
