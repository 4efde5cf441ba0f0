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
  // For a panel that shows its reward as the game comes back: runs `then` a second of real time after the reward, or
  // later, once the game has thawed, when another video has been asked for meanwhile.
  static Routine AfterTheVideo(ActionCallback then);

  // Whether the second network is asked for real ads rather than samples.
  bool Live = true;

 protected:
  virtual void Initialize() {}
  virtual void ShowAd() {}

 private:
  // Some networks leave the game frozen this long after their video has gone.
  static constexpr double kSecondsBeforeThawing = 1;

  static inline GiveReward RewardCallBack;
  // Counts the requests, so that a wait begun for one of them does not thaw the game under the next one's video.
  static inline int newestRequest = 0;
};
