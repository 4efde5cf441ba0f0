// The poses of the rig that all looks share, and the names of the objects they move.
#pragma once

#include "platform/tween/animator.h"

namespace RigPart {
// Carries the shadow.
inline constexpr char kView[] = "View";
// The whole figure, turning about its feet.
inline constexpr char kFigure[] = "Figure";
inline constexpr char kBody[] = "Body";
inline constexpr char kHead[] = "Head";
inline constexpr char kTail[] = "Tail";
inline constexpr char kLeftArm[] = "LeftArm";
inline constexpr char kRightArm[] = "RightArm";
inline constexpr char kLeftLeg[] = "LeftLeg";
inline constexpr char kRightLeg[] = "RightLeg";
// The end of the right arm, about which what it holds turns.
inline constexpr char kPaw[] = "Paw";
}  // namespace RigPart

// A layer each for the front, the side (facing right) and the back, with a clip for every AnimationStateType.
const AnimationSet& LookAnimations();
