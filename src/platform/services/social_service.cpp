/*
 * Keeps the one service in use. The first request after a launch makes a local one whose Init
 * reports done at once, before it returns, and never calls the second callback.
 */
#include "platform/services/social_service.h"

#include "platform/system/application.h"

namespace {

class LocalSocialService final : public SocialService {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onDone, std::function<void(bool)>) override {
    initialized_ = true;
    onDone();
  }
  void ActivateApp() override {}

 private:
  bool initialized_ = false;
};

std::unique_ptr<SocialService> s_current;
// A service given to Install is dropped here too, so it has to be installed after the launch.
const OnLaunch kReset([] { s_current = nullptr; });

}  // namespace

SocialService& SocialService::Current() {
  if (!s_current) s_current = std::make_unique<LocalSocialService>();
  return *s_current;
}

void SocialService::Install(std::unique_ptr<SocialService> service) { s_current = std::move(service); }
