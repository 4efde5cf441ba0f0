/*
 * Turns a facing, a pose and a face into what is drawn. A facing picks one of three layers, front,
 * side or back, which index the animator's layers, the joints and the sprite sets alike. A pose
 * goes through ChangeState, which ends what the old pose left running. The face is worked out by
 * Expression, on each frame and at each change, and is put on by ShowFace. Assemble has to run
 * first, as it finds the parts that the others use.
 */
#include "characters/character_renderer.h"

#include "characters/fishing_effect.h"
#include "core/resource_loader.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/tween/animator.h"

namespace {
namespace Slot = CharacterPartSlot;

enum Layer : int { kFrontLayer, kSideLayer, kBackLayer };

constexpr float kBearDepth = -0.11f;
constexpr double kBlinkSeconds = 0.14;
// What is held is an item's icon, much larger than a paw; only the rod is drawn for the purpose.
constexpr float kRodScale = 1.25f;
constexpr float kToolScale = 0.52f;
constexpr float kCarriedScale = 0.38f;

int LayerOf(AnimationDirection direction) {
  if (direction == AnimationDirection::Front) return kFrontLayer;
  return direction == AnimationDirection::Back ? kBackLayer : kSideLayer;
}

double NextBlink() { return Time::Now() + Random::Cosmetic().Range(1.8f, 5.5f); }
}  // namespace

void CharacterRenderer::Assemble() {
  // The template and OnCreate may both call this; the second call must not start over.
  if (animator) return;
  animator = Object().GetInChildren<Animator>();
  dustParticle = Object().GetInChildren<ParticleEmitter>();
  dustParticle->Stop();
  spriteRenderers = preSpriteRenderers.empty() ? Object().GetAllInChildren<SpriteRenderer>() : preSpriteRenderers;
  for (std::size_t i = 0; extra && i < spriteRenderers.size(); ++i) {
    // GetIndex steps over this place: with the extra part at 3, slot 2 stays 2 and slot 3 becomes
    // 4.
    if (spriteRenderers[i].Get() == extra.Get()) extraIndex = static_cast<int>(i);
  }
  // So that a crowd does not breathe and blink in step.
  animator->Play(StateName(currentState), Random::Cosmetic().Value());
  nextBlink_ = NextBlink();
  PlaceJoints();
  DressParts();
}

void CharacterRenderer::OnFrame() {
  // With a blink due at 10.00 the eyes stay shut until 10.14, then the next one is drawn 1.8 to
  // 5.5 seconds ahead.
  if (Time::Now() > nextBlink_ + kBlinkSeconds) nextBlink_ = NextBlink();
  if (const int face = Expression(); face != shownFace_) ShowFace(face);
}

void CharacterRenderer::SetDirection(AnimationDirection direction) {
  currentDirection = direction;
  const int layer = LayerOf(direction);
  if (layer != currentLayer) {
    animator->SetLayerWeight(currentLayer, 0);
    currentLayer = layer;
    animator->SetLayerWeight(currentLayer, 1);
    PlaceJoints();
  }
  if (layer == kSideLayer) SetMirrored(direction == AnimationDirection::Right);
  OrientView();
  DressParts();
}

void CharacterRenderer::SetMirrored(bool mirrored) {
  Vec2& scale = Object().localScale;
  // Hide leaves a scale of 0, which counts as 1 here; Show brings the look back this way. The size
  // is read from y because x may be negative.
  const float size = scale.y == 0 ? 1 : scale.y;
  scale = {mirrored ? -size : size, size};
}

void CharacterRenderer::OrientView() {
  // Every bed has its pillow on the left, so a lying look undoes any mirroring.
  const bool flipped = currentState == AnimationStateType::Lie ? Object().localScale.x < 0 : currentLayer == kSideLayer;
  // This sign multiplies with that of the root: in the side view, Right is -1 times -1, as drawn,
  // and Left is 1 times -1, mirrored.
  view->localScale.x = flipped ? -1 : 1;
}

void CharacterRenderer::PlaceJoints() {
  for (const Joint& joint : joints) joint.part->localPosition = joint.positions[currentLayer];
}

void CharacterRenderer::DressParts() {
  const auto& set = *std::array{&frontSet, &sideSet, &backSet}[currentLayer];
  for (int slot = 0; slot < std::ssize(set); ++slot) {
    // These two get their sprites elsewhere, from ShowFace and SetToolSprite.
    if (slot == Slot::kFace || slot == Slot::kHand) continue;
    Part(slot).sprite = slot != Slot::kScarf || scarfActive ? set[slot] : nullptr;
  }
  if (extra) {
    extra->sprite = extraSet[currentLayer];
    extra->Object().localPosition.z = extraZ[currentLayer];
  }
  if (bear) {
    bear->sprite = Part(Slot::kScarf).sprite;
    bear->Object().localPosition = {0, 0, currentLayer == kBackLayer ? 0 : kBearDepth};
  }
  ShowFace(Expression());
}

