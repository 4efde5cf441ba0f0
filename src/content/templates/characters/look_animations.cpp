/*
 * Builds the clips that move a character's rig, with one layer for each side it is seen from.
 * Every pose is a function that returns a list of tracks; lists are joined with +, and Layer wraps
 * each in a clip with a state and a length. Key times are fractions of that length. Poses are
 * written for all views at once, with Lift supplying the sign that mirrors a turn. LookAnimations
 * builds the set on first use and hands out the same one from then on.
 */
#include "content/templates/characters/look_animations.h"

#include "characters/character_types.h"
#include "platform/render/sprite.h"

namespace {
using namespace RigPart;
using enum Channel;
using Tracks = std::vector<AnimationTrack>;

enum class View { Front, Side, Back };

// The sign of the turn that lifts the right arm away from the body, or forwards in the side view.
float Lift(View view) { return view == View::Front ? -1 : 1; }

// The poses are written in the drawing's pixels and in degrees.
AnimationTrack Keys(const char* part, Channel channel, std::vector<Keyframe> keys) {
  // Only positions are converted; angles, scales and alpha pass unchanged. Every track has to come
  // through here exactly once, since a second pass would divide its positions again.
  if (channel == X || channel == Y) {
    for (Keyframe& key : keys) key.value /= kPixelsPerUnit;
  }
  return {part, channel, std::move(keys)};
}

AnimationTrack Hold(const char* part, Channel channel, float value) { return Keys(part, channel, {{0, value}}); }

// There and back, that many times in a clip.
AnimationTrack Wave(const char* part, Channel channel, float from, float to, int times = 1) {
  std::vector<Keyframe> keys;
  // An odd number of keys makes the last equal the first, so a looping clip has no jump. Two times
  // give from, to, from, to, from at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= 2 * times; ++i) {
    keys.push_back({static_cast<float>(i) / static_cast<float>(2 * times), i % 2 == 0 ? from : to});
  }
  return Keys(part, channel, std::move(keys));
}

Tracks operator+(Tracks tracks, const Tracks& more) {
  // Nothing is merged, so a pose should drive a part's channel only once. Eat leaves out Breathing
  // for instance, as both would move the head's Y.
  tracks.insert(tracks.end(), more.begin(), more.end());
  return tracks;
}

Tracks Without(std::initializer_list<const char*> parts) {
  Tracks tracks;
  // A width of 0 makes the part disappear without switching its object off.
  for (const char* part : parts) tracks.push_back(Hold(part, ScaleX, 0));
  return tracks;
}

Tracks NoShadow() { return {Hold(kView, Alpha, 0)}; }

Tracks Breathing() { return {Wave(kBody, ScaleY, 1, 1.04f), Wave(kHead, Y, 0, 1.8f)}; }

// Both arms at the same angle: spread from the body, or reaching forwards in the side view.
Tracks Arms(View view, float from, float to, int times = 1) {
  // From 0 to 6 degrees, the front view turns the right arm to -6 and the left to 6, the back view
  // the reverse, and the side view turns both to 6.
  const float right = Lift(view);
  const float left = view == View::Side ? right : -right;
  return {Wave(kRightArm, Rotation, right * from, right * to, times),
          Wave(kLeftArm, Rotation, left * from, left * to, times)};
}

Tracks Idle(View view) {
  return Breathing() + Arms(view, 0, 6) + Tracks{Wave(kTail, Rotation, -9, 9), Wave(kHead, Rotation, -1.2f, 1.2f)};
}

// Two steps. `stride` is 1 for a walk and more for a run.
Tracks Steps(View view, float stride) {
  // The body bobs twice in a clip, once for each step, while each leg goes there and back once.
  // The height grows with the square of the stride: 4 pixels for a walk, 9 for a run at 1.5.
  const Tracks bob = {Wave(kFigure, Y, 0, 4 * stride * stride, 2), Wave(kHead, Y, -1.5f * stride, 1, 2),
                      Wave(kTail, Rotation, -10 * stride, 10 * stride, view == View::Side ? 2 : 1)};
  if (view == View::Side) {
    const float leg = 32 * stride;
    const float arm = 30 * stride;
    // The lean grows from -2.1 degrees in a walk to -9.1 in a run. Each arm swings against the leg
    // on its own side.
    return bob + Tracks{Hold(kFigure, Rotation, -14 * (stride - 0.85f)),
                        Wave(kLeftLeg, Rotation, leg, -leg),
                        Wave(kRightLeg, Rotation, -leg, leg),
                        Wave(kLeftArm, Rotation, -arm, arm),
                        Wave(kRightArm, Rotation, arm + 12, 12 - arm),
                        Wave(kPaw, Rotation, -arm - 15, arm - 35)};
  }
  // Holds both the view's sign and the stride. Seen from the front or back, the legs are raised in
  // turn instead of swung, and the right arm lifts along with the left leg.
  const float lift = Lift(view) * stride;
  return bob + Tracks{Wave(kFigure, Rotation, -3 * stride, 3 * stride),
                      Wave(kHead, Rotation, 2 * stride, -2 * stride),
                      Wave(kLeftLeg, Y, 0, 6 * stride),
                      Wave(kRightLeg, Y, 6 * stride, 0),
                      Wave(kRightArm, Rotation, -8 * lift, 24 * lift),
                      Wave(kLeftArm, Rotation, -24 * lift, 8 * lift)};
}

