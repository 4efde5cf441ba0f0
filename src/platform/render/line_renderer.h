// Lines through world positions.
#pragma once

#include <deque>
#include <vector>

#include "platform/render/renderer.h"

// An open line: the last point is not joined to the first.
class LineRenderer final : public Renderer {
 public:
  void Draw(Painter& painter, const Rect&) override;
  // The points are world positions, so the object's rectangle says nothing about where the line
  // lies.
  Rect Bounds(const Rect&) const override { return kEverywhere; }

  std::vector<Vec3> points;
  float width = 0.05f;
};

// The track that its object leaves behind, fading with age.
class TrailRenderer final : public Renderer {
 public:
  void OnFrame() override;
  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return kEverywhere; }
  // Call this after moving the object at a jump, or a line joins the old place to the new.
  void Clear() { marks_.clear(); }

  float width = 0.1f;
  // How long a mark lasts, and so how long the fade takes.
  float seconds = 2;
  bool emitting = true;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  // Oldest first, so expired marks leave from the front.
  std::deque<Mark> marks_;
};
