/*
 * Keeps a snapshot of the workers' reputation, which does not follow later changes until
 * SetWorkerReputation runs again.
 */
#include "core/global_object.h"

#include "characters/worker_manager.h"
#include "platform/scene/scene_object.h"

void GlobalObject::OnCreate() {
  if (Instance) {
    Object().Destroy();
    return;
  }
  Instance = this;
  Object().KeepAcrossScenes();
}

void GlobalObject::SetWorkerReputation() { mainWorkerReputation = WorkerManager::instance->GetReputation(); }
