/*
 * Offers a request to the networks in turn and stops at the first that takes it. When the first or
 * second has no ad ready, it starts loading another and passes the request on. If none takes it,
 * the player gets a notice, the game thaws and OnNotSuccess is raised. The callbacks of the
 * networks lead back to the base class, which grants the stored reward and sets time going again.
 */
#include "ads/ad_network_mediator.h"

#include "platform/system/assets.h"
#include "platform/system/log.h"
#include "ui/ui_manager.h"

namespace {

const std::string& Identifier(std::string_view network, std::string_view name) {
  return Assets::Config()["ads"][network][name].Text();
}

// Without a UI manager the notice is dropped.
void Notify(NoticeCode code) {
  if (UIManager::instance) UIManager::instance->Notice(code);
}

}  // namespace

void AdNetworkMediator::Initialize() {
  InitFirstNetwork();
  InitSecondNetwork();
  InitThirdNetwork();
}

void AdNetworkMediator::ShowAd() {
  if (ShowFirstNetwork() || ShowSecondNetwork() || ShowThirdNetwork()) return;
  Notify(NoticeCode::NoVideoAvailable);
  FailView();
}

// Time runs again before the listeners hear of the failure.
void AdNetworkMediator::FailView() {
  OnFailed();
  OnNotSuccess.Raise();
}

void AdNetworkMediator::InitFirstNetwork() {
  // The flag was about the ad that is dropped here.
  isLoaded = false;
  rewardedVideoAd = AdNetworks::MakeFirstNetworkAd(Identifier("first", "placementId"));
  rewardedVideoAd->Register(Object());
  // The callbacks are in place before Load, so that even an immediate answer reaches them.
  rewardedVideoAd->on = {
      .loaded = Bind(this, &AdNetworkMediator::HandleFirstNetworkLoaded),
      .failed = FailView,
      .closed = Bind(this, &AdNetworkMediator::HandleFirstNetworkClosed),
      .screenDestroyed = Bind(this, &AdNetworkMediator::HandleFirstNetworkScreenDestroyed),
      .completed = InvokeRewardCallback,
  };
  rewardedVideoAd->Load();
}

bool AdNetworkMediator::ShowFirstNetwork() {
  // Reading the flag also clears it, so one loaded ad answers one request.
  if (!std::exchange(isLoaded, false)) {
    InitFirstNetwork();
    return false;
  }
  // A failed show still counts as dealt with. FailView has already thawed the game and told the
  // listeners, so the next network must not be tried.
  if (!rewardedVideoAd->Show()) {
    InitFirstNetwork();
    FailView();
  }
  return true;
}

void AdNetworkMediator::HandleFirstNetworkLoaded() {
  isLoaded = true;
  didClose = false;
}

void AdNetworkMediator::HandleFirstNetworkClosed() {
  // Stays true while the next ad loads, because the screen's handler reads it to tell whether the
  // video was closed.
  didClose = true;
  rewardedVideoAd->Dispose();
  InitFirstNetwork();
}

void AdNetworkMediator::HandleFirstNetworkScreenDestroyed() const {
  if (didClose) OnNotSuccess.Raise();
  SetTimeScale(1);
}

void AdNetworkMediator::InitSecondNetwork() {
  secondNetworkUnitID = Identifier("second", Live ? "unitId" : "sampleUnitId");
  try {
    RequestSecondNetworkAd();
  } catch (const std::exception& error) {
    // The camp has to start all the same, and the next request tries again.
    Log::Warning("the second ad network could not be asked for an ad: {}", error.what());
  }
}

// Replaces the ad held before, so each request works with a new object and its own callbacks.
void AdNetworkMediator::RequestSecondNetworkAd() {
  rewardedAd = AdNetworks::MakeSecondNetworkAd(secondNetworkUnitID);
  rewardedAd->on = {
      .failedToShow = FailView,
      .userEarnedReward = Bind(this, &AdNetworkMediator::HandleUserEarnedReward),
      .closed = Bind(this, &AdNetworkMediator::HandleRewardedAdClosed),
  };
  rewardedAd->Load(AdRequest{});
}

bool AdNetworkMediator::ShowSecondNetwork() {
  if (!rewardedAd || !rewardedAd->IsLoaded()) {
    RequestSecondNetworkAd();
    return false;
  }
  rewardedAd->Show();
  return true;
}

void AdNetworkMediator::HandleUserEarnedReward() { StartRoutine(OnAdsFinished()); }

void AdNetworkMediator::HandleRewardedAdClosed() {
  // The next ad is requested at once, while the thaw and OnNotSuccess wait a second of real time.
  RequestSecondNetworkAd();
  StartRoutine(OnAdsClosed([] { OnNotSuccess.Raise(); }));
}

void AdNetworkMediator::InitThirdNetwork() {
  AdNetworks::Third().Initialize(Identifier("third", "gameId"));
  thirdNetworkShowOptions.resultCallback = Bind(this, &AdNetworkMediator::OnAdsShowResultCallBack);
}

bool AdNetworkMediator::ShowThirdNetwork() {
  ThirdNetwork& network = AdNetworks::Third();
  if (!network.IsInitialized()) {
    InitThirdNetwork();
    return false;
  }
  // Once initialised, a network that is not ready just declines, with nothing to restart.
  if (!network.IsReady()) return false;
  network.Show(thirdNetworkShowOptions);
  return true;
}

// The reward depends on Finished; any other result brings a notice and the failure path.
void AdNetworkMediator::OnAdsShowResultCallBack(ViewResult result) {
  if (result == ViewResult::Finished) {
    StartRoutine(OnAdsFinished());
    return;
  }
  Notify(NoticeCode::VideoNotFinished);
  FailView();
}
