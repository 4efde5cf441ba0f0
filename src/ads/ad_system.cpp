/*
 * Keeps the latest reward and freezes the game's time while a video is shown. ShowAd stores the
 * reward, stops time and calls the derived class, which reports back through the static methods.
 * The waits count real seconds, since game time stands still.
 */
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
  ++newestRequest;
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
  const int request = newestRequest;
  co_await RealSeconds(kSecondsBeforeThawing);
  // If request 5 arrives while the wait for request 4 runs, the numbers differ and time stays
  // stopped; the callback still runs.
  if (request == newestRequest) SetTimeScale(1);
  if (onFinishClosing) onFinishClosing();
}

Routine AdSystem::AfterTheVideo(ActionCallback then) {
  co_await RealSeconds(kSecondsBeforeThawing);
  co_await Until([] { return Time::Scale() != 0; });
  then();
}
