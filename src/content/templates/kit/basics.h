// The kit's pictures and labels. Everything in the kit is placed by its middle, in canvas units from the middle of its
// parent, y up, and is drawn over what was added before it.
#pragma once

#include <string>
#include <string_view>

#include "content/templates/kit/palette.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace kit {

// An empty path shows nothing until the code gives it a sprite.
Image& Picture(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size);
inline Image& Icon(SceneObject& parent, std::string_view sprite, Vec2 at, float size) {
  return Picture(parent, sprite, at, Vec2(size));
}
// A large icon on a pale disc. Gives the icon.
Image& IconOnDisc(SceneObject& parent, std::string_view sprite, Vec2 at, float size);

// Cream with an ink outline. It wraps and shrinks to fit the box.
Text& Label(SceneObject& parent, std::string text, Vec2 at, Vec2 box, float fontSize = 26, Align align = Align::Centre);
// Ink with no outline, for a bubble or any other pale ground.
Text& InkLabel(SceneObject& parent, std::string text, Vec2 at, Vec2 box, float fontSize = 26,
               Align align = Align::Centre);
// A number that the code turns pure green or red.
Text& CountLabel(SceneObject& parent, Vec2 at, Vec2 box, Align align = Align::Centre);
// A section's title at the left, with a line of stitches after it.
Text& Heading(SceneObject& parent, std::string text, Vec2 at, float width);

struct Amount {
  SceneObject& root;
  Image& icon;
  Text& text;
};
// An icon and a short text side by side, centred together.
Amount IconAmount(SceneObject& parent, std::string_view sprite, std::string text, Vec2 at, float fontSize = 26);

// A dark plate on the panel's wood. The code tints it gray to select it and black to let it go.
Image& Cell(SceneObject& parent, Vec2 at, Vec2 size);
// The same, with corner brackets that show while it is gray.
Image& SelectableCell(SceneObject& parent, Vec2 at, Vec2 size);
// A cell with an item's icon and its count beside it or, in a tall cell, below it.
Amount ItemCell(SceneObject& parent, Vec2 at, Vec2 size);

// A trough with a bar in it. Gives the bar, whose fillAmount the code sets.
Image& Gauge(SceneObject& parent, Vec2 at, Vec2 size, Color color = Palette::kLeaf);

}  // namespace kit
