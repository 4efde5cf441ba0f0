#include "playtest/actions.h"

#include <fmt/core.h>

#include <algorithm>

#include "buildings/building_guide.h"
#include "buildings/building_object.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "playtest/on_screen.h"
#include "playtest/playtest.h"
#include "world/camera_control.h"
#include "world/input_handler.h"
#include "world/nature/world_drop_item.h"
#include "world/world.h"

namespace {
// A player waits for a panel to finish popping in, or for the last one to go, and so does a script.
constexpr int kFramesOfPatience = 40;

// `find` is asked anew each frame, until what it gives has stopped moving and can be reached.
template <class Find>
Vec2 WaitToReach(Playtest& game, const std::string& what, Find find) {
  game.GetEngine();
  std::string obstacle;
  std::optional<Vec2> last;
  for (int frame = 0; frame <= kFramesOfPatience; ++frame, game.Step()) {
    SceneObject* object = find();
    obstacle = "none visible";
    const std::optional<Vec2> point = object ? Reach(*object, &obstacle) : std::nullopt;
    if (point && (frame == kFramesOfPatience || (last && glm::distance(*point, *last) < 1))) return *point;
    last = point;
  }
  throw PlayFailure(fmt::format("expected to reach {}, found {}", what, obstacle));
}

bool ShowsRed(const BuildingGuide& guide) {
  const Color shown = guide.spriteRenderers[0]->color;
  return shown.r > shown.g;
}

// The middle of the nearest footprint where the building fits and a finger can let go of it: wholly in view, and not
// under a control of the display.
std::optional<Vec2> NearestFreeGround(const BuildingObject& building) {
  const Vec2Int size = building.ObjectSize();
  const Rect view = Camera::main->View();
  std::vector<Vec2> middles;
  WorldRule::ForEachCell([&](Vec2Int zero) {
    const Rect footprint{Vec2(zero), Vec2(zero + size)};
    if (view.Contains(footprint.min) && view.Contains(footprint.max) &&
        World::instance->CanPlacableWithoutBlock(zero, size)) {
      middles.push_back(footprint.Centre());
    }
  });
  const Vec2 now = building.Object().Position();
  std::ranges::stable_sort(middles, {}, [now](Vec2 middle) { return glm::distance(middle, now); });
  std::vector<Vec2> onScreen(middles.size());
  std::ranges::transform(middles, onScreen.begin(), [](Vec2 middle) { return Camera::main->WorldToScreen(middle); });
  const std::vector<PointerRouter::Hit> hits = PointerRouter::HitTest(onScreen);
  for (std::size_t i = 0; i < middles.size(); ++i) {
    if (!(hits[i].object && hits[i].object->GetInParents<Canvas>())) return middles[i];
  }
  return std::nullopt;
}

template <class Widget>
SceneObject* Frontmost() {
  for (const Ref<SceneObject>& control : VisibleControls()) {
    if (const Widget* widget = control->GetInParents<Widget>()) return &widget->Object();
  }
  return nullptr;
}
}  // namespace

void Press(Playtest& game, const std::string& name) {
  game.Tap(WaitToReach(game, name, [&name] { return FindVisible(name); }));
}

void Slide(Playtest& game, float value) {
  WaitToReach(game, "a slider", Frontmost<Slider>);
  const Ref slider = Frontmost<Slider>()->Get<Slider>();
  game.Drag(WorldToScreenInView(slider->WorldPointOf(slider->Value())),
            WorldToScreenInView(slider->WorldPointOf(value)));
  if (slider && std::abs(slider->Value() - value) > 0.01f) {
    throw PlayFailure(fmt::format("expected the slider at {}, found it at {}", value, slider->Value()));
  }
}

void Type(Playtest& game, const std::string& text) {
  game.Tap(WaitToReach(game, "an input field", Frontmost<InputField>));
  Input::FeedText(text);
  game.Step();
}

void FreeGuide(Playtest& game) {
  game.GetEngine();
  const std::vector<Ref<BuildingGuide>> guides = Scene::FindAll<BuildingGuide>();
  if (guides.empty()) throw PlayFailure("expected a placement guide, found none");
  const Ref<BuildingGuide> guide = guides.front();
  if (!ShowsRed(*guide)) return;
  const Vec2 from =
      WaitToReach(game, "the placement guide", [guide] { return guide ? &guide->dragHandler->Object() : nullptr; });
  const std::optional<Vec2> to = NearestFreeGround(*guide->Object().GetInParents<BuildingObject>());
  if (!to) throw PlayFailure("expected free ground in view to drag the guide to, found none");
  game.Drag(from, Camera::main->WorldToScreen(*to));
  if (guide && ShowsRed(*guide)) {
    throw PlayFailure(fmt::format("expected the guide green at ({}, {}), found it red", to->x, to->y));
  }
}

