// A group of widgets that buttons bring into view and send back. It lives as long as its object.
#pragma once

#include "platform/scene/scene_object.h"

class HidablePanel final : public SceneComponent {
 public:
  // Kept relative to the parent, since a canvas moves through the world with the camera.
  void OnCreate() override { originPos = Object().localPosition; }
  void Show() { Object().localPosition = {0, 0, originPos.z}; }
  void Hide() { Object().localPosition = originPos; }

 private:
  Vec3 originPos{};
};
