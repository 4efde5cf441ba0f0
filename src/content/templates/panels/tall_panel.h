// The layout that the tall panels share: tabs at the top, a list, a quantity slider, and a summary beside the main
// button at the foot.
#pragma once

#include "content/templates/kit/kit.h"

class PanelTabs;
class RequirementSlots;

namespace tall {

inline constexpr float kWidth = 614;
// The top and bottom of the room inside the board, and the top of what lies under the tabs.
inline constexpr float kTop = 446;
inline constexpr float kBottom = -474;
inline constexpr float kUnderTabs = 366;
inline constexpr float kSliderY = -310;
inline constexpr float kAboveSlider = -258;
// The tutorial points at (150, -400), which has to lie on the main button.
inline constexpr Vec2 kMainButtonAt{139, -420};
inline constexpr Vec2 kMainButtonSize{336, 104};
inline constexpr Vec2 kSummaryAt{-177, -420};
inline constexpr Vec2 kSummarySize{260, 100};
inline constexpr Vec2 kCardSize{196, 196};
inline constexpr Vec2 kRequirementSize{147, 116};

// Gives the body.
SceneObject& Panel(SceneObject& root, kit::Handler close, std::string title);

struct Tab {
  int index;
  kit::Tab header;
};
void Tabs(SceneObject& body, PanelTabs& tabs, std::vector<Tab> offered, float y = 410);
// The tab that a side camp has for its own things. It goes first, since those are what one came for.
Tab CampTab(int index, kit::Handler handler, bool captioned);

ScrollView& List(SceneObject& parent, float top, float bottom, int columns = 1, float gap = 12);
// One more content for the list, laid out like its first and hidden until the list shows it.
SceneObject& AddPage(ScrollView& list);
// Keeps the window and the last row of a list of square cells filled with empty places. Call it after adding the cells.
void FillVacancies(ScrollView& list, float cellSize);

struct Card {
  SceneObject& root;
  Image& icon;
  Text& name;
};
// A selectable cell of a three-column list, with room for a line of numbers at its foot.
Card AddCard(ScrollView& list, std::string name);

// A slider between a minus and a plus button, with its value on the knob.
Slider& QuantitySlider(SceneObject& parent, ActionCallback onChanged);

// Four slots, named after the handler that `onPress` gives for each.
void Requirements(SceneObject& parent, RequirementSlots& slots, float y,
                  const std::function<kit::Handler(int)>& onPress);

// An icon, a caption and a value in one line. Gives the value.
Text& SummaryLine(SceneObject& parent, std::string_view icon, std::string caption, Vec2 at, float width);

// A button that plays a video.
Button& VideoButton(SceneObject& parent, kit::Handler handler, std::string text, Vec2 at, Vec2 size);

// A button with a small caption over an icon and an amount.
kit::ButtonParts CaptionedPrice(SceneObject& parent, kit::Handler handler, std::string caption, std::string_view icon,
                                Vec2 at, Vec2 size, kit::Face face);

}  // namespace tall
