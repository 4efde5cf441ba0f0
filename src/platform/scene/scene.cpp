/*
 * Drives the life of components from creation to removal. A new component waits in one list for
 * OnCreate and in another for OnBegin, and joins the ticking list if it has its own OnFrame.
 * Destruction at first just marks and queues; DestroyDoomed later runs the closing hooks and
 * frees. The lists hold Refs, so a later pass can tell that a target has died.
 */
#include "platform/scene/scene.h"

#include <utility>

#include "platform/system/time.h"

namespace {
Scene* g_current = nullptr;
}

Scene::Scene() { g_current = this; }
Scene::~Scene() { g_current = nullptr; }
Scene& Scene::Current() { return *g_current; }

void Scene::BuildTogether(const std::function<void()>& build) {
  Scene& scene = Current();
  ++scene.buildDepth_;
  build();
  // Builds can nest: an instantiation inside a scene's builder brings the depth back to 1, not 0,
  // and its hooks wait for the outer build.
  if (--scene.buildDepth_ == 0) scene.RunCreateHooks();
}

void Scene::Admit(SceneComponent& component) {
  uncreated_.emplace_back(&component);
  if (buildDepth_ == 0) RunCreateHooks();
}

void Scene::RunCreateHooks() {
  // The list is taken out first, as an OnCreate may add components; outside a build those run
  // their own hooks at once, in a nested call.
  for (const Ref<SceneComponent>& component : std::exchange(uncreated_, {})) {
    unbegun_.push_back(component);
    if (component->hasOnFrame_) ticking_.push_back(component);
    component->OnCreate();
    // Set after OnCreate, so that a SetActive inside that hook does not yet activate this
    // component; SyncActivation then reports the resulting state once.
    component->created_ = true;
    SyncActivation(*component);
  }
}

void Scene::SyncActivation(SceneComponent& component) {
  const bool active = component.object_->IsActiveInHierarchy() && !component.removed_;
  if (!component.created_ || component.activated_ == active) return;
  component.activated_ = active;
  active ? component.OnActivate() : component.OnDeactivate();
}

void Scene::RunBeginHooks() {
  // What an OnBegin makes begins in the same pass.
  while (true) {
    std::vector<Ref<SceneComponent>> ready;
    std::erase_if(unbegun_, [&ready](const Ref<SceneComponent>& component) {
      if (!component || component->object_->doomed_) return true;
      // Inactive or disabled components stay listed for a later pass.
      if (component->IsActiveAndEnabled()) ready.push_back(component);
      return component->IsActiveAndEnabled();
    });
    if (ready.empty()) return;
    std::stable_sort(ready.begin(), ready.end(),
                     [](const auto& a, const auto& b) { return a->BeginOrder() < b->BeginOrder(); });
    for (const Ref<SceneComponent>& component : ready) {
      component->begun_ = true;
      component->OnBegin();
    }
  }
}

void Scene::RunFrameHooks() {
  std::erase_if(ticking_, [](const Ref<SceneComponent>& component) { return !component; });
  // The count is fixed beforehand, so components added by an OnFrame wait; indexing survives the
  // vector growing.
  for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
    SceneComponent& component = *ticking_[i];
    if (component.begun_ && component.IsActiveAndEnabled()) component.OnFrame();
  }
}

void Scene::Broadcast(const std::function<void(SceneComponent&)>& hook) {
  for (const Ref<SceneComponent>& component : FindAll<SceneComponent>()) hook(*component);
}

void Scene::DestroyLater(SceneObject& object, float seconds) {
  if (seconds > 0) {
    timed_.push_back({&object, Time::Now() + seconds});
  } else if (!std::exchange(object.doomed_, true)) {
    doomedObjects_.emplace_back(&object);
  }
}

void Scene::Retire(SceneComponent& component) {
  // A component can be queued both by itself and through its object; the flag lets the hooks run
  // once.
  if (std::exchange(component.removed_, true)) return;
  SyncActivation(component);
  component.OnRemove();
}

void Scene::DestroyDoomed() {
  std::erase_if(timed_, [this](const TimedDestruction& entry) {
    const bool due = Time::Now() >= entry.due - Time::kTolerance;
    if (due && entry.object) DestroyLater(*entry.object, 0);
    return due || !entry.object;
  });
  // An OnRemove may destroy more, so this repeats until both queues are empty.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});
    // Every hook runs before anything is freed, so that one OnRemove can still reach its neighbours.
    for (const Ref<SceneObject>& object : objects) {
      if (!object) continue;
      for (const Ref<SceneComponent>& component : object->GetAllInChildren<SceneComponent>()) Retire(*component);
    }
    for (const Ref<SceneComponent>& component : components) {
      if (component) Retire(*component);
    }
    for (const Ref<SceneComponent>& component : components) {
      if (component) component->object_->Detach(*component);
    }
    for (const Ref<SceneObject>& object : objects) {
      // A child doomed along with its parent may already have been freed with it. Dropping the
      // returned pointer frees the object.
      if (object) object->LeaveParent();
    }
  }
}

void Scene::Unload() {
  for (const auto& object : root_.Children()) {
    if (!object->persistent_) object->Destroy();
  }
  DestroyDoomed();
}
