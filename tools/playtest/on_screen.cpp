/*
 * Works out what a player could see and touch at this moment. VisibleRenderers lists what is drawn
 * from front to back, and the searches for labels, controls and names filter that list. Reach goes
 * further: it scrolls the object into view, picks a point on it and asks the pointer router what a
 * finger would hit there. Nothing is kept between calls, so results hold only until the game steps
 * or a list scrolls.
 */
#include "playtest/on_screen.h"

#include <fmt/core.h>

#include "platform/input/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"

namespace {
bool IsShown(const SceneObject& object) {
  // A determinant near zero means the object is scaled flat and covers no area, though it is still
  // active, as with a panel that has shrunk away.
  return object.IsActiveInHierarchy() && std::abs(object.WorldTransform().Determinant()) > 1e-12f;
}

// Frontmost first. A list that is drawn brings what is scrolled out of its view.
std::vector<Ref<Renderer>> VisibleRenderers() {
  std::vector<Ref<Renderer>> visible;
  DrawOrder order;
  const std::vector<DrawItem>& items = order.Collect(DrawOrder::Purpose::HitTesting);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    // A renderer faded out completely is skipped, and so are the scrolled-out contents if it is a
    // list.
    if (item->context->tint.a <= 0) continue;
    visible.emplace_back(item->renderer);
    const ScrollView* list = item->renderer->Object().Get<ScrollView>();
    if (!list) continue;
    const Rect view = list->Object().WorldRect();
    for (const Ref<Renderer>& renderer : list->content->GetAllInChildren<Renderer>()) {
      const SceneObject& object = renderer->Object();
      // Only parts wholly outside the list's view are added here. Those that overlap it come by
      // themselves as drawn items and would otherwise appear twice.
      if (renderer->enabled && IsShown(object) && !object.WorldRect().Overlaps(view)) visible.push_back(renderer);
    }
  }
  return visible;
}

Vec2 MiddleOf(SceneObject& object) {
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
    const SceneObject& part = renderer->Object();
    // Aims at the first part that takes touches, since the middle of the whole object may be an
    // empty spot. Without such a part the middle of its rectangle has to do.
    if (renderer->blocksPointer && renderer->IsActiveAndEnabled()) {
      return part.WorldTransform().Point(renderer->Bounds(part.LocalRect()).Centre());
    }
  }
  return object.WorldRect().Centre();
}

std::string PathOf(const SceneObject& object) {
  // Goes up to the root first, so the outermost name leads, as in "Canvas > Panel > Button".
  return (object.Parent() ? PathOf(*object.Parent()) + " > " : "") + object.name;
}
}  // namespace

// On a 720x1280 screen with 2 pixels to a unit, (100, -50) becomes (360 + 200, 640 - 100), which
// is (560, 540).
Vec2 CanvasToScreen(Vec2 point) { return Screen::Size() / 2.0f + point * Canvas::PixelsPerUnit(); }

Vec2 WorldToScreenInView(Vec2 point) {
  const Rect view = Camera::main->View();
  if (!view.Contains(point)) {
    throw PlayFailure(fmt::format("expected ({}, {}) in view, found the view from ({}, {}) to ({}, {})", point.x,
                                  point.y, view.min.x, view.min.y, view.max.x, view.max.y));
  }
  return Camera::main->WorldToScreen(point);
}

std::vector<Ref<Text>> VisibleLabels() {
  std::vector<Ref<Text>> labels;
  for (const Ref<Renderer>& renderer : VisibleRenderers()) {
    Text* label = dynamic_cast<Text*>(renderer.Get());
    if (label && !label->text.empty()) labels.emplace_back(label);
  }
  return labels;
}

std::vector<Ref<SceneObject>> VisibleControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const Ref<Renderer>& renderer : VisibleRenderers()) {
    if (renderer->blocksPointer) controls.emplace_back(&renderer->Object());
  }
  return controls;
}

SceneObject* FindVisible(std::string_view name) {
  for (const Ref<Renderer>& renderer : VisibleRenderers()) {
    // Climbing from each renderer finds objects that draw nothing themselves but have a visible
    // child. The match nearest to the frontmost renderer wins.
    for (SceneObject* object = &renderer->Object(); object; object = object->Parent()) {
      if (TemplateName(*object) == name) return object;
    }
  }
  return nullptr;
}

std::optional<Vec2> Reach(SceneObject& object, std::string* obstacle) {
  // Must come before the point is taken, because scrolling moves the object.
  if (ScrollView* list = object.GetInParents<ScrollView>()) list->Reveal(object);
  const Vec2 point = Camera::main->WorldToScreen(MiddleOf(object));
  const PointerRouter::Hit hit = PointerRouter::HitTest(point);
  // An object that takes no touches, such as a guest, is tapped through the world behind it.
  const auto renderers = object.GetAllInChildren<Renderer>();
  const bool takesTouches = std::ranges::any_of(renderers, [](const auto& part) { return part->blocksPointer; });
  const Renderer* front = hit.object ? hit.object->Get<Renderer>() : nullptr;
  const SortingGroup* group = hit.object ? hit.object->GetInParents<SortingGroup>() : nullptr;
  // Inside a sorting group the group's layer decides the drawing order, so the renderer's own is
  // looked at only without one.
  const bool onTheWorld = front && (group ? group->sorting : front->sorting).layer < SortingLayer::WorldObject;
  // A hit on a child counts as a hit on the object; a hit on anything else means it is covered,
  // save for the world behind an object without touches.
  const bool reached = hit.object && (hit.object->IsWithin(object) || (!takesTouches && onTheWorld));
  if (reached && hit.interactable) return point;
  if (obstacle) *obstacle = reached ? "it locked" : hit.object ? PathOf(*hit.object) + " over it" : "it off the screen";
  return std::nullopt;
}
