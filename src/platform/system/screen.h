// The surface the game is drawn on. Screen points are pixels from its lower-left corner, y up.
#pragma once

#include "platform/scene/event.h"
#include "platform/system/math.h"

enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

namespace Screen {

Vec2 Size();
// The part that no notch or rounded corner covers.
Rect SafeArea();
ScreenOrientation Orientation();
void KeepAwake();
bool IsKeptAwake();

// Raised after the size has changed.
Event<>& OnResize();

// For the window and for tests. Resizing makes the whole screen safe.
void Resize(Vec2Int size);
void SetSafeArea(const Rect& area);

}  // namespace Screen
