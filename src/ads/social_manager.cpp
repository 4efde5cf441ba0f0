/*
 * Keeps the first instance across scenes and brings up the social service. An initialised service
 * is just activated; otherwise Init receives two callbacks, one that activates it or logs the
 * failure, and one that stops time while the game is hidden.
 */
#include "ads/social_manager.h"

#include "platform/scene/scene_object.h"
#include "platform/services/social_service.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

void SocialManager::OnCreate() {
  if (instance) {
    Object().Destroy();
  } else {
    instance = this;
    Object().KeepAcrossScenes();
  }
  SocialService& service = SocialService::Current();
  if (service.IsInitialized()) {
    service.ActivateApp();
  } else {
    service.Init(InitCallback, OnHideGame);
  }
}

void SocialManager::InitCallback() {
  SocialService& service = SocialService::Current();
  if (service.IsInitialized()) {
    service.ActivateApp();
  } else {
    Log::Info("Failed to initialise the social service");
  }
}

void SocialManager::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
