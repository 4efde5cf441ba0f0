#include "panels/cell_tooltip.h"

#include "ui/ui_explain_bubble.h"

namespace {
constexpr float kWorldUnitsAllowed = 0.75f;
}

void CellTooltip::Show(SceneObject& cell, std::string text) {
  selectedTrns = &cell;
  selectedPosY = cell.Position().y;
  UI_ExplainBubble::instance->Show(cell.Position(), std::move(text));
}

void CellTooltip::HideIfScrolledAway() const {
  if (!selectedTrns || !UI_ExplainBubble::instance->IsShowing()) return;
  if (std::abs(selectedTrns->Position().y - selectedPosY) >= kWorldUnitsAllowed) UI_ExplainBubble::instance->Hide();
}