void CharacterRenderer::SetFace(int face) {
  currentFace = face;
  ShowFace(Expression());
}

// The first match wins: a lying look sleeps whatever face was set, and a set face such as kSad
// neither blinks nor gives way to eating.
int CharacterRenderer::Expression() const {
  if (currentState == AnimationStateType::Lie) return CharacterFace::kAsleep;
  if (currentFace != CharacterFace::kNormal) return currentFace;
  if (eating_.IsRunning()) return CharacterFace::kHappy;
  if (currentState == AnimationStateType::Swing) return CharacterFace::kEffort;
  if (Time::Now() > nextBlink_) return CharacterFace::kBlink;
  return tired_ ? CharacterFace::kTired : CharacterFace::kNormal;
}

void CharacterRenderer::ShowFace(int face) {
  // While a scene is being built there is no loader yet; the first frame then makes up for it.
  if (!ResourceLoader::instance) return;
  shownFace_ = face;
  Part(Slot::kFace).sprite = ResourceLoader::instance->GetCharacterFace(currentDirection, face);
}

void CharacterRenderer::Show() {
  SetMirrored(false);
  OrientView();
}

void CharacterRenderer::Hide() {
  Object().SetScale(0);
  // This ends fishing and dust along with the old pose. It turns only the view, so the scale stays
  // 0.
  Idle();
}

void CharacterRenderer::ChangeState(AnimationStateType state) {
  if (currentState == AnimationStateType::Fishing) EndFishing();
  if (currentState == AnimationStateType::Run) dustParticle->Stop();
  currentState = state;
  OrientView();
}

void CharacterRenderer::SetPose(AnimationStateType pose) {
  // The clip of a pose already held is not restarted, so one walk after another runs on smoothly.
  if (currentState == pose) return;
  ChangeState(pose);
  animator->Play(StateName(pose));
}

void CharacterRenderer::Swing() {
  SetPose(AnimationStateType::Swing);
  dustParticle->Stop();
}

void CharacterRenderer::Move(MoveType type) {
  SetPose(type == MoveType::Run ? AnimationStateType::Run : AnimationStateType::Walk);
  if (type == MoveType::Run) dustParticle->Play();
}

void CharacterRenderer::Run() {
  ChangeState(AnimationStateType::Run);
  animator->Play(StateName(currentState));
  dustParticle->Play();
}

void CharacterRenderer::Eat(const Sprite* food) {
  animator->Play(StateName(AnimationStateType::Eat));
  // This stops the timer of an earlier meal, so the new one may start only after it. currentState
  // is left alone, which is how EatRoutine knows the pose to go back to.
  SetToolSprite(food);
  eating_.Restart(*this, EatRoutine());
}

Routine CharacterRenderer::EatRoutine() {
  co_await Seconds(1);
  Part(Slot::kHand).sprite = nullptr;
  // The clip ends in the idle pose, which is wrong for one who eats on the move.
  if (animator->State() != StateName(currentState)) animator->Play(StateName(currentState));
}

void CharacterRenderer::Fishing(Vec3 water) {
  SetPose(AnimationStateType::Fishing);
  // On a new cast from the fishing pose SetPose does nothing, so the old line is removed here.
  EndFishing();
  fishingRoutine = StartRoutine(FishingLineRoutine(water));
}

Routine CharacterRenderer::FishingLineRoutine(Vec3 water) {
  co_await Seconds(1);
  fishingEffect = ResourceLoader::instance->LoadEffect("Fishing").Get<FishingEffect>();
  fishingEffect->Active(water, Part(Slot::kHand).Object());
}

void CharacterRenderer::EndFishing() {
  // A cast broken off within its first second must not bring up a line later.
  fishingRoutine.Stop();
  if (fishingEffect) fishingEffect->Object().Destroy();
}

void CharacterRenderer::ScarfSetActive(bool on) {
  scarfActive = on;
  DressParts();
}

void CharacterRenderer::SetToolSprite(const Sprite* tool) {
  // The end of a meal must not take away what the paw was given since.
  eating_.Stop();
  SpriteRenderer& hand = Part(Slot::kHand);
  hand.sprite = tool;
  if (!tool) return;
  const std::optional<Vec2> grip = tool->FindPoint("grip");
  const float scale = tool->FindPoint("tip") ? kRodScale : (grip ? kToolScale : kCarriedScale);
  hand.Object().SetScale(scale);
  // Moves the grip point onto the joint: a grip at (0.5, 0) with a scale of 0.52 gives an offset
  // of -0.26 in x.
  hand.Object().localPosition = ToVec3(-grip.value_or(Vec2()) * scale);
}

void CharacterRenderer::SetSilhouette() {
  // The last renderer is the shadow, which keeps its colour.
  for (std::size_t i = 0; i + 1 < spriteRenderers.size(); ++i) spriteRenderers[i]->color = Colors::kBlack;
  if (bear) bear->color = Colors::kBlack;
}
