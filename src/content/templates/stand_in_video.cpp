// The card that plays in place of a rewarded video, over everything else.
#include "platform/services/stand_in_video.h"

#include "content/templates/kit/kit.h"
#include "platform/widgets/canvas.h"

namespace {

constexpr Color kNightSky = Color::Hex(0x1d2440);

// The rows of "video/text".
enum Line { kHeadline, kRewardComing, kSkip };

constexpr std::string_view kText = "video/text";

void BuildCard(SceneObject& root) {
  root.Add<Canvas>(Sorting{SortingLayer::System});
  // Covers the whole root and blocks the pointer, so taps beside the card do not reach the game
  // underneath.
  root.AddChild("Backdrop").Stretch().Add<Image>(kNightSky).blocksPointer = true;
  kit::Label(root, kit::Words(kText, kHeadline), {0, 440}, {640, 70}, 48).color = Palette::kSun;
  kit::Picture(root, "UI/Panel", {0, 40}, {684, 684});
  // Shares its centre with the 684-unit panel, which leaves a frame of 28 units on each side.
  kit::Picture(root, "Scene/Video", {0, 40}, {628, 628});
  kit::Label(root, kit::Words(kText, kRewardComing), {0, -348}, {640, 44}, 28);

  auto& video = root.Add<StandInVideo>();
  // The gauge spans -220 to 300, and the 84-unit disc of the countdown ends at -220, so the two
  // just touch. A change to either width means moving the other.
  video.progress = &kit::Gauge(root, {40, -414}, {520, 36}, Palette::kSun);
  video.countdown =
      &kit::InkLabel(kit::Icon(root, "UI/RoundButton", {-262, -414}, 84).Object(), "", {0, 2}, {56, 56}, 40);
  kit::TextButton(root, HANDLER(video, OnClickSkip), kit::Words(kText, kSkip), {0, -530}, {280, 80}, kit::Face::Wood);
}

const TemplateRegistration kCard(StandInVideo::kTemplate, BuildCard);

}  // namespace
