// Components that place widgets. They act at the end of every frame, after whatever the frame changed.
#pragma once

#include "platform/scene/scene_object.h"

class LayoutComponent : public SceneComponent {
 public:
  void OnCreate() override;
  virtual void Arrange() = 0;

  // For the engine. The most recently created go first, so a list is sized before the view that holds it.
  static void ArrangeAll();
};

// Puts the active children in rows from the top, centred, and makes its object as high as they are. With one column it
// is a list. Cells keep their own sizes, and a row is as high as its highest.
class GridLayout final : public LayoutComponent {
 public:
  explicit GridLayout(int columnCount = 1, Vec2 gap = {}, float margin = 0)
      : columns(columnCount), spacing(gap), padding(margin) {}

  void Arrange() override;

  int columns;
  Vec2 spacing;
  // Above the first row and below the last.
  float padding;
};

// Puts the active children side by side, centred on its object. A label without a width takes that of its text.
class RowLayout final : public LayoutComponent {
 public:
  explicit RowLayout(float gap = 0) : spacing(gap) {}

  void Arrange() override;

  float spacing;
};
