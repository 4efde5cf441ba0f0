// The root of a look ("Character/7"): it turns a facing and a pose into sprites and animation. It lives until the
// character changes its look or goes. Its origin is between the feet and it is about two units tall. Under a canvas it
// needs only a scale, which turning keeps.
#pragma once

#include <array>
#include <vector>

#include "characters/character_types.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class Animator;
class FishingEffect;
class ParticleEmitter;
class SpriteRenderer;
struct Sprite;

class CharacterRenderer final : public SceneComponent {
 public:
  // Where a part is joined on and how deep it lies, for the front, side and back views.
  struct Joint {
    Ref<SceneObject> part;
    std::array<Vec3, 3> positions;
  };

  void OnCreate() override { Assemble(); }
  void OnFrame() override;
  void OnRemove() override { EndFishing(); }

  // Finds the parts and dresses them. The template calls it too, so a look can be posed inside another template.
  void Assemble();
  void SetDirection(AnimationDirection direction);
  // With the normal face the look blinks and pulls the face that suits its pose.
  void SetFace(int face);
  void SetTired(bool tired) { tired_ = tired; }
  void Show();
  void Hide();

  void Idle() { SetPose(AnimationStateType::Idle); }
  void Swing();
  void Seat() { SetPose(AnimationStateType::Seat); }
  // On its back with the head to the left, turned about a point 45 pixels above the origin.
  void Lie() { SetPose(AnimationStateType::Lie); }
  void Spa() { SetPose(AnimationStateType::Spa); }
  // The head stays where it is on a standing look, its chin 47 pixels above the origin.
  void OnlyHead() { SetPose(AnimationStateType::OnlyHead); }
  void Ski() { SetPose(AnimationStateType::Ski); }
  void Move(MoveType type);
  void Run();
  void Eat(const Sprite* food);
  void Fishing(Vec3 water);
  void EndFishing();
  void ChangeState(AnimationStateType state);

  void ScarfSetActive(bool on);
  void SetToolSprite(const Sprite* tool);
  void SetSilhouette();
  // The place in `spriteRenderers` of a CharacterPartSlot.
  int GetIndex(int slot) const { return extraIndex >= 0 && slot >= extraIndex ? slot + 1 : slot; }

  Ref<Animator> animator;
  // By slot, with the shadow last.
  std::vector<Ref<SpriteRenderer>> preSpriteRenderers;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  Ref<ParticleEmitter> dustParticle;
  bool scarfActive = false;
  // Optional: shows the scarf a second time, over a head that would cover it.
  Ref<SpriteRenderer> bear;
  std::vector<const Sprite*> frontSet;
  std::vector<const Sprite*> sideSet;
  std::vector<const Sprite*> backSet;
  // Optional: a part that only this look has, with its sprite and depth for each view.
  Ref<SpriteRenderer> extra;
  std::array<const Sprite*, 3> extraSet{};
  std::array<float, 3> extraZ{};
  // Holds the parts. The side view is drawn facing right, so this mirrors it to face left.
  Ref<SceneObject> view;
  std::vector<Joint> joints;

  int currentLayer = 0;
  AnimationStateType currentState = AnimationStateType::Idle;
  int currentFace = CharacterFace::kNormal;
  AnimationDirection currentDirection = AnimationDirection::Front;
  Ref<FishingEffect> fishingEffect;
  RoutineHandle fishingRoutine;
  int extraIndex = -1;

 private:
  SpriteRenderer& Part(int slot) const { return *spriteRenderers[GetIndex(slot)]; }
  void SetPose(AnimationStateType pose);
  void SetMirrored(bool mirrored);
  void OrientView();
  void PlaceJoints();
  void DressParts();
  int Expression() const;
  void ShowFace(int face);
  Routine EatRoutine();
  Routine FishingLineRoutine(Vec3 water);

  RoutineHandle eating_;
  double nextBlink_ = 0;
  int shownFace_ = -1;
  bool tired_ = false;
};
