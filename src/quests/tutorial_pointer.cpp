/*
 * Places the tutorial's paws and plays their gestures. On creation each paw publishes itself in
 * `instance`, then finds its animator and hides. A call to SetActive sets the position first and
 * then goes through Show, which wakes the object before it plays the state.
 */
#include "quests/tutorial_pointer.h"

#include "platform/tween/animator.h"

void TutorialPointer::OnCreate() {
  animator = Object().GetInChildren<Animator>();
  Hide();
}

void TutorialPointer::Show(bool isSwipeType) {
  const std::string_view gesture = isSwipeType ? "Swipe" : "Point";
  // The guide calls this every frame, and playing the state again each time would hold the gesture
  // at its start.
  if (Object().IsActive() && animator->State() == gesture) return;
  Object().SetActive(true);
  animator->Play(gesture);
}

void TutorialPointer_UI::OnCreate() {
  instance = this;
  TutorialPointer::OnCreate();
}

void TutorialPointer_UI::SetActive(Vec2 anchoredPosition, bool isSwipeType) {
  constexpr float kPawWidth = 110;
  Object().localPosition = ToVec3(anchoredPosition);
  // At the right edge it reaches in from the left, to stay on the screen.
  const bool atTheEdge = anchoredPosition.x + kPawWidth > Object().Parent()->LocalRect().max.x;
  Object().localScale.x = atTheEdge ? -1 : 1;
  Show(isSwipeType);
}

void TutorialPointer_World::OnCreate() {
  instance = this;
  TutorialPointer::OnCreate();
}

// The parent is set first because the offset is measured from it. With a null parent the offset is
// a place in the world.
void TutorialPointer_World::SetActive(SceneObject* parent, Vec2 offset, bool isSwipeType) {
  Object().SetParent(parent);
  Object().localPosition = ToVec3(offset);
  Show(isSwipeType);
}
