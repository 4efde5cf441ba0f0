// The root of a screenful of widgets, measured in canvas units. It is a child of the camera, so widgets and world
// objects share positions and can be sorted over one another. Its contents are drawn in hierarchy order.
#pragma once

#include "platform/render/draw_modifiers.h"

class Canvas final : public SortingGroup {
 public:
  enum class ScaleMode { Expand, MatchWidthOrHeight };

  static constexpr Vec2 kReferenceSize{720, 1280};
  // The scale at which widgets placed on the map look as they do on the canvas at the default zoom.
  static constexpr float kWorldScale = 1.0f / 40;

  explicit Canvas(Sorting place) : SortingGroup(place, Inside::ByHierarchy) { overrideSorting = true; }

  void OnCreate() override { Fit(); }
  // Covers the screen again, after a change of the fields below.
  void Fit();

  // The canvas that fills this screen in the Expand mode.
  static float PixelsPerUnit();

  Vec2 referenceResolution = kReferenceSize;
  ScaleMode scaleMode = ScaleMode::Expand;
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
};
