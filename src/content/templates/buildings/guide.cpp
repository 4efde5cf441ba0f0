// The template of the placement guide.
#include "buildings/building_guide.h"
#include "content/templates/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace {

// On the ground, so that the building keeps its own colours.
constexpr Sorting kBars{SortingLayer::Floor, 50};
// Over the bubbles, which would otherwise take the touches.
constexpr Sorting kFootprint{SortingLayer::WorldUI, 50};
// One order above the footprint, so the arrows and buttons stay in front of its edges and its drag
// area.
constexpr Sorting kControls{SortingLayer::WorldUI, 51};

// The footprint's edge in that direction, and an arrow that points away from it.
void AddSide(BuildingGuide& guide, float degrees) {
  // In floats the cosine of a quarter turn comes out as a tiny number instead of zero. Rounding
  // leaves exact units, so 90 degrees gives {0, 1}.
  const Vec2 outward{std::round(std::cos(degrees * kRadiansPerDegree)),
                     std::round(std::sin(degrees * kRadiansPerDegree))};
  // Maps the direction from -1..1 to the anchor range 0..1. For {0, 1} the middle is {0.5, 1} and
  // halfAlong is {0.5, 0}, so the edge runs from {0, 1} to {1, 1}.
  const Vec2 middle = (outward + 1.0f) * 0.5f;
  const Vec2 halfAlong = Vec2(std::abs(outward.y), std::abs(outward.x)) * 0.5f;
  SceneObject& edge = guide.outline->AddChild("Edge", {}, Vec2(0.08f));
  edge.anchorMin = middle - halfAlong;
  edge.anchorMax = middle + halfAlong;
  guide.edges.emplace_back(&edge.Add<Image>(Colors::kWhite))->sorting = kFootprint;

  Image& arrow = kit::Icon(*guide.dragHints, "UI/Arrow", outward * 0.55f, 0.8f);
  arrow.sorting = kControls;
  // Side 0 faces positive x and is left unturned, so the arrow's drawing has to point that way.
  arrow.Object().Anchor(middle).localRotation = degrees;
}

void BuildGuide(SceneObject& root) {
  auto& guide = root.Add<BuildingGuide>();
  for (Ref<Renderer>& bar : guide.spriteRenderers) {
    bar = &root.AddChild("Bar", {}, {1, 1}).Add<Image>(Colors::kClear);
    bar->sorting = kBars;
  }
  SceneObject& dragArea = root.AddChild("DragArea", {}, {1, 1});
  dragArea.Add<HitArea>(kFootprint);
  guide.dragHandler = &dragArea.Add<BuildingGuideDragHandler>();
  // The outline and its hints must exist before the loop below, because AddSide reads both from
  // the guide. The edges are anchored to the outline and so follow its size.
  guide.outline = &root.AddChild("Outline");
  guide.dragHints = &guide.outline->AddChild("DragHints").Stretch();
  for (int side = 0; side < 4; ++side) AddSide(guide, 90.0f * static_cast<float>(side));

  SceneObject& buttons = root.AddChild("Buttons");
  buttons.SetScale(Canvas::kWorldScale);
  buttons.Add<SortingGroup>(kControls, SortingGroup::Inside::ByHierarchy);
  // Cancel comes first and passes false; okay comes second and passes true.
  guide.buttons = {&kit::RoundButton(buttons, HANDLER(guide, OnClickButton, false), "Icon/Cancel", {-54, -4}, 88).root,
                   &kit::RoundButton(buttons, HANDLER(guide, OnClickButton, true), "Icon/Okay", {54, -4}, 88).root};
  guide.worldCanvas = &buttons;
}

const TemplateRegistration kGuide("Building/Guide", BuildGuide);

}  // namespace
