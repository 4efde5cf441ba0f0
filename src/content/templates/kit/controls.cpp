/*
 * Builds the controls that keep a state: scrolling lists, count sliders, switches, dropdowns and
 * text fields. A builder lays out the pictures and wires them into a component such as ScrollView,
 * Slider or Toggle, which it gives back for the caller to use. Start values are set last, once the
 * parts that show them are in place. A dropdown's options are themselves a List of TextButtons.
 */
#include "content/templates/kit/controls.h"

#include "platform/scene/scene.h"

namespace kit {
namespace {
SceneObject& SwitchState(SceneObject& track, Color color, float knobX) {
  SceneObject& state = track.AddChild("State");
  Picture(state, "UI/BarFill", {}, track.size - 10.0f).color = color;
  Icon(state, "UI/Knob", {knobX, 0}, 64);
  return state;
}

// The list lies over everything else on the canvas, and a tap beside it closes it.
SceneObject& OptionList(Dropdown& dropdown, const std::string& name, Vec2 size) {
  constexpr float kRowHeight = 64;
  constexpr float kRowGap = 6;
  constexpr float kRowsShown = 6.5f;
  SceneObject& list = dropdown.Object().Parent()->AddChild("Options", dropdown.Object().localPosition);
  list.Add<SortingGroup>(Sorting{SortingLayer::Overlay, 100}, SortingGroup::Inside::ByHierarchy).overrideSorting = true;
  // First in the list, so that the board and its rows lie over it.
  Pressable(list.AddChild("", {}, {9000, 9000}), HANDLER(dropdown, Close));

  // Three options give 3 * 70 = 210; from seven on the height stays at 455, where a half-shown row
  // tells that there is more.
  const float height = std::min(kRowsShown, static_cast<float>(dropdown.options.size())) * (kRowHeight + kRowGap);
  Image& board = Picture(list, "UI/Panel", {}, Vec2(size.x, height) + 56.0f);
  // Keeps a tap between the rows from reaching the closing area behind.
  board.blocksPointer = true;
  SceneObject& rows = *List(board.Object(), {}, {size.x + 8, height}, 1, {0, kRowGap}).content;
  for (int i = 0; i < std::ssize(dropdown.options); ++i) {
    TextButton(rows, {fmt::format("{}/{}", name, i), Bind(&dropdown, &Dropdown::Choose, i)}, dropdown.options[i], {},
               {size.x - 16, kRowHeight}, Face::Wood);
  }
  list.SetActive(false);
  return list;
}
}  // namespace

ScrollView& List(SceneObject& parent, Vec2 at, Vec2 size, int columns, Vec2 spacing) {
  constexpr float kRoomForBrackets = 5;
  SceneObject& view = parent.AddChild("List", at, size);
  view.Add<HitArea>();
  SceneObject& window = view.AddChild("Window").Stretch({-kRoomForBrackets, 0});
  window.Add<ClipRect>();
  SceneObject& content = window.AddChild("Content", {}, {size.x, 0}).Anchor({0.5f, 1});
  // Held by its top edge, so that more rows lengthen it downwards.
  content.pivot = {0.5f, 1};
  Image& thumb = Picture(view, "UI/Round", {7, 0}, {6, 0});
  thumb.color = Palette::kHoney;

  ScrollView* list = nullptr;
  // The lambda has to run before BuildTogether returns, since list is dereferenced straight after.
  Scene::BuildTogether([&] {
    list = &view.Add<ScrollView>();
    list->content = &content;
    list->thumb = &thumb.Object().Anchor({1, 0.5f});
    content.Add<GridLayout>(columns, spacing, kRoomForBrackets);
  });
  return *list;
}

SliderParts CountSlider(SceneObject& parent, Vec2 at, float width) {
  constexpr float kKnob = 68;
  // The track is a knob shorter than the width, so that the knob stays inside the width at both
  // ends: 400 gives a track of 332, and Reach adds 34 on each side to take the pointer over the
  // full 400.
  SceneObject& track = parent.AddChild("Slider", at, {width - kKnob, kKnob});
  track.AddChild("Reach").Stretch({-kKnob / 2, 0}).Add<HitArea>();
  Image& fill = Gauge(track, {}, {width - kKnob / 2, 30}, Palette::kSun);
  SceneObject& knob = Icon(track, "UI/Knob", {}, kKnob).Object();
  Text& value = InkLabel(knob, "", FaceCentre(knob.size), {kKnob - 14, 40}, 30);
  value.wrap = false;
  Slider& slider = track.Add<Slider>();
  slider.handle = &knob;
  slider.fill = &fill;
  return {slider, value};
}

Toggle& Switch(SceneObject& parent, std::string name, Vec2 at) {
  SceneObject& root = parent.AddChild(std::move(name), at, {132, 72});
  root.Add<HitArea>();
  SceneObject& track = Picture(root, "UI/Bar", {}, {120, 44}).Object();
  Toggle& toggle = root.Add<Toggle>();
  toggle.shownWhenOn = &SwitchState(track, Palette::kLeaf, 32);
  toggle.shownWhenOff = &SwitchState(track, Colors::kClear, -32);
  // Set after both states are wired in, so that the switch starts with the right one shown.
  toggle.SetOn(false);
  return toggle;
}

Dropdown& Choice(SceneObject& parent, const std::string& name, std::vector<std::string> options, Vec2 at, Vec2 size) {
  Image& face = Picture(parent, "UI/Field", at, size);
  face.blocksPointer = true;
  SceneObject& root = face.Object();
  root.name = name;
  Icon(root, "UI/Arrow", {size.x / 2 - 34, 0}, 36).Object().localRotation = -90;
  Dropdown& dropdown = root.Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.caption = &InkLabel(root, "", {-20, 0}, {size.x - 80, size.y - 20});
  // Makes its rows once, from dropdown.options, so the options must be in place by now and later
  // changes to them add no rows.
  dropdown.list = &OptionList(dropdown, name, size);
  dropdown.SetValue(0);
  return dropdown;
}

InputField& Field(SceneObject& parent, std::string placeholder, Vec2 at, Vec2 size) {
  Image& face = Picture(parent, "UI/Field", at, size);
  face.blocksPointer = true;
  const Vec2 box = size - Vec2(48, 20);
  Text& hint = InkLabel(face.Object(), std::move(placeholder), {}, box, 28);
  hint.color = Palette::kBark.WithAlpha(0.6f);
  InputField& field = face.Object().Add<InputField>();
  field.placeholder = &hint.Object();
  // The same box as the hint, so that typed text takes its place.
  field.label = &InkLabel(face.Object(), "", {}, box, 34);
  field.caret = &field.label->Object().AddChild("Caret", {}, {3, 40}).Add<Image>(Palette::kInk).Object();
  field.caret->SetActive(false);
  return field;
}

}  // namespace kit
