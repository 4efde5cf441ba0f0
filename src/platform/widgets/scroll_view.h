// A window on a taller widget, moved by dragging or the wheel, with inertia. Its object also needs a ClipRect and a
// HitArea. The content hangs from the top: anchor and pivot (0.5, 1).
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/widgets/layout.h"

class ScrollView final : public LayoutComponent, public DragHandler, public WheelHandler {
 public:
  void OnFrame() override;
  void Arrange() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;

  void ScrollToTop();
  // For a view with several pages: hides the present content and shows that one from its top.
  void ShowOnly(SceneObject& page);
  // Scrolls no further than it must.
  void Reveal(const SceneObject& cell);

  // After every frame in which the content has moved.
  ActionCallback onScrolled;
  Ref<SceneObject> content;
  // Shows which part is in view, and hides when all of it is. A child of this object.
  Ref<SceneObject> thumb;

 private:
  float Overflow() const { return std::max(0.0f, content->RectSize().y - Object().RectSize().y); }
  float UnitsPerWorldUnit() const;

  bool dragging_ = false;
  float draggedThisFrame_ = 0;
  float velocity_ = 0;
  float reportedOffset_ = 0;
};
