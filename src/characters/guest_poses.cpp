// How buildings seat and pose a guest.
#include "characters/character_renderer.h"
#include "characters/guest.h"
#include "platform/scene/scene_object.h"

void Guest::TakeSeat(SceneObject& seat) {
  // The seat becomes the parent, and a zero local position puts the guest exactly on the seat's
  // origin.
  Object().SetParent(&seat);
  Object().localPosition = {0, 0, 0};
}

void Guest::LeaveSeat() {
  // A guest without a seat is left as it is, pose included, so a second call does no harm.
  if (!Object().Parent()) return;
  // The position is read while the seat is still the parent and set again after it, so the guest
  // stays where the seat had brought it.
  const Vec3 position = Position();
  Object().SetParent(nullptr);
  SetPosition(position);
  IdleAnimation(AnimationDirection::Front);
}

void Guest::Relax(AnimationDirection direction, void (CharacterRenderer::*pose)()) {
  SetDirection(direction);
  (*charRenderer.*pose)();
  charRenderer->SetFace(CharacterFace::kHappy);
}

void Guest::HammockAnimation() { Relax(AnimationDirection::Left, &CharacterRenderer::Lie); }
void Guest::BedAnimation() { Relax(AnimationDirection::Right, &CharacterRenderer::Lie); }
void Guest::SpaAnimation() { Relax(AnimationDirection::Front, &CharacterRenderer::Spa); }
// Unlike the other poses, this one keeps the way the guest already faces.
void Guest::SeeSawAnimation() { Relax(charRenderer->currentDirection, &CharacterRenderer::Seat); }
void Guest::CatTowerAnimation() { Relax(AnimationDirection::Front, &CharacterRenderer::OnlyHead); }

void Guest::EndRide() {
  LeaveSeat();
  serviceBuilding = nullptr;
  serviceWaiting = false;
}
