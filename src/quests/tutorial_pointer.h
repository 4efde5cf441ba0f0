// The tutorial's two pointing paws, one on the screen and one on the map. Both start hidden and end with the tutorial.
// Their animators have the states "Point" and "Swipe".
#pragma once

#include "platform/scene/scene_object.h"

class Animator;

class TutorialPointer : public SceneComponent {
 public:
  void OnCreate() override;
  void Hide() { Object().SetActive(false); }

 protected:
  // A paw that is already making that gesture goes on with it.
  void Show(bool isSwipeType);

 private:
  Ref<Animator> animator;
};

class TutorialPointer_UI final : public TutorialPointer {
 public:
  static inline Ref<TutorialPointer_UI> instance;

  void OnCreate() override;
  void SetActive(Vec2 anchoredPosition, bool isSwipeType = false);
};

class TutorialPointer_World final : public TutorialPointer {
 public:
  static inline Ref<TutorialPointer_World> instance;

  void OnCreate() override;
  void SetActive(Vec2 worldPosition, bool isSwipeType) { SetActive(nullptr, worldPosition, isSwipeType); }
  void SetActive(SceneObject* parent, Vec2 offset, bool isSwipeType);
};
