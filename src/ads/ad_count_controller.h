// The reward rows: watch a number of videos, claim gold cones, then let the row rest. It lives with the panel that
// shows the rows; their counts and rests are in the save.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/scene_component.h"

class CoolTimer;
class UIAdCounterButton;

class AdCountController final : public SceneComponent {
 public:
  using AdCountButtonEvent = Event<UIAdCounterButton*>;

  // The names are part of the save keys. Every row pays in gold cones.
  enum class AdMerchandise { Pine100, Pine200, Pine500, Pine1200, Pine2500 };

  struct AdWatchCounter {
    void Setup(int prewatchedCount, int reward);
    void UpdateButton() const;
    void ShowButton() const;
    void Save() const;
    void AddCount(int amount);
    void OnSuccessWatchRewardedAd() { AddCount(1); }
    void OnGetFreeRewards();

    AdMerchandise Merchandise = {};
    Ref<UIAdCounterButton> Button = {};
    int Needs = 1;
    int Reward = 0;
    float CoolTimeSeconds = 60;
    int Watched = 0;
  };

  static inline AdCountButtonEvent OnClickAdWatchButton;
  static inline AdCountButtonEvent OnClickGetFreeButton;

  // For the debug panel: counts that many views on every row.
  static void ForceRaiseAll(int count);

  void OnActivate() override;
  void ForceUpdate() { Setup(); }

  // In the order they are shown.
  std::vector<AdWatchCounter> Database;

 private:
  void Initialize();
  void Setup();
  AdWatchCounter* RowOf(const UIAdCounterButton* button);
  void WatchAd(UIAdCounterButton* button);
  void GetFree(UIAdCounterButton* button);
  void Refresh(CoolTimer* timer);

  bool isInitialized = false;
};
