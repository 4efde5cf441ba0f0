// The card that plays in place of a rewarded video. It counts down on real time, since the game is frozen behind it,
// and lives until it has run out or is skipped.
#pragma once

#include <optional>

#include "platform/scene/scene_component.h"
#include "platform/services/ad_networks.h"

class Image;
class Text;

class StandInVideo final : public SceneComponent {
 public:
  static constexpr const char* kTemplate = "UI/StandInVideo";
  static constexpr double kSeconds = 3;

  // Covers the screen with a card and reports once how the view ended. A card lost with its scene is a failed view.
  static void Play(std::function<void(ViewResult)> onEnd);

  void OnCreate() override;
  void OnFrame() override;
  void OnClickSkip();

  Ref<Text> countdown;
  Ref<Image> progress;

 private:
  static Routine WatchRoutine(Ref<StandInVideo> card, std::function<void(ViewResult)> onEnd);

  double startedAt_ = 0;
  std::optional<ViewResult> result_;
};
