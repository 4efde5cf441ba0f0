#include "buildings/building_guide.h"

#include <vector>

#include "platform/input/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "quests/tutorial_manager.h"

namespace {

// From the footprint's edge to the middle of the buttons, in cells.
constexpr float kButtonsBelow = 2;
constexpr float kButtonsAbove = 1.5f;
// Between a button and the side of the screen, in cells.
constexpr float kEdgeRoom = 0.2f;
// One cell is too small for a finger.
constexpr float kLeastDragArea = 2;

// A finger reaches a button there, rather than the screen's edge or a control of the display.
bool InReach(const Rect& onScreen, const PointerRouter::Hit& hit) {
  return onScreen.Intersection(Screen::SafeArea()) == onScreen && !(hit.object && hit.object->GetInParents<Canvas>());
}

}  // namespace

void BuildingGuideDragHandler::OnDrag(const PointerEvent& event) {
  if (dragEvent) dragEvent(ToVec3(event.WorldPosition()));
}

void BuildingGuide::Init(Vec2Int size, BuildingDragEvent dragEvent, BuildStartEvent onButton) {
  const Vec2 footprint(size);
  dragHandler->Object().localScale = {std::max(footprint.x, kLeastDragArea), std::max(footprint.y, kLeastDragArea)};
  spriteRenderers[0]->Object().localScale = footprint + Vec2(2, 0);
  spriteRenderers[1]->Object().localScale = footprint + Vec2(0, 2);
  footprintHeight_ = footprint.y;
  worldCanvas->localPosition = {0, -footprint.y * 0.5f - kButtonsBelow, 0};
  placedFor_ = {};
  outline->size = footprint;
  dragHints->SetActive(dragEvent != nullptr);
  dragHandler->Init(std::move(dragEvent));
  buildEvent = std::move(onButton);
}

void BuildingGuide::OnFrame() {
  const Camera& camera = *Camera::main;
  const Vec3 inView = Object().Position() - camera.Object().Position();
  const std::array<float, 5> view{inView.x, inView.y, camera.OrthographicSize(), Screen::Size().x, Screen::Size().y};
  if (std::exchange(placedFor_, view) != view) KeepButtonsInReach();
}

// How far the buttons move across so that both lie inside the safe part of the screen, as beside a building at the
// map's left or right edge.
float BuildingGuide::SideStep() const {
  const Camera& camera = *Camera::main;
  const float left = camera.ScreenToWorld(Screen::SafeArea().min).x + kEdgeRoom;
  const float right = camera.ScreenToWorld(Screen::SafeArea().max).x - kEdgeRoom;
  float from = 0;
  float to = 0;
  for (const Ref<SceneObject>& button : buttons) {
    from = std::min(from, (button->localPosition.x - button->size.x / 2) * Canvas::kWorldScale);
    to = std::max(to, (button->localPosition.x + button->size.x / 2) * Canvas::kWorldScale);
  }
  const float x = Object().Position().x;
  return std::max(0.0f, left - (x + from)) + std::min(0.0f, right - (x + to));
}

// The buttons go below the footprint. Where the display or the screen's edge would hide them there, as near a building
// that is dragged low, they go above it, as low as a finger can still press both; so a player is never left without
// its OK and cancel. Near a side of the screen they step in from it.
void BuildingGuide::KeepButtonsInReach() {
  const Camera& camera = *Camera::main;
  const float below = -footprintHeight_ * 0.5f - kButtonsBelow;
  const float above = footprintHeight_ * 0.5f + kButtonsAbove;
  worldCanvas->localPosition.x = SideStep();
  const Vec3 root = Object().Position() + Vec3(worldCanvas->localPosition.x, 0, 0);
  std::vector<float> heights{below};
  for (float y = above; root.y + y < camera.View().max.y; ++y) heights.push_back(y);

  std::vector<Rect> places;
  std::vector<Vec2> centres;
  for (const float y : heights) {
    for (const Ref<SceneObject>& button : buttons) {
      const Vec2 centre = Vec2(root) + Vec2(button->localPosition.x * Canvas::kWorldScale, y);
      places.push_back(
          camera.WorldToScreenTransform().Bounds(Rect::Around(centre, button->size * Canvas::kWorldScale)));
      centres.push_back(places.back().Centre());
    }
  }
  const std::vector<PointerRouter::Hit> hits = PointerRouter::HitTest(centres);
  for (std::size_t row = 0; row < heights.size(); ++row) {
    bool reached = true;
    for (std::size_t i = row * buttons.size(); i < (row + 1) * buttons.size(); ++i) {
      reached = reached && InReach(places[i], hits[i]);
    }
    if (!reached) continue;
    worldCanvas->localPosition.y = heights[row];
    return;
  }
  worldCanvas->localPosition.y = below;
}

void BuildingGuide::SetColor(Color color) {
  for (const Ref<Renderer>& bar : spriteRenderers) bar->color = color;
  // The bars lie on the ground and may be hidden by whatever blocks the spot; the outline never is.
  for (const Ref<Renderer>& edge : edges) edge->color = color.r > color.g ? color.WithAlpha(1) : Colors::kWhite;
}

void BuildingGuide::OnClickButton(bool okay) {
  if (okay || TutorialManager::isTutorialEnd()) buildEvent(okay);
}
