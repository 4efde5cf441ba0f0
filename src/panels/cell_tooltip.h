// The tooltip over a cell of a scrolling list, which goes away once the cell has been scrolled from under it. It is
// part of its panel.
#pragma once

#include <string>

#include "platform/scene/ref.h"

class SceneObject;

class CellTooltip {
 public:
  void Show(SceneObject& cell, std::string text);
  void HideIfScrolledAway() const;

 private:
  Ref<SceneObject> selectedTrns;
  float selectedPosY = 0;
};
