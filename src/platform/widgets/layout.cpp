/*
 * Places an object's shown children in a grid or side by side. Each layout enters g_layouts when
 * it is created, and ArrangeAll drops the destroyed ones before it walks that list backwards. The
 * grid also writes its own height, which a layout arranged after it can then use.
 */
#include "platform/widgets/layout.h"

#include "platform/widgets/text.h"

namespace {
std::vector<Ref<LayoutComponent>> g_layouts;

std::vector<SceneObject*> ShownChildren(const SceneObject& parent) {
  std::vector<SceneObject*> shown;
  for (const auto& child : parent.Children()) {
    if (child->IsActive() && !child->IsBeingDestroyed()) shown.push_back(child.get());
  }
  return shown;
}

float WidthOf(const SceneObject& object) {
  const Text* label = object.size.x == 0 ? object.Get<Text>() : nullptr;
  return label ? label->Layout().size.x : object.size.x;
}
}  // namespace

void LayoutComponent::OnCreate() {
  g_layouts.emplace_back(this);
  Arrange();
}

void LayoutComponent::ArrangeAll() {
  std::erase_if(g_layouts, [](const Ref<LayoutComponent>& layout) { return !layout; });
  // Nothing may be added to g_layouts during this walk, since growth of the vector would
  // invalidate the iterator.
  for (auto layout = g_layouts.rbegin(); layout != g_layouts.rend(); ++layout) {
    if ((*layout)->IsActiveAndEnabled()) (*layout)->Arrange();
  }
}

void GridLayout::Arrange() {
  const std::vector<SceneObject*> cells = ShownChildren(Object());
  float top = padding;
  float rowHeight = 0;
  for (int i = 0; i < std::ssize(cells); ++i) {
    SceneObject& cell = *cells[i];
    const int column = i % columns;
    // Moves down past the row just ended, and the exchange starts the new row's height at 0.
    if (column == 0 && i > 0) top += std::exchange(rowHeight, 0) + spacing.y;
    rowHeight = std::max(rowHeight, cell.size.y);
    cell.Anchor({0.5f, 1});
    // With 3 columns, cells 100 wide and a gap of 10, the columns stand at -110, 0 and 110.
    cell.localPosition.x =
        (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (cell.size.x + spacing.x);
    cell.localPosition.y = -top - cell.size.y / 2;
  }
  Object().size.y = top + rowHeight + padding;
}

void RowLayout::Arrange() {
  const std::vector<SceneObject*> cells = ShownChildren(Object());
  // Starts one gap short because the loop adds one per cell. Widths 40 and 60 with a gap of 10
  // total 110, so the centres are -35 and 25.
  float total = -spacing;
  for (const SceneObject* cell : cells) total += WidthOf(*cell) + spacing;
  float left = -total / 2;
  for (SceneObject* cell : cells) {
    cell->localPosition.x = left + WidthOf(*cell) / 2;
    left += WidthOf(*cell) + spacing;
  }
}