void Look(Playtest& game, Vec2 worldPoint) {
  game.GetEngine();
  if (!CameraControl::instance) throw PlayFailure("expected a camp to look at, found none");
  // Like a drag, this ends a glide that would carry the camera away again.
  CameraControl::instance->Translate(ToVec3(worldPoint) - Camera::main->Object().Position());
  game.Step();
}

void Pan(Playtest& game, Vec2 worldPoint) {
  // Nearer than this the view is centred; a shorter stroke could be taken for a tap.
  constexpr float kCloseEnoughScreenHeights = 0.03f;
  // Strokes keep this far from the screen's edges, and the finger comes down at one of these places.
  constexpr float kMargin = 0.1f;
  constexpr int kPlacesAcross = 5;
  constexpr int kPlacesDown = 9;
  constexpr int kMostStrokes = 12;
  constexpr float kLongestStroke = 0.6f;

  game.GetEngine();
  if (!CameraControl::instance) throw PlayFailure("expected a camp to pan over, found none");
  // A stroke over a map that cannot move is a tap where it ends.
  if (!InputHandler::instance->cameraMovable || CameraControl::instance->cameraLock) return;
  const Vec2 screen = Screen::Size();
  const Rect inner{screen * kMargin, screen * (1 - kMargin)};
  const auto isBareMap = [](Vec2 point) {
    const Collider* hit = Collider::At(Camera::main->ScreenToWorld(point));
    return PointerRouter::HandlerAt<DragHandler>(point) == InputHandler::instance.Get() &&
           !(hit && hit->Object().tag == WorldDropItem::kTag);
  };
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    const Vec2 travel = screen / 2.0f - Camera::main->WorldToScreen(worldPoint);
    if (glm::length(travel) < kCloseEnoughScreenHeights * screen.y) return;
    // No longer than most of the way across the margins, so that many places can start it.
    const Vec2 reach = inner.max - inner.min;
    const Vec2 longest = reach * kLongestStroke;
    const float part = std::min(
        {1.0f, longest.x / std::max(std::abs(travel.x), 1.0f), longest.y / std::max(std::abs(travel.y), 1.0f)});
    const Vec2 move = travel * part;
    std::optional<Vec2> start;
    for (int down = 0; down < kPlacesDown && !start; ++down) {
      for (int across = 0; across < kPlacesAcross && !start; ++across) {
        const Vec2 share{static_cast<float>(across) / (kPlacesAcross - 1),
                         static_cast<float>(down) / (kPlacesDown - 1)};
        const Vec2 place = inner.min + reach * share;
        const Vec2 end = place + move;
        if (inner.Contains(end) && isBareMap(place)) start = place;
      }
    }
    if (!start) throw PlayFailure("expected bare ground to drag the map by, found none");
    const Vec3 before = Camera::main->Object().Position();
    game.Drag(*start, *start + move);
    // The view is at the map's edge.
    if (glm::distance(before, Camera::main->Object().Position()) < 0.01f) return;
  }
}

void ReadBubble(Playtest& game) {
  constexpr double kSecondsForAPage = 0.6;
  WaitToReach(game, "a speech bubble", [] { return FindVisible("TextBubble"); });
  for (const Ref bubble = FindVisible("TextBubble"); bubble && bubble->localScale.x > 0; game.Wait(kSecondsForAPage)) {
    game.Tap(WaitToReach(game, "the bubble's next page", [bubble] { return bubble.Get(); }));
  }
}

void Sweep(Playtest& game) {
  game.GetEngine();
  std::vector<Vec2> drops;
  for (const Ref<Collider>& collider : Collider::All()) {
    const Vec2 position = collider->Object().Position();
    if (collider->Object().tag == WorldDropItem::kTag && Camera::main->View().Contains(position)) {
      drops.push_back(Camera::main->WorldToScreen(position));
    }
  }
  // The finger has to come down on a drop that no button or bubble covers; from there it may pass under them.
  const auto start = std::ranges::find_if(drops, [](Vec2 drop) {
    const DragHandler* handler = PointerRouter::HandlerAt<DragHandler>(drop);
    return handler && dynamic_cast<const ClickHandler*>(handler) == PointerRouter::HandlerAt<ClickHandler>(drop);
  });
  if (start == drops.end()) return;
  Input::FeedPress(0, *start);
  game.Step();
  for (const Vec2 drop : drops) {
    Input::FeedMove(0, drop);
    game.Step(2);
  }
  Input::FeedRelease(0, drops.back());
  game.Step();
}
