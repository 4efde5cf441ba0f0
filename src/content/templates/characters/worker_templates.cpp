// A worker, and the line that it fishes with.
#include "characters/fishing_effect.h"
#include "characters/worker.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animator.h"

namespace {
// Key times are fractions of the clip, so 0.5 falls 0.9 seconds into its 1.8. Both tracks end on
// the value they began with, which lets the clip repeat without a jump.
const AnimationSet kBobbing = {{{.state = "Bob",
                                 .seconds = 1.8f,
                                 .tracks = {{"Bobber", Channel::Y, {{0, 0}, {0.5f, -0.08f}, {1, 0}}},
                                            {"Bobber", Channel::Rotation, {{0, -7}, {0.5f, 7}, {1, -7}}}}}}};

void BuildFishingLine(SceneObject& root) {
  // The line has to exist before FishingEffect below is handed its address as rodString.
  auto& line = root.Add<LineRenderer>();
  line.color = Color::Hex(0xfff7e4);
  line.width = 0.04f;
  root.Add<FishingEffect>().rodString = &line;
  // At 0.9 ripples a second, each living 1.8 seconds, one or two are visible at a time. They are
  // sorted on the Floor layer, apart from the line and the bobber.
  root.Add<ParticleEmitter>(ParticleSettings{.sprite = "Effect/Ripple",
                                             .perSecond = 0.9f,
                                             .playOnCreate = true,
                                             .seconds = {1.8f, 1.8f},
                                             .scale = {0.4f, 0.4f},
                                             .growth = 3},
                            Sorting{.layer = SortingLayer::Floor});
  // The tracks of kBobbing find this child by its name, so the two must be changed together.
  root.AddChild("Bobber").Add<SpriteRenderer>("Effect/Bobber");
  root.Add<Animator>(kBobbing);
}

const TemplateRegistration kWorker("Character/Worker", [](SceneObject& root) { root.Add<Worker>(); });
const TemplateRegistration kFishing("Effect/Fishing", BuildFishingLine);
}  // namespace
