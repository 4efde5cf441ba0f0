// The kit's buttons, tabs, lists and other controls.
#pragma once

#include <vector>

#include "content/templates/kit/basics.h"
#include "content/templates/kit/handler.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"

namespace kit {

// Green does it, amber is the main choice, coral closes or refuses, wood is neutral, teal shows a video.
enum class Face { Green, Amber, Coral, Wood, Teal, Dark };

// Makes the whole rectangle of any object a control, named after its handler.
Button& Pressable(SceneObject& object, Handler handler);

struct ButtonParts {
  SceneObject& root;
  Button& button;
  Image& face;
  // Null where the button has none.
  Image* icon;
  Text* label;
};

// A face with nothing on it yet. Its top lies a little above its middle: see FaceCentre.
ButtonParts BlankButton(SceneObject& parent, Handler handler, Vec2 at, Vec2 size, Face face = Face::Green);
Vec2 FaceCentre(Vec2 size);
ButtonParts TextButton(SceneObject& parent, Handler handler, std::string text, Vec2 at, Vec2 size,
                       Face face = Face::Green, std::string_view icon = {});
// A currency's icon and a price, both of which the code sets.
ButtonParts PriceButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, Vec2 size,
                        Face face = Face::Amber);
ButtonParts IconButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, float size,
                       Face face = Face::Wood);
// The cream disc in a wooden ring.
ButtonParts RoundButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, float size = 84);

struct Tab {
  Handler handler;
  // Either may be empty.
  std::string text;
  std::string_view icon = {};
};
// A row of tab headers with the first one selected. The code swaps their sprites.
std::vector<Ref<Image>> Tabs(SceneObject& parent, std::vector<Tab> tabs, Vec2 at, float width);

// A list that scrolls. Whatever is added to its `content` is laid out in rows of that many columns.
ScrollView& List(SceneObject& parent, Vec2 at, Vec2 size, int columns = 1, Vec2 spacing = {12, 12});

struct SliderParts {
  Slider& slider;
  // On the knob.
  Text& value;
};
SliderParts CountSlider(SceneObject& parent, Vec2 at, float width);

// For these two, `name` is the handler that the caller puts in onChanged. The rows are named "<name>/<index>".
Toggle& Switch(SceneObject& parent, std::string name, Vec2 at);
Dropdown& Choice(SceneObject& parent, const std::string& name, std::vector<std::string> options, Vec2 at, Vec2 size);

InputField& Field(SceneObject& parent, std::string placeholder, Vec2 at, Vec2 size);

}  // namespace kit
