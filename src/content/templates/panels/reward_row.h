// The row of cells in which a pop-up shows what it gives.
#pragma once

#include <vector>

#include "content/templates/kit/kit.h"
#include "panels/ui_rest_result_element.h"
#include "platform/widgets/layout.h"

// Gives the elements in the order their cells were made. The cells get no position of their own,
// since the RowLayout places them; icons and amounts stay empty until the owner of the elements
// fills them.
inline std::vector<Ref<UI_RestResultElement>> AddRewardRow(SceneObject& body, float y, int cells, Vec2 cellSize,
                                                           float gap) {
  SceneObject& row = body.AddChild("Rewards", {0, y});
  std::vector<Ref<UI_RestResultElement>> elements;
  for (int i = 0; i < cells; ++i) {
    const kit::Amount cell = kit::ItemCell(row, {}, cellSize);
    auto& element = cell.root.Add<UI_RestResultElement>();
    element.icon = &cell.icon;
    element.text = &cell.text;
    elements.emplace_back(&element);
  }
  row.Add<RowLayout>(gap);
  return elements;
}
