#include "playtest/actions.h"

#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "playtest/on_screen.h"
#include "playtest/playtest.h"
#include "world/camera_control.h"
#include "world/nature/world_drop_item.h"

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

void Look(Playtest& game, Vec2 worldPoint) {
  game.GetEngine();
  if (!CameraControl::instance) throw PlayFailure("expected a camp to look at, found none");
  // Like a drag, this ends a glide that would carry the camera away again.
  CameraControl::instance->Translate(ToVec3(worldPoint) - Camera::main->Object().Position());
  game.Step();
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
