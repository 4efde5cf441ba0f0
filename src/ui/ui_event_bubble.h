// A bobbing bubble over a world object. It runs its callback at the first tap and destroys itself a second later. In
// its rest form it takes no taps: it fills up and shrinks away.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"
#include "ui/bubble_event.h"

class Image;
struct Sprite;

class UI_EventBubble final : public SceneComponent, public ClickHandler {
 public:
  // The sorting order of a bubble of priority 0.
  static constexpr int kLowestOrder = -9;

  void Init(BubbleEvent onTap, const Sprite* icon);
  // The rest form, for that many world-seconds.
  void Init(const Sprite* icon, float time);
  void SetSpriteScale(float value);
  // A higher priority is drawn in front of other bubbles.
  void SetPriority(int priority);
  void HideAndDestroy();
  // Without the sound.
  void ForceHideAndDestroy();
  void OnPointerClick(const PointerEvent&) override;
  // True once it has been tapped or told to go.
  bool IsClosing() const { return closing_; }

  Ref<Image> iconRenderer;
  Ref<Image> restResultImage;
  Ref<Image> restResultGaugeImage;

 private:
  void PopIn();
  Routine BobRoutine();
  Routine RestRoutine(float time);

  bool preventDouble = false;
  BubbleEvent eventFunction;
  bool closing_ = false;
  RoutineHandle bobbing_;
};
