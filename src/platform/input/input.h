// The state of fingers and keys in this frame, and the door through which the window or a script feeds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/system/math.h"

// Letters and digits are their lower-case character: KeyOf('q').
enum class Key : int { Tab = '\t', Enter = '\r', Back = 27, Keypad0 = 256, Keypad1, Keypad2 };

constexpr Key KeyOf(char character) { return static_cast<Key>(character); }

struct Touch {
  std::int64_t id;
  Vec2 position;
};

namespace Input {

// In the order they came down. The mouse is a finger while its button is held, and the wheel is two.
const std::vector<Touch>& Touches();
// Where the mouse or the last finger is.
Vec2 PointerPosition();
// Down and Up are true for one frame. Key::Back is the device's back key, Esc on a keyboard.
bool KeyDown(Key key);
bool KeyUp(Key key);
bool KeyHeld(Key key);
// No key goes down for as long as `owner` exists, as when another program has the screen.
void WithholdKeysWhile(const Tracked& owner);
// This frame's typing, with '\b' for each backspace; and what an input method has not yet committed.
const std::string& TypedText();
const std::string& Composition();

// Each takes effect at the start of the next frame. Positions are screen pixels, y up.
void FeedPress(std::int64_t finger, Vec2 position);
void FeedMove(std::int64_t finger, Vec2 position);
void FeedRelease(std::int64_t finger, Vec2 position);
void FeedWheel(Vec2 position, float notches);
void FeedKey(Key key, bool down);
void FeedText(std::string text);
void FeedComposition(std::string text);

// For the engine.
void Reset();
void Deliver();

}  // namespace Input
