/*
 * Passes removal to the scene's queue and delayed calls to tweens tied to the component; being
 * active takes both its own flag and an active object.
 */
#include "platform/scene/scene_component.h"

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

bool SceneComponent::IsActiveAndEnabled() const { return enabled && object_->IsActiveInHierarchy(); }

void SceneComponent::Remove() { Scene::Current().RemoveLater(*this); }

void SceneComponent::After(float seconds, ActionCallback callback) {
  Tween::Delay(*this, seconds).Then(this, std::move(callback));
}

void SceneComponent::AfterRealSeconds(float seconds, ActionCallback callback) {
  Tween::Delay(*this, seconds).OnRealTime().Then(this, std::move(callback));
}
