// The game's ad system: it asks three networks in a fixed order and shows the first video that is ready. It lives for
// the whole process, and with it the ads that it keeps loaded.
#pragma once

#include "ads/ad_system.h"
#include "platform/scene/event.h"
#include "platform/services/ad_networks.h"

class AdNetworkMediator final : public AdSystem {
 public:
  // No video could be shown, or one has gone from the screen, perhaps without its reward.
  static inline Event<> OnNotSuccess;

 private:
  void Initialize() override;
  void ShowAd() override;

  void InitFirstNetwork();
  void InitSecondNetwork();
  void InitThirdNetwork();
  void RequestSecondNetworkAd();

  // Each says whether it has dealt with the request. One that has not gets ready for the next.
  bool ShowFirstNetwork();
  bool ShowSecondNetwork();
  bool ShowThirdNetwork();

  void HandleFirstNetworkLoaded();
  void HandleFirstNetworkClosed();
  void HandleFirstNetworkScreenDestroyed() const;
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void OnAdsShowResultCallBack(ViewResult result);
  static void FailView();

  std::unique_ptr<FirstNetworkAd> rewardedVideoAd;
  bool isLoaded = false;
  bool didClose = false;
  std::unique_ptr<SecondNetworkAd> rewardedAd;
  std::string secondNetworkUnitID;
  ThirdNetwork::ShowOptions thirdNetworkShowOptions;
};
