// The bounce with which panels, overlays, notices and bubbles come and go.
#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"

class Renderer;
class SceneObject;

namespace Pop {

inline constexpr float kSeconds = 0.3f;

// From nothing, a little past `scale` and back. Each of these ends the target's running tweens.
void In(SceneObject& target, float scale = 1);
// The same from whatever scale it has.
void Grow(SceneObject& target, float scale = 1);
// A little past `scale`, then to nothing.
void Out(SceneObject& target, float scale = 1);

// Dwindles for half a second and destroys the target. For a routine that runs on the target.
Routine ShrinkAwayRoutine(Ref<SceneObject> target);

// A modal frame together with the shade behind it.
void Open(SceneObject& frame, Renderer& shade);
void Close(SceneObject& frame, Renderer& shade);

}  // namespace Pop
