// Finds what a finger lands on and turns its press, moves and release into the calls of pointer_handlers.h.
#pragma once

#include <span>
#include <vector>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"

class PointerRouter {
 public:
  struct Hit {
    SceneObject* object = nullptr;
    bool interactable = false;
  };

  static Hit HitTest(Vec2 screenPoint);
  // The same for several points, at the cost of one look over the scene.
  static std::vector<Hit> HitTest(std::span<const Vec2> screenPoints);

  template <class Handler>
  static Handler* HandlerAt(Vec2 screenPoint) {
    const Hit hit = HitTest(screenPoint);
    return hit.interactable ? hit.object->GetInParents<Handler>() : nullptr;
  }

  // False when nothing at that point scrolls.
  static bool Scroll(Vec2 screenPoint, float notches);

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  // The press has become part of a drag or a pinch: only a handler that takes the drag keeps its click.
  void CancelClick();

 private:
  bool ClickerTakesTheDrag() const;

  Ref<ClickHandler> clicker_;
  Ref<DragHandler> dragger_;
  bool dragging_ = false;
  Vec2 last_;
};
