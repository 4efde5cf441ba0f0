// The owner of every object and component, and the caller of their hooks. One exists for as long as the engine does;
// a scene load empties and refills it.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/scene_object.h"

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();

  // The invisible parent of all root objects.
  SceneObject& Root() { return root_; }

  // The active components of a type, in hierarchy order. It walks the whole scene, so not for every frame.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found = Current().root_.GetAllInChildren<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->Object().IsActiveInHierarchy(); });
    return found;
  }

  // Runs `build`, holding back the OnCreate hooks of what it adds until it is done.
  static void BuildTogether(const std::function<void()>& build);

  // The steps of a frame, for the engine.
  void RunBeginHooks();
  void RunFrameHooks();
  void DestroyDoomed();
  void Broadcast(const std::function<void(SceneComponent&)>& hook);
  // Destroys everything that is not kept across scenes.
  void Unload();

 private:
  friend class SceneComponent;
  friend class SceneObject;

  struct TimedDestruction {
    Ref<SceneObject> object;
    double due;
  };

  static void SyncActivation(SceneComponent& component);
  static void Retire(SceneComponent& component);
  void Admit(SceneComponent& component);
  void RunCreateHooks();
  void DestroyLater(SceneObject& object, float seconds);
  void RemoveLater(SceneComponent& component) { doomedComponents_.emplace_back(&component); }

  SceneObject root_;
  int buildDepth_ = 0;
  std::vector<Ref<SceneComponent>> uncreated_;
  std::vector<Ref<SceneComponent>> unbegun_;
  std::vector<Ref<SceneComponent>> ticking_;
  std::vector<Ref<SceneComponent>> doomedComponents_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<TimedDestruction> timed_;
};
