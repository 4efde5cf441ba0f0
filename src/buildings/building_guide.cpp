#include "buildings/building_guide.h"

#include "platform/scene/scene_object.h"
#include "quests/tutorial_manager.h"

namespace {

constexpr float kButtonsBelow = 2;
// One cell is too small for a finger.
constexpr float kLeastDragArea = 2;

}  // namespace

void BuildingGuideDragHandler::OnDrag(const PointerEvent& event) {
  if (dragEvent) dragEvent(ToVec3(event.WorldPosition()));
}

void BuildingGuide::Init(Vec2Int size, BuildingDragEvent dragEvent, BuildStartEvent onButton) {
  const Vec2 footprint(size);
  dragHandler->Object().localScale = {std::max(footprint.x, kLeastDragArea), std::max(footprint.y, kLeastDragArea)};
  spriteRenderers[0]->Object().localScale = footprint + Vec2(2, 0);
  spriteRenderers[1]->Object().localScale = footprint + Vec2(0, 2);
  worldCanvas->localPosition = {0, -footprint.y * 0.5f - kButtonsBelow, 0};
  outline->size = footprint;
  dragHints->SetActive(dragEvent != nullptr);
  dragHandler->Init(std::move(dragEvent));
  buildEvent = std::move(onButton);
}

void BuildingGuide::SetColor(Color color) {
  for (const Ref<Renderer>& bar : spriteRenderers) bar->color = color;
  // The bars lie on the ground and may be hidden by whatever blocks the spot; the outline never is.
  for (const Ref<Renderer>& edge : edges) edge->color = color.r > color.g ? color.WithAlpha(1) : Colors::kWhite;
}

void BuildingGuide::OnClickButton(bool okay) {
  if (okay || TutorialManager::isTutorialEnd()) buildEvent(okay);
}
