#include "ads/ad_system.h"

#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "quests/quest_manager.h"

void AdSystem::OnCreate() {
  if (instance) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
}

void AdSystem::Init() { instance->Initialize(); }

void AdSystem::ShowAd(GiveReward reward) {
  RewardCallBack = std::move(reward);
  SetTimeScale(0);
  instance->ShowAd();
}

void AdSystem::OnFailed() { SetTimeScale(1); }

void AdSystem::SetTimeScale(float value) { Time::SetScale(value); }

void AdSystem::InvokeRewardCallback() {
  // A copy, because the reward may itself ask for another video.
  if (const GiveReward reward = RewardCallBack) reward();
  QuestManager::OnAdWatch(1);
}

Routine AdSystem::OnAdsFinished() {
  InvokeRewardCallback();
  co_await OnAdsClosed(nullptr);
}

Routine AdSystem::OnAdsClosed(ActionCallback onFinishClosing) {
  co_await RealSeconds(1);
  SetTimeScale(1);
  if (onFinishClosing) onFinishClosing();
}
