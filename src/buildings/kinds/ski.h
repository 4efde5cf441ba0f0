// What carries one guest down the slope: a pair of skis or a snow tube. It belongs to the resort and is unseen between
// rides.
#pragma once

#include <vector>

#include "platform/scene/scene_component.h"

class B_SkiResort;
class Guest;
class TrailRenderer;

enum class SkiType { Ski, Ride };

class Ski final : public SceneComponent {
 public:
  bool IsEmpty() const { return isEmpty; }
  // From here on it is someone's, although that guest still has to walk to the top.
  void Reserve() { isEmpty = false; }
  void Release() { isEmpty = true; }
  void Ride(Guest* guest);

  SkiType skiType = SkiType::Ski;
  Ref<B_SkiResort> master;
  // Shown during a ride. The trails are not part of it, so that they can fade afterwards.
  Ref<SceneObject> look;
  Ref<SceneObject> seatPos;
  std::vector<Ref<TrailRenderer>> trails;

 private:
  void SetRiding(bool riding);
  Routine RideAnimation();
  Routine MoveDown();

  Ref<Guest> ridingGuest;
  bool isEmpty = true;
};
