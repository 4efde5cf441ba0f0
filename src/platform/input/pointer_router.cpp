/*
 * Finds the frontmost object under a screen point and turns one finger's press, moves and release
 * into handler calls. Press looks up a click handler and a drag handler at the same point, Move
 * starts the drag once the finger has gone far enough, and Release ends both and resets the
 * router. In between, CancelClick may drop the click handler, so later steps check for it again.
 */
#include "platform/input/pointer_router.h"

#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/widgets/canvas.h"

namespace {
// In canvas units: a finger never holds quite still.
constexpr float kDragThreshold = 10;
}  // namespace

Vec2 PointerEvent::WorldPosition() const { return Camera::main->ScreenToWorld(position); }

PointerRouter::Hit PointerRouter::HitTest(Vec2 screenPoint) { return HitTest(std::span(&screenPoint, 1)).front(); }

std::vector<PointerRouter::Hit> PointerRouter::HitTest(std::span<const Vec2> screenPoints) {
  // Kept between calls so that its buffers and flattened scene are reused; `items` refers into it.
  static DrawOrder order;
  const std::vector<DrawItem>& items = order.Collect(DrawOrder::Purpose::HitTesting);
  std::vector<Hit> hits(screenPoints.size());
  if (items.empty()) return hits;
  for (std::size_t i = 0; i < screenPoints.size(); ++i) {
    const Vec2 point = Camera::main->ScreenToWorld(screenPoints[i]);
    // The list runs back to front, so walking it in reverse meets the frontmost object first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      const Renderer* renderer = item->renderer;
      const DrawContext& context = *item->context;
      if (renderer->blocksPointer && context.blocksPointer && context.clip.Contains(point) &&
          context.transform.Bounds(renderer->Bounds(context.rect)).Contains(point)) {
        // A locked object ends the search too: HandlerAt then returns null instead of reaching
        // what lies behind it.
        hits[i] = {&renderer->Object(), context.interactable};
        break;
      }
    }
  }
  return hits;
}

bool PointerRouter::Scroll(Vec2 screenPoint, float notches) {
  WheelHandler* handler = HandlerAt<WheelHandler>(screenPoint);
  if (handler) handler->OnWheel(notches);
  return handler != nullptr;
}

bool PointerRouter::ClickerTakesTheDrag() const {
  // Without the check of `dragger_`, a clicker that is no DragHandler would compare null with null
  // and seem to take the drag.
  return dragger_ && dynamic_cast<DragHandler*>(clicker_.Get()) == dragger_.Get();
}

void PointerRouter::CancelClick() {
  // `clicker_` is emptied before the call, so Release sends it neither a second OnPointerUp nor a
  // click.
  if (clicker_ && !ClickerTakesTheDrag()) std::exchange(clicker_, nullptr)->OnPointerUp({last_});
}

void PointerRouter::Press(Vec2 position) {
  clicker_ = HandlerAt<ClickHandler>(position);
  dragger_ = HandlerAt<DragHandler>(position);
  dragging_ = false;
  last_ = position;
  if (clicker_) clicker_->OnPointerDown({position});
}

void PointerRouter::Move(Vec2 position) {
  if (!dragger_ || position == last_) return;
  if (!dragging_) {
    // `last_` stays at the press point until the threshold is passed, so slow movement adds up. At
    // 2 pixels per unit the finger must travel 20 pixels.
    if (glm::distance(position, last_) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    dragging_ = true;
    CancelClick();
    // Begins at the press point, so the first OnDrag carries the whole way since then: pressed at
    // x 100 and moved to 125, its delta is 25.
    dragger_->OnBeginDrag({last_});
  }
  dragger_->OnDrag({position, position - std::exchange(last_, position)});
}

void PointerRouter::Release(Vec2 position) {
  if (clicker_) {
    // A clicker that is still here during a drag takes that drag itself, so it is clicked wherever
    // the finger lifts. Otherwise the finger must lift over the handler it pressed.
    const bool clicked = dragging_ || HandlerAt<ClickHandler>(position) == clicker_.Get();
    clicker_->OnPointerUp({position});
    if (clicked) clicker_->OnPointerClick({position});
  }
  if (dragging_ && dragger_) dragger_->OnEndDrag({position});
  *this = {};
}
