// What a player could see and reach at this moment.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

class Text;

// Canvas units from the screen's centre, to screen pixels.
Vec2 CanvasToScreen(Vec2 point);
// Throws PlayFailure for a point out of view.
Vec2 WorldToScreenInView(Vec2 point);

// The labels that are drawn, and those further along a list that is.
std::vector<Ref<Text>> VisibleLabels();
// The objects that take touches, likewise, frontmost first.
std::vector<Ref<SceneObject>> VisibleControls();
// The frontmost visible object of that name, if there is one.
SceneObject* FindVisible(std::string_view name);

// Scrolls the object's list to it and gives the screen point at which a tap reaches it. None when it is covered,
// locked or off the screen; `obstacle` then says what is in the way.
std::optional<Vec2> Reach(SceneObject& object, std::string* obstacle = nullptr);
