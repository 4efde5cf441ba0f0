/*
 * Draws polylines in world space. LineRenderer joins the points it is given, while TrailRenderer
 * lays marks as its object moves, drops the old ones each frame and draws the rest fainter with
 * age.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/system/time.h"

void LineRenderer::Draw(Painter& painter, const Rect&) {
  painter.UseWorldSpace();
  // Starts at 1 to pair each point with the one before, so fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) painter.DrawLine(points[i - 1], points[i], width, color);
}

void TrailRenderer::OnFrame() {
  constexpr float kSpacing = 0.15f;
  while (!marks_.empty() && Time::Now() - marks_.front().time > seconds) marks_.pop_front();
  const Vec2 position = Object().Position();
  // Measured from the last mark, not the last frame, so slow movement still leaves marks. Old
  // marks expire even while `emitting` is off.
  if (emitting && (marks_.empty() || glm::distance(marks_.back().position, position) >= kSpacing)) {
    marks_.push_back({position, Time::Now()});
  }
}

void TrailRenderer::Draw(Painter& painter, const Rect&) {
  painter.UseWorldSpace();
  for (std::size_t i = 1; i < marks_.size(); ++i) {
    // With `seconds` at 2, a mark 0.5 s old keeps 0.75 of the alpha. Each piece takes the age of
    // its newer end.
    const float freshness = 1 - static_cast<float>(Time::Now() - marks_[i].time) / seconds;
    painter.DrawLine(marks_[i - 1].position, marks_[i].position, width, color.WithAlpha(color.a * freshness));
  }
}
