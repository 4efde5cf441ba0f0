// A social network's service, which only wants to hear that the game was opened. Each launch begins with a local
// stand-in that sends nothing anywhere.
#pragma once

#include <functional>
#include <memory>

class SocialService {
 public:
  static SocialService& Current();
  // Replaces the stand-in until the next launch.
  static void Install(std::unique_ptr<SocialService> service);

  virtual ~SocialService() = default;
  virtual bool IsInitialized() const = 0;
  // `onDone` runs whether or not it succeeded. `onHide` runs when the service covers the game with a screen of its own
  // and when it uncovers it again.
  virtual void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
};
