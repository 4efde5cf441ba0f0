/*
 * Shows the bubble over a cell and remembers how high the cell stood at that moment.
 * HideIfScrolledAway compares that with the present height and hides the bubble after 0.75 world
 * units up or down, so the panel has to call it while the list moves.
 */
#include "panels/cell_tooltip.h"

#include "ui/ui_explain_bubble.h"

namespace {
constexpr float kWorldUnitsAllowed = 0.75f;
}

void CellTooltip::Show(SceneObject& cell, std::string text) {
  selectedTrns = &cell;
  selectedPosY = cell.Position().y;
  // Well above the middle, so that the picture stays in sight.
  const Rect rect = cell.WorldRect();
  UI_ExplainBubble::instance->Show({rect.Centre().x, Lerp(rect.min.y, rect.max.y, 0.78f)}, std::move(text));
}

void CellTooltip::HideIfScrolledAway() const {
  if (!selectedTrns || !UI_ExplainBubble::instance->IsShowing()) return;
  if (std::abs(selectedTrns->Position().y - selectedPosY) >= kWorldUnitsAllowed) UI_ExplainBubble::instance->Hide();
}
