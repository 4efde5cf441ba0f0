// What a component implements to be touched. A touch goes to the frontmost renderer that blocks the pointer, and from
// there to the nearest handler of each kind on its object or above it.
#pragma once

#include "platform/system/math.h"

struct PointerEvent {
  // Screen pixels, y up.
  Vec2 position;
  // Since the last drag step; the first step covers the whole way from the press.
  Vec2 delta = {};

  Vec2 WorldPosition() const;
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // The press is over, with or without a click.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the release is on this handler and no other has taken the press as a drag. A handler that
  // takes the drag itself gets its click wherever the release is.
  virtual void OnPointerClick(const PointerEvent&) {}
  // A pinch made with the wheel has ended; no release follows it.
  virtual void OnWheelPinchEnd() {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Where there is none under the mouse, the wheel is a pinch.
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};
