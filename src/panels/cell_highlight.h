// How a list marks its selected entry: a gray background among the black ones of the others.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/image.h"

inline void HighlightCell(Image& background, bool selected) {
  background.color = selected ? Colors::kGray : Colors::kBlack;
}

// For a cell that has its background on its own object.
inline void HighlightCell(const SceneComponent& cell, bool selected) {
  HighlightCell(*cell.Object().Get<Image>(), selected);
}
