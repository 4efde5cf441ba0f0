// The kit that every panel is made from, so that they look and behave alike:
//
//   void BuildRest(SceneObject& root) {
//     auto& panel = root.Add<UI_RestPanel>();
//     SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), title, {640, 800}).body;
//     panel.txt_Time = &kit::Label(body, "", {0, 200}, {400, 40});
//     kit::TextButton(body, HANDLER(panel, OnClickRest), text, {0, -300}, {320, 96});
//   }
#pragma once

#include "content/templates/kit/basics.h"
#include "content/templates/kit/controls.h"
#include "content/templates/kit/handler.h"
#include "content/templates/kit/words.h"
#include "platform/scene/object_template.h"

namespace kit {

// The largest board, and the room inside any board: its size less this at each side and the bottom, and less
// kTitleRoom at the top.
inline constexpr Vec2 kLargestBoard{684, 1080};
inline constexpr float kBoardMargin = 34;
inline constexpr float kTitleRoom = 62;

struct PanelParts {
  // Positions in it are those of the canvas, wherever the board lies.
  SceneObject& body;
  Text& title;
  // Null without a close handler.
  SceneObject* closeButton;
};

// Gives `root` the three children that a modal panel needs. The board is centred at `at`. A tap on the dimmed
// background closes the panel as its close button does; with an empty handler there is neither.
PanelParts Panel(SceneObject& root, Handler close, std::string title, Vec2 size, Vec2 at = {});

// Only the wooden board with its title plate. Gives the title.
Text& Board(SceneObject& parent, std::string title, Vec2 at, Vec2 size);

}  // namespace kit
