// The exchange: gold cones for a video, and packs of pine or dia cones for gold cones. Nothing here costs real money.
// It lives while it is open; the video's cool-down is in the save.
#pragma once

#include <array>
#include <vector>

#include "panels/panel_tabs.h"
#include "ui/ui_save_memory_panel.h"

class ScrollView;
class Text;

class UI_InAppPanel final : public UI_SaveMemoryPanel {
 public:
  enum Tab { kGoldTab, kPineTab, kDiaTab };

  struct Pack {
    // What its button passes to OnClickPurchase.
    int index;
    int goldPrice;
    // kPineTab or kDiaTab, which is also what it pays in.
    Tab tab;
    int amount;
  };

  static constexpr int kVideoOffer = 0;
  static constexpr int kVideoGoldCones = 20;
  static constexpr int adCoolTime = 60;
  static constexpr std::array<Pack, 9> kPacks{{
      {8, 20, kPineTab, 500},
      {9, 40, kPineTab, 1200},
      {10, 200, kPineTab, 7000},
      {11, 400, kPineTab, 16000},
      {12, 2000, kPineTab, 96000},
      {13, 200, kDiaTab, 5},
      {14, 500, kDiaTab, 15},
      {15, 2000, kDiaTab, 80},
      {16, 8000, kDiaTab, 400},
  }};

  void OnCreate() override;
  void DestroySelf() override;

  void OnClickTab(int tabIndex);
  void OnClickPurchase(int index);
  void AdCallback();
  void AnimateDiaConeText(int fromAmount, int toAmount);
  void SetDiaConeText(int amount) const;

  // Covers the video offer while it cools down.
  Ref<SceneObject> go_AdCondition;
  Ref<Text> txt_RemainTime;
  PanelTabs tabs;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<SceneObject>> tabContent;
  Ref<SceneObject> diaConeObj;
  Ref<Text> txt_DiaCone;

 private:
  void Exchange(const Pack& pack);
  Routine TimerRoutine(int seconds);
  Routine DiaConeRoutine(int fromAmount, int toAmount);

  int remainSeconds = 0;
  RoutineHandle timer_;
  RoutineHandle diaConeRoutine;
};