// Wind up, strike at 0.4 s (when the work's sound and chips come), recover.
Tracks Swing(View view) {
  const auto blow = [](const char* part, Channel channel, float ready, float raised, float struck) {
    // The times are fractions, and equal seconds only because Layer gives this clip a length of 1.
    // Another length would move the strike away from 0.4 s. The pose is held until 0.58, then
    // returns to the ready one, so the clip can repeat.
    return Keys(part, channel, {{0, ready}, {0.29f, raised}, {0.4f, struck}, {0.58f, struck}, {1, ready}});
  };
  const Tracks squash = {blow(kFigure, ScaleY, 1, 1.05f, 0.93f), blow(kTail, Rotation, 0, 16, -18)};
  if (view == View::Side) {
    return squash + Tracks{blow(kFigure, Rotation, 0, 11, -13),    blow(kHead, Rotation, 0, 7, -4),
                           blow(kRightArm, Rotation, 75, 115, 62), blow(kRightArm, X, 12, 20, 12),
                           blow(kLeftArm, Rotation, 65, 105, 55),  blow(kLeftArm, X, 6, 14, 8),
                           blow(kPaw, Rotation, -70, -84, -104),   blow(kLeftLeg, Rotation, 8, -4, 26),
                           blow(kRightLeg, Rotation, -8, -18, -6)};
  }
  const float lift = Lift(view);
  return squash + Tracks{blow(kFigure, Rotation, 0, 6 * lift, -7 * lift), blow(kHead, Y, 0, 2, -3),
                         blow(kRightArm, Rotation, 45 * lift, 95 * lift, 15 * lift),
                         blow(kPaw, Rotation, -35 * lift, -62 * lift, -85 * lift),
                         blow(kLeftArm, Rotation, -10 * lift, -35 * lift, 5 * lift)};
}

// Both paws hold the food up for three bites.
Tracks Eat(View view) {
  const float raised = view == View::Side ? 85 : -112;
  // The exact opposite of the right arm's turn, so the food stays level. In the front view the arm
  // goes from 112 to 125.44 degrees and the paw from -112 to -125.44, with the same three waves.
  const float upright = -raised * Lift(view);
  return Arms(view, raised, raised * 1.12f, 3) + Tracks{Wave(kPaw, Rotation, upright, upright * 1.12f, 3),
                                                        Wave(kHead, Y, 0, -4, 3), Wave(kHead, ScaleX, 1, 1.04f, 3),
                                                        Wave(kTail, Rotation, -14, 14, 2)};
}

// On its haunches, swinging its feet.
Tracks Seat(View view) {
  const Tracks sitting =
      Breathing() + Tracks{Hold(kFigure, Y, -8), Wave(kTail, Rotation, -8, 10), Wave(kHead, Rotation, -2.5f, 2.5f)};
  if (view == View::Side) {
    // The legs swing in opposite phase, one falling from 92 to 66 while the other rises from 62 to
    // 88. Their different X keeps them apart in profile.
    return sitting + Arms(view, 28, 34) +
           Tracks{Hold(kLeftLeg, X, 9), Hold(kRightLeg, X, 16), Wave(kLeftLeg, Rotation, 92, 66, 2),
                  Wave(kRightLeg, Rotation, 62, 88, 2)};
  }
  const float lift = Lift(view);
  return sitting + Arms(view, -22, -16) +
         Tracks{Hold(kLeftLeg, X, -5 * lift), Hold(kRightLeg, X, 5 * lift),
                Wave(kLeftLeg, Rotation, -62 * lift, -44 * lift, 2),
                Wave(kRightLeg, Rotation, 44 * lift, 62 * lift, 2)};
}

