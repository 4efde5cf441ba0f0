// Local stand-ins for the ad networks: each plays the StandInVideo card, and nothing leaves the machine. In
// config.json, a network's "standIn" is "ready", "empty" (it never has a video) or "failing" (every view breaks).
// The first can also be "expired": its video loads, but the call to show it is refused.
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/services/ad_networks.h"
#include "platform/services/stand_in_video.h"
#include "platform/system/application.h"
#include "platform/system/assets.h"

namespace {

const std::string& Behaviour(std::string_view network) { return Assets::Config()["ads"][network]["standIn"].Text(); }

// An empty identifier means no video, whatever the configuration says.
bool HasVideo(std::string_view network, const std::string& identifier) {
  return !identifier.empty() && Behaviour(network) != "empty";
}

// A failing network reports inside this call and shows no card, so `onEnd` can run before the
// caller's Show has returned.
void PlayVideo(std::string_view network, std::function<void(ViewResult)> onEnd) {
  if (Behaviour(network) == "failing") {
    onEnd(ViewResult::Failed);
  } else {
    StandInVideo::Play(std::move(onEnd));
  }
}

// Calling an empty std::function throws, so handlers that may be unset go through this test.
template <class Handler, class... Args>
void Notify(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

// Load sets `loaded_` a frame later and Show uses it up, so each view needs a load of its own.
class FirstStandIn final : public FirstNetworkAd, public Tracked {
 public:
  explicit FirstStandIn(std::string placementId) : placementId_(std::move(placementId)) {}

  void Register(SceneObject& owner) override { owner_ = &owner; }
  void Load() override { loading_.Restart(*this, LoadRoutine()); }

  bool Show() override {
    // The exchange comes first, so even a refused call spends the video: under "expired" the first
    // Show returns false, and so does the next one until another Load.
    if (!std::exchange(loaded_, false) || Behaviour("first") == "expired") return false;
    Notify(on.willLogImpression);
    // The callback owns a copy of the handlers and never touches this ad, which may be gone when
    // the view ends. Handlers changed after this point do not affect the view.
    PlayVideo("first", [on = on](ViewResult result) {
      // A failed view sends `failed` alone. A finished one sends completed, succeeded, closed and
      // screenDestroyed, in that order; a skipped one sends just the last two.
      if (result == ViewResult::Failed) return Notify(on.failed);
      if (result == ViewResult::Finished) {
        Notify(on.completed);
        Notify(on.succeeded);
      }
      Notify(on.closed);
      Notify(on.screenDestroyed);
    });
    return true;
  }

  // Stops a load that is still waiting and forgets a loaded video. A view under way still reports,
  // through its copied handlers.
  void Dispose() override {
    loading_.Stop();
    loaded_ = false;
  }

 private:
  Routine LoadRoutine() {
    // The wait keeps the answer from arriving inside Load. The owner is tested after it, so one
    // lost in the meantime makes the load fail.
    co_await NextFrame();
    loaded_ = owner_ && HasVideo("first", placementId_);
    if (loaded_) {
      Notify(on.loaded);
    } else {
      Notify(on.failedWithError, "no video to show");
    }
  }

  std::string placementId_;
  Ref<SceneObject> owner_;
  RoutineHandle loading_;
  bool loaded_ = false;
};

// Success is not announced, so callers ask IsLoaded. `failedToShow` covers both a Show with
// nothing loaded, where `opening` never comes, and a view that broke after `opening`.
class SecondStandIn final : public SecondNetworkAd, public Tracked {
 public:
  explicit SecondStandIn(std::string unitId) : unitId_(std::move(unitId)) {}

  void Load(const AdRequest&) override { Routines::Start(*this, LoadRoutine()); }
  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    if (!std::exchange(loaded_, false)) return Notify(on.failedToShow);
    Notify(on.opening);
    PlayVideo("second", [on = on](ViewResult result) {
      if (result == ViewResult::Failed) return Notify(on.failedToShow);
      if (result == ViewResult::Finished) Notify(on.userEarnedReward);
      Notify(on.closed);
    });
  }

 private:
  Routine LoadRoutine() {
    co_await NextFrame();
    loaded_ = HasVideo("second", unitId_);
    if (!loaded_) Notify(on.failedToLoad);
  }

  std::string unitId_;
  bool loaded_ = false;
};

// There is no load step: a game id that is not empty counts as initialized, and a view uses
// nothing up.
class ThirdStandIn final : public ThirdNetwork {
 public:
  void Initialize(const std::string& gameId) override { gameId_ = gameId; }
  bool IsInitialized() const override { return !gameId_.empty(); }
  bool IsReady() const override { return HasVideo("third", gameId_); }
  // The callback must be set, as it is called without the test that Notify makes.
  void Show(const ShowOptions& options) override { PlayVideo("third", options.resultCallback); }

 private:
  std::string gameId_;
};

// Third hands out a reference to this object, so a launch assigns a fresh value in place and the
// reference stays good.
ThirdStandIn g_third;
const OnLaunch kReset([] { g_third = {}; });

}  // namespace

std::unique_ptr<FirstNetworkAd> AdNetworks::MakeFirstNetworkAd(const std::string& placementId) {
  return std::make_unique<FirstStandIn>(placementId);
}

std::unique_ptr<SecondNetworkAd> AdNetworks::MakeSecondNetworkAd(const std::string& unitId) {
  return std::make_unique<SecondStandIn>(unitId);
}

ThirdNetwork& AdNetworks::Third() { return g_third; }
