// The forty looks "Character/0" to "Character/23" and "Character/100" to "Character/115": one rig in forty coats.
#include <fmt/core.h>

#include "characters/character_renderer.h"
#include "content/templates/characters/look_animations.h"
#include "platform/render/draw_modifiers.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"

namespace {
namespace Slot = CharacterPartSlot;

struct LookRange {
  int first;
  int count;
};
constexpr LookRange kLookRanges[] = {{.first = 0, .count = 24}, {.first = 100, .count = 16}};

// Pixels from what the part is joined to, and its place in the drawing order, farthest first.
struct Place {
  float x, y, order;
};

struct PartRow {
  int slot;
  const char* object;
  const char* picture;
  Place front, side, back;
};

// The pivots and the orders are those noted in Character/_Rig.svg.
constexpr PartRow kParts[] = {
    {Slot::kTail, RigPart::kTail, "tail", {14, 17, 1}, {-14, 17, 1}, {0, 17, 8}},
    {Slot::kLeftLeg, RigPart::kLeftLeg, "left-leg", {11, 17, 2}, {6, 17, 3}, {-11, 17, 2}},
    {Slot::kRightLeg, RigPart::kRightLeg, "right-leg", {-11, 17, 3}, {-7, 17, 4}, {11, 17, 3}},
    {Slot::kBody, RigPart::kBody, "body", {0, 12, 4}, {0, 12, 5}, {0, 12, 6}},
    {Slot::kLeftArm, RigPart::kLeftArm, "left-arm", {19, 43, 5}, {5, 45, 2}, {-19, 43, 4}},
    {Slot::kRightArm, RigPart::kRightArm, "right-arm", {-19, 43, 6}, {-1, 45, 6}, {19, 43, 5}},
    {Slot::kHead, RigPart::kHead, "head", {0, 50, 7}, {0, 50, 7}, {0, 50, 7}},
};
// Relative to the right arm. What it holds is in front of everything, or behind everything when seen from the back.
constexpr PartRow kPaw = {Slot::kHand, RigPart::kPaw, nullptr, {-10, -20, 2}, {0, -22, 2}, {10, -20, -4}};

CharacterRenderer::Joint JointOf(SceneObject& part, const PartRow& row) {
  constexpr float kDepthStep = -0.01f;
  const auto at = [](Place place) { return ToVec3(Vec2(place.x, place.y) / kPixelsPerUnit, place.order * kDepthStep); };
  return {&part, {at(row.front), at(row.side), at(row.back)}};
}

std::vector<const Sprite*> SpriteSet(int lookId, std::string_view facing) {
  const auto load = [=](const char* part) {
    return Sprites::Load(fmt::format("Character/{}/{}-{}", lookId, facing, part));
  };
  std::vector<const Sprite*> set(Slot::kCount);
  for (const PartRow& row : kParts) set[row.slot] = load(row.picture);
  set[Slot::kScarf] = load("scarf");
  return set;
}

ParticleSettings RunningDust() {
  return {.sprite = "Effect/Dust",
          .perSecond = 9,
          .seconds = {0.35f, 0.5f},
          .area = {0.4f, 0.1f},
          .direction = {60, 120},
          .speed = {0.3f, 0.8f},
          .scale = {0.35f, 0.55f},
          .growth = 1.7f};
}

void BuildLook(SceneObject& root, int lookId) {
  auto& look = root.Add<CharacterRenderer>();
  root.Add<SortingGroup>();
  root.Add<ParticleEmitter>(RunningDust());
  root.Add<Animator>(LookAnimations());
  SceneObject& view = root.AddChild(RigPart::kView);
  SceneObject& figure = view.AddChild(RigPart::kFigure);
  look.view = &view;

  auto& renderers = look.preSpriteRenderers;
  renderers.resize(Slot::kCount);
  for (const PartRow& row : kParts) {
    SceneObject& part = figure.AddChild(row.object);
    look.joints.push_back(JointOf(part, row));
    // The scarf, the head and the face share a pivot, so one object draws them, in that order.
    if (row.slot == Slot::kHead) renderers[Slot::kScarf] = &part.Add<SpriteRenderer>();
    renderers[row.slot] = &part.Add<SpriteRenderer>();
    if (row.slot == Slot::kHead) renderers[Slot::kFace] = &part.Add<SpriteRenderer>();
  }
  SceneObject& paw = renderers[Slot::kRightArm]->Object().AddChild(kPaw.object);
  look.joints.push_back(JointOf(paw, kPaw));
  renderers[kPaw.slot] = &paw.AddChild("Held").Add<SpriteRenderer>();
  renderers.emplace_back(&view.Add<SpriteRenderer>("Character/Shadow"));

  look.frontSet = SpriteSet(lookId, "front");
  look.sideSet = SpriteSet(lookId, "side");
  look.backSet = SpriteSet(lookId, "back");
  look.Assemble();
}

void RegisterLooks() {
  for (const LookRange& range : kLookRanges) {
    for (int id = range.first; id < range.first + range.count; ++id) {
      ObjectTemplate::Register(fmt::format("Character/{}", id), [id](SceneObject& root) { BuildLook(root, id); });
    }
  }
}

const TemplateRegistration kLooks(RegisterLooks);
}  // namespace