Tracks Lie(View view) {
  // A quarter turn about a point this far above the feet.
  constexpr float kHub = 45;
  const float tail = view == View::Side ? -26 : 38;
  // Turning about the feet alone would throw the body sideways. The point 45 above them goes to
  // {-45, 0}, and the shift by {45, 45} brings it back to {0, 45}.
  return NoShadow() + Breathing() + Arms(view, 8, 16) +
         Tracks{Hold(kFigure, Rotation, 90), Hold(kFigure, X, kHub), Hold(kFigure, Y, kHub),
                Wave(kTail, Rotation, tail, tail + 8)};
}

// Up to the chest in water, paws spread, swaying.
Tracks Spa(View view) {
  return NoShadow() + Without({kLeftLeg, kRightLeg, kTail}) + Arms(view, 42, 56, 2) +
         Tracks{Wave(kFigure, Y, -1, -5, 2), Wave(kHead, Rotation, -6, 6)};
}

// Holding the rod out, and twitching it now and then.
Tracks Fishing(View view) {
  const float lift = Lift(view);
  const Tracks waiting = Breathing() + Tracks{Wave(kTail, Rotation, -14, 14, 2)};
  // The first and last keys agree, so the loop is smooth. The sharp jerk falls between 0 and 0.24,
  // followed by a slow drift and a slight dip at 0.7.
  const AnimationTrack rod = Keys(kPaw, Rotation,
                                  {{0, -62 * lift},
                                   {0.12f, -30 * lift},
                                   {0.24f, -74 * lift},
                                   {0.6f, -66 * lift},
                                   {0.7f, -72 * lift},
                                   {1, -62 * lift}});
  return waiting + Arms(view, 58, 64) + Tracks{rod, Hold(kRightArm, X, view == View::Side ? 12 : 0)};
}

// The view is unnamed because the head moves alike in all three.
Tracks OnlyHead(View) {
  return NoShadow() + Without({kBody, kLeftArm, kRightArm, kLeftLeg, kRightLeg, kTail}) +
         Tracks{Wave(kHead, Rotation, -6, 6), Wave(kHead, Y, 0, 2, 2)};
}

// Crouched, leaning into one turn after another.
Tracks Ski(View view) {
  return NoShadow() + Arms(view, 34, 52, 2) +
         Tracks{Wave(kFigure, Rotation, -8, 8), Wave(kFigure, ScaleY, 0.92f, 0.99f, 2), Wave(kHead, Rotation, 7, -7),
                Wave(kTail, Rotation, 5, 32, 4)};
}

AnimationLayer Layer(View view) {
  using State = AnimationStateType;
  // Tools are drawn pointing right, and seen from the front the right paw is on the left.
  const Tracks always = view == View::Front ? Tracks{Hold(kPaw, ScaleX, -1)} : Tracks{};
  // Adds the view's constant tracks to every clip, so the paw is mirrored in whichever state is
  // playing.
  const auto loop = [&always](State state, float seconds, const Tracks& tracks) {
    return AnimationClip{.state = std::string(StateName(state)), .seconds = seconds, .tracks = tracks + always};
  };
  AnimationClip eat = loop(State::Eat, 1, Eat(view));
  // Eating plays once, three bites in a second, and then passes to Idle.
  eat.loop = false;
  eat.next = StateName(State::Idle);
  // Steps holds two steps, so a step takes 0.21 seconds in the run and 0.31 in the walk.
  return {loop(State::Idle, 2.2f, Idle(view)),       loop(State::Run, 0.42f, Steps(view, 1.5f)),
          loop(State::Swing, 1, Swing(view)),        eat,
          loop(State::Walk, 0.62f, Steps(view, 1)),  loop(State::Seat, 2.6f, Seat(view)),
          loop(State::Lie, 3.2f, Lie(view)),         loop(State::Spa, 4, Spa(view)),
          loop(State::Fishing, 3.6f, Fishing(view)), loop(State::OnlyHead, 2.4f, OnlyHead(view)),
          loop(State::Ski, 1.6f, Ski(view))};
}
}  // namespace

const AnimationSet& LookAnimations() {
  // The layers stand in the order of View. The set lives until the program ends, so callers may
  // keep the reference.
  static const AnimationSet set = {Layer(View::Front), Layer(View::Side), Layer(View::Back)};
  return set;
}
