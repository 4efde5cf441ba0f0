/*
 * Builds the bounces from two scale tweens in a row and pairs them with a fade of the shade for
 * modal frames. In, Grow and Out differ only in the starting scale and in the order of the long
 * and short legs.
 */
#include "ui/pop.h"

#include "platform/render/renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kLongLeg = 0.2f;
constexpr float kShortLeg = 0.1f;
constexpr Color kShade = Colors::kBlack.WithAlpha(0.5f);

// The second leg starts when the first has ended. In at scale 1 goes from 0 to 1.1 in 0.2 s and to
// 1 in 0.1 s, which adds up to the 0.3 s of the shade's fade.
void Bounce(SceneObject& target, float peak, float toPeak, float end, float toEnd) {
  Tween::Kill(target);
  Tween::Scale(target, peak, toPeak).Then(&target, [&target, end, toEnd] { Tween::Scale(target, end, toEnd); });
}

void FadeShade(Renderer& shade, Color color) {
  Tween::Kill(shade);
  Tween::Tint(shade, color, Pop::kSeconds);
}

}  // namespace

namespace Pop {

void In(SceneObject& target, float scale) {
  target.SetScale(0);
  Grow(target, scale);
}

void Grow(SceneObject& target, float scale) { Bounce(target, scale * kOvershoot, kLongLeg, scale, kShortLeg); }

void Out(SceneObject& target, float scale) { Bounce(target, scale * kOvershoot, kShortLeg, 0, kLongLeg); }

Routine ShrinkAwayRoutine(Ref<SceneObject> target) {
  constexpr float kShrinkSeconds = 0.5f;
  constexpr float kKeptEachFrame = 0.9f;
  // The delayed destruction is also what ends the loop: `target` turns null once the object is
  // gone.
  target->Destroy(kShrinkSeconds);
  while (target) {
    // The shrinking goes by frames, not by time. At 60 frames a second, 30 of them leave about 4%
    // of the scale.
    target->localScale *= kKeptEachFrame;
    co_await NextFrame();
  }
}

void Open(SceneObject& frame, Renderer& shade) {
  shade.color = Colors::kClear;
  FadeShade(shade, kShade);
  In(frame);
}

void Close(SceneObject& frame, Renderer& shade) {
  FadeShade(shade, Colors::kClear);
  Out(frame);
}

}  // namespace Pop
