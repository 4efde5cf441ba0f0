// The roster of a camp scene, and the collect queue of each of its slots.
#include "buildings/collect_reservation.h"
#include "characters/worker_manager.h"
#include "content/scenes/camp_parts.h"
#include "content/templates/kit/kit.h"
#include "platform/render/line_renderer.h"
#include "platform/widgets/canvas.h"

namespace {
// Widgets that stand on the map.
SceneObject& AddMarker(SceneObject& queue, std::string name) {
  SceneObject& marker = queue.AddChild(std::move(name));
  marker.SetScale(Canvas::kWorldScale);
  marker.Add<SortingGroup>(Sorting{.layer = SortingLayer::WorldUI}, SortingGroup::Inside::ByHierarchy);
  marker.SetActive(false);
  return marker;
}

CollectReservation& AddQueue() {
  SceneObject& root = SceneObject::Create("CollectQueue");
  auto& queue = root.Add<CollectReservation>();
  auto& path = root.Add<LineRenderer>();
  path.sorting = {.layer = SortingLayer::WorldUI, .order = -1};
  path.color = Palette::kCream.WithAlpha(0.85f);
  path.width = 0.14f;
  for (Ref<Text>& number : queue.orderTextList) {
    // It hangs below its target, clear of the worker's tool.
    SceneObject& marker = AddMarker(root, "QueueNumber");
    kit::Icon(marker, "UI/RoundButton", {0, -28}, 48);
    number = &kit::InkLabel(marker, "", {0, -26}, {36, 36});
  }
  queue.btn_Cancel = &AddMarker(root, "StopFishing");
  // Above the angler's gauge.
  kit::RoundButton(*queue.btn_Cancel, HANDLER(queue, OnClickCancel), "Icon/Cancel", {0, 92}, 72);
  return queue;
}
}  // namespace

void AddWorkers(const CampScene& scene) {
  for (Ref<CollectReservation>& queue : scene.managers.Add<WorkerManager>().reservations) queue = &AddQueue();
}
