// The overlay on an object that is being placed or moved. It shows the footprint and the strips beside it that must
// stay clear, takes the drags, and carries the OK and cancel buttons. Its object makes it and destroys it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/input/pointer_handlers.h"
#include "platform/render/renderer.h"

// The world position that the guide was dragged to.
using BuildingDragEvent = std::function<void(Vec3)>;
// True for the OK button, false for cancel.
using BuildStartEvent = std::function<void(bool)>;

class BuildingGuideDragHandler final : public SceneComponent, public DragHandler {
 public:
  void Init(BuildingDragEvent event) { dragEvent = std::move(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  BuildingDragEvent dragEvent;
};

class BuildingGuide final : public SceneComponent {
 public:
  // Without a `dragEvent` it stays where it is.
  void Init(Vec2Int size, BuildingDragEvent dragEvent, BuildStartEvent onButton);
  void OnFrame() override;
  void SetColor(Color color);
  void OnClickButton(bool okay);

  // The two bars and the drag area are unit squares.
  std::array<Ref<Renderer>, 2> spriteRenderers;
  Ref<BuildingGuideDragHandler> dragHandler;
  Ref<SceneObject> worldCanvas;
  // Cancel and OK, children of `worldCanvas`.
  std::array<Ref<SceneObject>, 2> buttons;
  // Takes the size of the footprint.
  Ref<SceneObject> outline;
  std::vector<Ref<Renderer>> edges;
  // The arrows that invite a drag.
  Ref<SceneObject> dragHints;

 private:
  void KeepButtonsInReach();
  float SideStep() const;

  BuildStartEvent buildEvent;
  float footprintHeight_ = 1;
  // Where the guide stood in the view when its buttons were last placed.
  std::array<float, 5> placedFor_{};
};
