/*
 * Sizes the box from its label at each layout pass, then finds the sideways shift that keeps it in
 * the camera's view.
 */
#include "ui/text_box.h"

#include "platform/render/camera.h"
#include "platform/widgets/text.h"

void TextBox::Arrange() {
  constexpr float kMinWidth = 120;
  // The tail stays under the straight part of the body.
  constexpr float kCorner = 44;
  constexpr float kScreenMargin = 8;
  SceneObject& box = Object();
  const Affine parent = box.Parent()->WorldTransform();
  // A parent scaled to nothing, as at the start of a pop, would make the divisions below divide by
  // zero.
  if (!box.IsActiveInHierarchy() || parent.xAxis.x == 0) return;

  box.size = label_->Layout().size + 2.0f * padding_;
  box.size.x = std::max(box.size.x, kMinWidth);
  const Rect view = Camera::main->View();
  const float half = box.size.x / 2;
  const float left = (view.min.x - parent.origin.x) / parent.xAxis.x + kScreenMargin + half;
  const float right = (view.max.x - parent.origin.x) / parent.xAxis.x - kScreenMargin - half;
  // The tail's limit is applied last and wins over the screen's. A box 120 wide can shift by 16 at
  // most, since 60 - 44 = 16.
  box.localPosition.x = Clamp(Clamp(0.0f, left, right), kCorner - half, half - kCorner);
}
