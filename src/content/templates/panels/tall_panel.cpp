/*
 * Builds the pieces that several tall panels put together, and adds two layout components that
 * keep some of them up to date. The functions create objects under a given parent and hand back
 * references, or fill the caller's tabs and slots, so that a panel can set texts and states later.
 * SliderStepper serves QuantitySlider, and Vacancies serves FillVacancies; both do their work in
 * Arrange and so follow changes made elsewhere. Order matters for lists: the cells are added first
 * and the empty places after them.
 */
#include "content/templates/panels/tall_panel.h"

#include "panels/panel_tabs.h"
#include "panels/requirement_slots.h"

namespace tall {
namespace {

// Steps a slider, and writes its value on the knob however that was changed.
class SliderStepper final : public LayoutComponent {
 public:
  explicit SliderStepper(kit::SliderParts parts) : slider_(&parts.slider), value_(&parts.value) {}

  // The value is cut to a whole number, so 3.7 shows as 3.
  void Arrange() override { value_->text = std::to_string(Truncate(slider_->Value())); }
  void OnClickStep(int step) const { slider_->SetValue(slider_->Value() + static_cast<float>(step)); }

 private:
  Ref<Slider> slider_;
  Ref<Text> value_;
};

// Shows as many of a grid's last children as it takes to complete its rows, however many of the others are shown.
class Vacancies final : public LayoutComponent {
 public:
  Vacancies(int columns, int leastPlaces) : columns_(columns), leastPlaces_(leastPlaces) {}

  // Relies on the last leastPlaces_ children being the empty places, so a cell added after them
  // would be taken for one. Hidden cells are not counted. With 3 columns and 9 places, 4 shown
  // cells leave 5 places visible; 10 cells round up to 12 and leave 2; 9 cells leave none.
  void Arrange() override {
    const auto& cells = Object().Children();
    const auto first = cells.end() - leastPlaces_;
    const auto taken = std::count_if(cells.begin(), first, [](const auto& cell) { return cell->IsActive(); });
    const auto places = std::max<std::ptrdiff_t>(leastPlaces_, (taken + columns_ - 1) / columns_ * columns_);
    for (int i = 0; i < leastPlaces_; ++i) first[i]->SetActive(taken + i < places);
  }

