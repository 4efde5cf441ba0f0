// What the camp earned while the player was away. However it is closed it pays, once; a video doubles it. What it shows
// is owed from the moment it opens, so a game that ends before it is paid shows the same again.
#pragma once

#include <vector>

#include "panels/offline_earnings.h"
#include "ui/ui_save_memory_panel.h"

class UI_RestResultElement;

class UI_LoginBonusPanel final : public UI_SaveMemoryPanel {
 public:
  // Pine cones, gold cones and three items.
  static constexpr int kCells = 5;

  // `time` is the seconds away.
  void Init(int time);
  // What an earlier panel showed and did not pay.
  void Init(const OfflineEarnings& owed);
  void OnClickAd();
  void DestroySelf() override;
  // Closing the game closes the panel too, and must not lose what it shows.
  void OnAppQuit() override { Pay(); }

  std::vector<Ref<UI_RestResultElement>> elements;
  // Its width follows the number of rewards.
  Ref<SceneObject> panel;

 private:
  void ShowRewards();
  void AdCallback();
  // Once.
  void Pay();

  OfflineEarnings earnings;
  bool rewardFlag = false;
};
