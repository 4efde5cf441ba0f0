// One reward row on the screen: it offers the next video, the claim, or the time left to rest. It lives with its panel.
#pragma once

#include <string>

#include "platform/scene/scene_component.h"
#include "platform/system/date_time.h"

class Button;
class CoolTimer;
class Image;
class Text;

class UIAdCounterButton final : public SceneComponent {
 public:
  void OnCreate() override;

  void OnClickWatchAdButton();
  void OnClickGetFreeButton();

  void SetAsAdCounter() const;
  void SetAsGetFreeButton() const;
  void SetAsCoolTimer() const;
  void UpdateCounter(std::string countText, float progress) const;
  void UpdateRestTime(TimeSpan remaining) const;

  Ref<Text> RewardText;
  Ref<Button> WatchAdButton;
  Ref<Button> GetFreeButton;
  Ref<Image> Progress;
  Ref<Text> AdWatchText;
  Ref<::CoolTimer> CoolTimer;
  Ref<Text> RestTime;

 private:
  void ShowOnly(const SceneComponent* shown) const;
};
