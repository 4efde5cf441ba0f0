// The one way to earn a bonus by watching a video. The game is frozen while the video plays. A single ad system lives
// for the whole process, from the first camp scene on.
#pragma once

#include "platform/scene/scene_component.h"

// Grants a bonus. It runs only after a view that was watched to its end.
using GiveReward = std::function<void()>;

class AdSystem : public SceneComponent {
 public:
  static inline Ref<AdSystem> instance;

  void OnCreate() override;

  // At the start of every camp scene.
  static void Init();
  static void ShowAd(GiveReward reward);

  static void OnFailed();
  static void SetTimeScale(float value);
  static void InvokeRewardCallback();
  static Routine OnAdsFinished();
  static Routine OnAdsClosed(ActionCallback onFinishClosing);

  // Whether the second network is asked for real ads rather than samples.
  bool Live = true;

 protected:
  virtual void Initialize() {}
  virtual void ShowAd() {}

 private:
  static inline GiveReward RewardCallBack;
};
