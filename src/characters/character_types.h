// The facings, poses and faces that characters and the buildings that hold them share.
#pragma once

#include <array>
#include <string_view>

// Only the animation differs; the speed is the same.
enum class MoveType { Walk, Run };

enum class AnimationDirection { Front, Left, Right, Back };

enum class AnimationStateType { Idle, Run, Swing, Eat, Walk, Seat, Lie, Spa, Fishing, OnlyHead, Ski };

inline constexpr std::array<std::string_view, 11> kAnimationStateNames = {
    "Idle", "Run", "Swing", "Eat", "Walk", "Seat", "Lie", "Spa", "Fishing", "OnlyHead", "Ski"};

constexpr std::string_view StateName(AnimationStateType state) {
  return kAnimationStateNames[static_cast<std::size_t>(state)];
}

// The indexes of the face sprites.
namespace CharacterFace {
enum : int { kNormal, kHappy, kAsleep, kTired, kBlink, kEffort, kSurprised, kSad };
}

// The indexes of a look's parts in its sprite sets.
namespace CharacterPartSlot {
enum : int { kBody, kHead, kFace, kLeftArm, kHand, kRightArm, kTail, kScarf, kLeftLeg, kRightLeg, kCount };
}
