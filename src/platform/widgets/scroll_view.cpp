/*
 * Scrolls by changing the content's local y, where 0 shows the top and Overflow() the bottom.
 * Pointer and wheel calls only collect movement and speed, and OnFrame applies them. Arrange then
 * clamps the offset, reports a change and places the thumb, so OnFrame itself may overshoot the
 * ends.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/render/camera.h"
#include "platform/system/time.h"

namespace {
constexpr float kSpeedKeptPerFrame = 0.94f;
constexpr float kSlowestGlide = 10;
constexpr float kWheelSpeed = 420;
constexpr float kShortestThumb = 48;
}  // namespace

float ScrollView::UnitsPerWorldUnit() const { return Object().WorldTransform().Inverse().yAxis.y; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float worldStep = event.WorldPosition().y - Camera::main->ScreenToWorld(event.position - event.delta).y;
  draggedThisFrame_ += worldStep * UnitsPerWorldUnit();
}

void ScrollView::OnWheel(float notches) { velocity_ -= notches * kWheelSpeed; }

void ScrollView::OnFrame() {
  // Several drag events in one frame add up, and the exchange makes sure that their sum is applied
  // once.
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (dragging_) {
    // Smooths the speed: from rest, a frame dragged at 1000 gives 300. Holding still before
    // letting go makes it fade, so the content does not fly off.
    velocity_ = Lerp(velocity_, dragged / Time::kRealDelta, 0.3f);
  } else {
    velocity_ = std::abs(velocity_) < kSlowestGlide ? 0 : velocity_ * kSpeedKeptPerFrame;
  }
  content->localPosition.y += dragging_ ? dragged : dragged + velocity_ * Time::kRealDelta;
}

void ScrollView::Arrange() {
  float& offset = content->localPosition.y;
  const float overflow = Overflow();
  offset = Clamp(offset, 0.0f, overflow);
  if (std::exchange(reportedOffset_, offset) != offset && onScrolled) onScrolled();
  if (!thumb) return;
  thumb->SetActive(overflow > 0);
  if (overflow <= 0) return;
  const float height = Object().RectSize().y;
  // A view 400 high on content 1600 high gets a thumb of 100, which travels from 150 at the top to
  // -150 at the bottom.
  thumb->size.y = std::max(kShortestThumb, height * height / (height + overflow));
  thumb->localPosition.y = (height - thumb->size.y) * (0.5f - offset / overflow);
}

void ScrollView::ScrollToTop() { content->localPosition.y = velocity_ = 0; }

void ScrollView::ShowOnly(SceneObject& page) {
  content->SetActive(false);
  content = &page;
  content->SetActive(true);
  ScrollToTop();
}

void ScrollView::Reveal(const SceneObject& cell) {
  const Rect view = Object().WorldRect();
  const Rect wanted = cell.WorldRect();
  // A cell that sticks out 30 below the view moves the content up by 30; one that sticks out above
  // moves it down.
  const float step = std::max(0.0f, view.min.y - wanted.min.y) - std::max(0.0f, wanted.max.y - view.max.y);
  content->localPosition.y += step * UnitsPerWorldUnit();
  velocity_ = 0;
  Arrange();
}
