/*
 * Collects what the window feeds as queued closures and runs them in order in Deliver, once a
 * frame, so that the state the game reads does not change between deliveries. Presses, moves and
 * releases update the list of fingers, and those of the leading finger also go to the router. A
 * wheel turn that no handler takes becomes a pinch, whose touches stand in for the fingers.
 */
#include "platform/input/input.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "platform/input/pointer_router.h"
#include "platform/input/wheel_pinch.h"

namespace Input {
namespace {
struct State {
  std::vector<std::function<void()>> queued;
  std::vector<Touch> fingers;
  // Only the first finger down presses and drags; a second one just makes a pinch of it.
  std::optional<std::int64_t> leadFinger;
  Vec2 pointer;
  PointerRouter router;
  WheelPinch wheel;
  std::set<Key> down, up, held;
  Tracked::Id keyWithholder;
  std::string typed, composition;
} g_input;

void Queue(std::function<void()> event) { g_input.queued.push_back(std::move(event)); }

void Move(std::int64_t finger, Vec2 position) {
  g_input.pointer = position;
  for (Touch& touch : g_input.fingers) {
    if (touch.id == finger) touch.position = position;
  }
  // Other fingers move in the list only, without dragging anything.
  if (g_input.leadFinger == finger) g_input.router.Move(position);
}
}  // namespace

const std::vector<Touch>& Touches() { return g_input.wheel.IsActive() ? g_input.wheel.Touches() : g_input.fingers; }
Vec2 PointerPosition() { return g_input.pointer; }
bool KeyDown(Key key) { return g_input.down.contains(key); }
bool KeyUp(Key key) { return g_input.up.contains(key); }
bool KeyHeld(Key key) { return g_input.held.contains(key); }
void WithholdKeysWhile(const Tracked& owner) { g_input.keyWithholder = owner.TrackingId(); }
const std::string& TypedText() { return g_input.typed; }
const std::string& Composition() { return g_input.composition; }

void FeedPress(std::int64_t finger, Vec2 position) {
  Queue([=] {
    g_input.wheel.End();
    // A repeated press of the same finger replaces its entry, so that it is not taken for a second
    // one.
    std::erase_if(g_input.fingers, [=](const Touch& touch) { return touch.id == finger; });
    g_input.fingers.push_back({finger, g_input.pointer = position});
    // The lead finger keeps its press, but lifting it will no longer click.
    if (g_input.fingers.size() > 1) return g_input.router.CancelClick();
    g_input.leadFinger = finger;
    g_input.router.Press(position);
  });
}

void FeedMove(std::int64_t finger, Vec2 position) {
  Queue([=] { Move(finger, position); });
}

void FeedRelease(std::int64_t finger, Vec2 position) {
  Queue([=] {
    // The router sees the final position as a move before the release.
    Move(finger, position);
    std::erase_if(g_input.fingers, [=](const Touch& touch) { return touch.id == finger; });
    if (g_input.leadFinger != finger) return;
    // A finger that remains does not take over the lead; the next to get it is one pressed when no
    // other is down.
    g_input.leadFinger.reset();
    g_input.router.Release(position);
  });
}

void FeedWheel(Vec2 position, float notches) {
  Queue([=] {
    // Ignored while a finger is down, so that a wheel pinch never mixes with real touches.
    if (g_input.fingers.empty() && !PointerRouter::Scroll(position, notches)) g_input.wheel.Turn(position, notches);
  });
}

void FeedKey(Key key, bool down) {
  Queue([=] {
    // Only presses are withheld. A release still passes, or a key held from before would stay
    // held.
    if (down && g_input.keyWithholder.IsAlive()) return;
    (down ? g_input.down : g_input.up).insert(key);
    down ? void(g_input.held.insert(key)) : void(g_input.held.erase(key));
  });
}

void FeedText(std::string text) {
  Queue([text = std::move(text)] {
    g_input.typed += text;
    // Committed text replaces the composition, which otherwise lasts from frame to frame.
    g_input.composition.clear();
  });
}

void FeedComposition(std::string text) {
  Queue([text = std::move(text)] { g_input.composition = text; });
}

void Reset() { g_input = {}; }

void Deliver() {
  // Held keys are not cleared. A key pressed and released between two frames is both down and up
  // in the next, and not held.
  g_input.down.clear();
  g_input.up.clear();
  g_input.typed.clear();
  g_input.wheel.Step();
  // The queue is emptied before it runs, so an event fed by a handler waits for the next frame and
  // does not disturb the loop.
  for (const auto& event : std::exchange(g_input.queued, {})) event();
}

}  // namespace Input
