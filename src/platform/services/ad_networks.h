// The three rewarded-video networks, named by their place in the order they are tried. Every notification arrives on
// the game thread. An ad belongs to whoever made it, and is silent once it has been dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

class FirstNetworkAd {
 public:
  // Any of these may be left empty.
  struct Handlers {
    std::function<void()> loaded = {};
    std::function<void()> willLogImpression = {};
    std::function<void(const std::string& message)> failedWithError = {};
    std::function<void()> clicked = {};
    std::function<void()> succeeded = {};
    std::function<void()> failed = {};
    std::function<void()> closed = {};
    // The last word on a view, which comes even when the ad was disposed of as it closed.
    std::function<void()> screenDestroyed = {};
    std::function<void()> completed = {};
  };

  virtual ~FirstNetworkAd() = default;
  // The ad loads only for as long as that object exists.
  virtual void Register(SceneObject& owner) = 0;
  virtual void Load() = 0;
  // False when no view began; no notification follows then.
  [[nodiscard]] virtual bool Show() = 0;
  virtual void Dispose() = 0;

  Handlers on;
};

struct AdRequest {};

class SecondNetworkAd {
 public:
  struct Handlers {
    std::function<void()> opening = {};
    std::function<void()> failedToLoad = {};
    std::function<void()> failedToShow = {};
    std::function<void()> userEarnedReward = {};
    std::function<void()> closed = {};
  };

  virtual ~SecondNetworkAd() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Handlers on;
};

enum class ViewResult { Finished, Skipped, Failed };

class ThirdNetwork {
 public:
  struct ShowOptions {
    std::function<void(ViewResult)> resultCallback;
  };

  virtual ~ThirdNetwork() = default;
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsInitialized() const = 0;
  // Both are about the default placement.
  virtual bool IsReady() const = 0;
  virtual void Show(const ShowOptions& options) = 0;
};

// This build answers them with the local stand-ins of stand_in_ad_networks.cpp.
namespace AdNetworks {

std::unique_ptr<FirstNetworkAd> MakeFirstNetworkAd(const std::string& placementId);
std::unique_ptr<SecondNetworkAd> MakeSecondNetworkAd(const std::string& unitId);
ThirdNetwork& Third();

}  // namespace AdNetworks
