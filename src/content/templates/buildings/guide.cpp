// The template of the placement guide.
#include "buildings/building_guide.h"
#include "content/templates/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace {

// Over the bubbles, which would otherwise take the touches.
constexpr Sorting kBars{SortingLayer::WorldUI, 50};
constexpr Sorting kControls{SortingLayer::WorldUI, 51};

// One on each side of the footprint, pointing away from it.
void AddArrows(SceneObject& hints) {
  for (int side = 0; side < 4; ++side) {
    const float degrees = 90.0f * static_cast<float>(side);
    const Vec2 outward{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    Image& arrow = kit::Icon(hints, "UI/Arrow", outward * 0.5f, 0.8f);
    arrow.sorting = kControls;
    arrow.Object().Anchor((outward + 1.0f) * 0.5f).localRotation = degrees;
  }
}

void BuildGuide(SceneObject& root) {
  auto& guide = root.Add<BuildingGuide>();
  for (Ref<Renderer>& bar : guide.spriteRenderers) {
    bar = &root.AddChild("Bar", {}, {1, 1}).Add<Image>(Colors::kClear);
    bar->sorting = kBars;
  }
  SceneObject& dragArea = root.AddChild("DragArea", {}, {1, 1});
  dragArea.Add<HitArea>(kBars);
  guide.dragHandler = &dragArea.Add<BuildingGuideDragHandler>();
  guide.dragHints = &root.AddChild("DragHints");
  AddArrows(*guide.dragHints);

  SceneObject& buttons = root.AddChild("Buttons");
  buttons.SetScale(Canvas::kWorldScale);
  buttons.Add<SortingGroup>(kControls, SortingGroup::Inside::ByHierarchy);
  kit::RoundButton(buttons, HANDLER(guide, OnClickButton, false), "Icon/Cancel", {-54, -4}, 88);
  kit::RoundButton(buttons, HANDLER(guide, OnClickButton, true), "Icon/Okay", {54, -4}, 88);
  guide.worldCanvas = &buttons;
}

const TemplateRegistration kGuide("Building/Guide", BuildGuide);

}  // namespace
