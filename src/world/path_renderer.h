// Shows the last path found while the debug grid is on. One for each game scene.
#pragma once

#include <span>

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class LineRenderer;

class PathRenderer final : public SceneComponent {
 public:
  static inline Ref<PathRenderer> instance;

  void OnCreate() override;
  void RenderPath(std::span<const Vec2> path);
  void RenderPath(std::span<const Vec2> path, Vec2 finalDest);

  Ref<LineRenderer> lineRenderer;
};
