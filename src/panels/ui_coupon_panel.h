// The player's coupons and running boosts, with more of each on offer for a video. It lives until it is closed or a
// reward is granted.
#pragma once

#include <vector>

#include "ui/ui_save_memory_panel.h"

class Text;

class UI_CouponPanel final : public UI_SaveMemoryPanel {
 public:
  // The offers are the three kinds of coupon, then the four boosts.
  static constexpr int kCouponKinds = 3;

  void OnBegin() override;

  void OnClickBuy(int index);
  void AdCallback() { GetReward(); }

  std::vector<Ref<Text>> txt_CouponTitle;
  std::vector<Ref<Text>> txt_CouponCount;
  // The badge of each boost, shown while it runs, and the time left on it.
  std::vector<Ref<SceneObject>> btn_BoostCondition;
  std::vector<Ref<Text>> txt_BoostCondition;

 private:
  void GetReward();
  Routine BadgeRoutine();

  int clickIndex = -1;
};
