// The base of every character on the map: its look, its place (the depth equals y) and its walking. It lives until its
// owner destroys it.
#pragma once

#include <vector>

#include "characters/character_types.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class CharacterRenderer;
struct Sprite;

class CharacterObject : public SceneComponent {
 public:
  static constexpr float kDefaultMoveSpeed = 5;

  int LookID() const { return lookID; }
  virtual void SetLookID(int id);

  Vec3 Position() const;
  void SetPosition(Vec2 worldPos);
  // The depth given is ignored.
  void SetPosition(Vec3 worldPos) { SetPosition(Vec2(worldPos)); }

  // Routines that must run on this character, so that stopping its routines stops its walk. A Vec3 converts to their
  // Vec2. They leave the move animation playing: the caller sets the next pose.
  Routine MoveTo(Vec2 dest, MoveType moveType);
  Routine SimpleMove(Vec2 dest);
  Routine PathMove(std::vector<Vec2> path);

  bool IsShowing() const { return isShowing; }
  void ShowAnimation();
  void HideAnimation();
  void SwingAnimation(AnimationDirection direction);
  void IdleAnimation(AnimationDirection direction);
  void IdleAnimationLastDirection();
  void EatAnimation(const Sprite* food);
  void SeatAnimation();
  void SkiAnimation();
  void RideAnimation();
  void SetDirection(Vec2 heading);
  void SetDirection(AnimationDirection direction);

  int lookID = 0;
  // Cells in a world-second.
  float characterMoveSpeed = kDefaultMoveSpeed;
  Ref<CharacterRenderer> charRenderer;
  // False while it is inside a building.
  bool isShowing = true;

 private:
  // Empty when the grid offers no way.
  std::vector<Vec2> FindRoute(Vec2 dest) const;
  float StepThisFrame() const;
};