 private:
  int columns_;
  int leastPlaces_;
};

}  // namespace

SceneObject& Panel(SceneObject& root, kit::Handler close, std::string title) {
  return kit::Panel(root, std::move(close), std::move(title), {kit::kLargestBoard.x, 1020}).body;
}

void Tabs(SceneObject& body, PanelTabs& tabs, std::vector<Tab> offered, float y) {
  std::vector<kit::Tab> headers;
  headers.reserve(offered.size());
  for (Tab& tab : offered) headers.push_back(std::move(tab.header));
  const std::vector<Ref<Image>> made = kit::Tabs(body, std::move(headers), {0, y}, kWidth);
  // The header is stored under the tab's own number, not its place in the row, as the two differ
  // when a tab is left out or put first. Only the headers were moved from `offered`, so the
  // indices can still be read.
  for (std::size_t i = 0; i < made.size(); ++i) tabs.headers[offered[i].index] = made[i];
}

Tab CampTab(int index, kit::Handler handler, bool captioned) {
  return {index, {std::move(handler), captioned ? kit::Words("panel/camp_tab") : "", "Icon/Map"}};
}

// Takes edges instead of a centre and a height: 366 and -258 give a centre of 54 and a height of
// 624.
ScrollView& List(SceneObject& parent, float top, float bottom, int columns, float gap) {
  return kit::List(parent, {0, (top + bottom) / 2}, {kWidth, top - bottom}, columns, Vec2(gap));
}

// Copies the first content's size, anchor, pivot and grid settings but none of its cells. The list
// must already have a content with a GridLayout, and list.content still points to the first.
SceneObject& AddPage(ScrollView& list) {
  const SceneObject& first = *list.content;
  const GridLayout& grid = *first.Get<GridLayout>();
  SceneObject& page = first.Parent()->AddChild(first.name, {}, first.size).Anchor(first.anchorMin);
  page.pivot = first.pivot;
  page.Add<GridLayout>(grid.columns, grid.spacing, grid.padding);
  page.SetActive(false);
  return page;
}

void FillVacancies(ScrollView& list, float cellSize) {
  const GridLayout& grid = *list.content->Get<GridLayout>();
  // One gap is added to the height because n rows have only n - 1 gaps. For a list 624 high, cells
  // of 196 and a gap of 12, 636 / 208 gives 3 whole rows, so 9 places in 3 columns.
  const int places = grid.columns * Truncate((list.Object().size.y + grid.spacing.y) / (cellSize + grid.spacing.y));
  for (int i = 0; i < places; ++i) kit::Icon(*list.content, "UI/Vacancy", {}, cellSize);
  list.content->Add<Vacancies>(grid.columns, places);
}

Card AddCard(ScrollView& list, std::string name) {
  Image& cell = kit::SelectableCell(*list.content, {}, kCardSize);
  cell.blocksPointer = true;
  SceneObject& root = cell.Object();
  root.name = std::move(name);
  return {root, kit::IconOnDisc(root, "", {0, 43}, 98), kit::Label(root, "", {0, -31}, {184, 50}, 23)};
}

Slider& QuantitySlider(SceneObject& parent, ActionCallback onChanged) {
  constexpr float kStepButton = 68;
  // Leaves 74 on each side, for a button of 68 and a gap of 6, so the slider and its buttons
  // together fill kWidth.
  const kit::SliderParts parts = kit::CountSlider(parent, {0, kSliderY}, kWidth - 2 * (kStepButton + 6));
  parts.slider.Reset(1, 1);
  // The new value is dropped, so the callback has to read it from the slider.
  parts.slider.onChanged = [call = std::move(onChanged)](float) { call(); };
  auto& stepper = parts.slider.Object().Add<SliderStepper>(parts);
  for (const int step : {-1, 1}) {
    kit::IconButton(parent, HANDLER(stepper, OnClickStep, step), step < 0 ? "UI/Minus" : "UI/Plus",
                    {static_cast<float>(step) * (kWidth - kStepButton) / 2, kSliderY}, kStepButton);
  }
  return parts.slider;
}

// Appends to the slots, so call it once for each RequirementSlots. Four cells of 147 with three
// gaps of 8 take 612, which just fits kWidth.
void Requirements(SceneObject& parent, RequirementSlots& slots, float y,
                  const std::function<kit::Handler(int)>& onPress) {
  constexpr int kMostRequirements = 4;
  SceneObject& row = parent.AddChild("Requirements", {0, y});
  for (int i = 0; i < kMostRequirements; ++i) {
    SceneObject& cell = kit::Cell(row, {}, kRequirementSize).Object();
    kit::Pressable(cell, onPress(i));
    slots.slots.push_back({.cell = &cell,
                           .icon = &kit::Icon(cell, "", {-38, 22}, 58),
                           .count = &kit::CountLabel(cell, {31, 20}, {76, 36}),
                           .name = &kit::Label(cell, "", {0, -30}, {137, 48}, 20)});
  }
  row.Add<RowLayout>(8);
}

// The three parts are placed from the left edge, centred on `at`. For a width of 300 the icon
// spans -150 to -114, the caption -108 to 62 and the value 62 to 150. The width must be more than
// 130, or nothing is left for the caption.
Text& SummaryLine(SceneObject& parent, std::string_view icon, std::string caption, Vec2 at, float width) {
  constexpr float kIcon = 36;
  constexpr float kValue = 88;
  kit::Icon(parent, icon, at + Vec2((kIcon - width) / 2, 0), kIcon);
  kit::Label(parent, std::move(caption), at + Vec2((kIcon + 6 - kValue) / 2, 0), {width - kIcon - kValue - 6, 36}, 22,
             Align::Left)
      .color = Palette::kSand;
  return kit::Label(parent, "", at + Vec2((width - kValue) / 2, 0), {kValue, 36}, 26, Align::Right);
}

Button& VideoButton(SceneObject& parent, kit::Handler handler, std::string text, Vec2 at, Vec2 size) {
  const kit::ButtonParts parts =
      kit::TextButton(parent, std::move(handler), std::move(text), at, size, kit::Face::Teal, "Icon/Video");
  parts.icon->Object().SetScale(0.85f);
  parts.label->fontSize = 27;
  return parts.button;
}

kit::ButtonParts CaptionedPrice(SceneObject& parent, kit::Handler handler, std::string caption, std::string_view icon,
                                Vec2 at, Vec2 size, kit::Face face) {
  kit::ButtonParts parts = kit::BlankButton(parent, std::move(handler), at, size, face);
  kit::Label(parts.root, std::move(caption), {0, 24}, {size.x - 28, 30}, 22);
  const kit::Amount price = kit::IconAmount(parts.root, icon, "", {0, -11}, 27);
  // A blank button has no icon or amount of its own, so those of the price are put in, and callers
  // can use the result like that of any other button. The amount is still empty.
  parts.icon = &price.icon;
  parts.label = &price.text;
  return parts;
}

}  // namespace tall
