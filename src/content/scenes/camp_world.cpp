/*
 * Lays out a camp's map: the grid and river, the ground for the scene's type, the input, the path
 * line and the night mask. AddWorld leads the way and sets the world's type before it adds the
 * generator. It dereferences the AudioListener under the camera and the TimeManager on the
 * managers, so both must have been added before it is called.
 */
#include "content/scenes/camp_grounds.h"
#include "content/scenes/camp_parts.h"
#include "core/time_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "world/camera_control.h"
#include "world/input_handler.h"
#include "world/nature/n_river.h"
#include "world/night_mask_controller.h"
#include "world/path_renderer.h"
#include "world/world_grid_generater.h"

namespace {
// Tints the cave's mask from the start, at about a third of full strength.
constexpr Color kCaveGloom = Color::Hex(0x140c33, 0.33f);

// Lies behind everything, and so takes the touches that no widget does.
class TouchArea final : public Renderer {
 public:
  TouchArea() {
    sorting = {SortingLayer::Background};
    blocksPointer = true;
  }
  void Draw(Painter&, const Rect&) override {}
  // Nothing is drawn, but the bounds still have to cover everything, or touches outside them would
  // miss the InputHandler on the same object.
  Rect Bounds(const Rect&) const override { return kEverywhere; }
};

void AddInput() {
  SceneObject& catcher = SceneObject::Create("ItemCatcher");
  catcher.Add<TriggerBody>(0.6f);
  catcher.SetActive(false);
  SceneObject& area = SceneObject::Create("TouchArea");
  area.Add<TouchArea>();
  area.Add<InputHandler>().itemCatcher = &catcher;
}

void AddPathLine() {
  SceneObject& object = SceneObject::Create("PathLine");
  LineRenderer& line = object.Add<LineRenderer>();
  line.color = Colors::kYellow;
  line.width = 0.12f;
  line.sorting = {SortingLayer::WorldUI};
  object.Add<PathRenderer>();
}
}  // namespace

void AddWorld(const CampScene& scene) {
  SceneObject& root = SceneObject::Create("World");
  World& world = root.Add<World>();
  world.worldType = scene.type;
  root.Add<WorldGridGenerater>();
  root.Add<N_River>();

  SceneObject& marker = root.AddChild("SelectMarker");
  world.selectObject = &marker.Add<SpriteRenderer>("Ground/Marker", Sorting{SortingLayer::WorldUI});
  marker.SetActive(false);

  scene.camera.Add<CameraControl>().audioListener = &scene.camera.GetInChildren<AudioListener>()->Object();
  GroundOf(scene.type).Build(scene.type, scene.camera);
  AddInput();
  AddPathLine();

  // Every camp gets a mask, since TimeManager is given one in each; above ground it starts out
  // fully clear.
  const bool underground = scene.type == World::WorldType::Cave;
  SceneObject& mask = scene.camera.AddChild("NightMask");
  scene.managers.Get<TimeManager>()->nightOverlay =
      &mask.Add<NightMaskController>(underground ? kCaveGloom : Colors::kClear);
}
