/*
 * Sets buttons evenly on a circle, spins the circle open and shut, and keeps it over its target
 * within the safe area. SetButtonCount stores the radius and target that Arrange works from.
 * shown_ decides whether the ring takes the pointer and whether a click runs, so the buttons go
 * dead as soon as Hide starts, while the ring is still shrinking.
 */
#include "ui/ui_object_interface.h"

#include "platform/render/camera.h"
#include "platform/render/draw_modifiers.h"
#include "platform/system/screen.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"

namespace {
constexpr float kFullTurn = 360;
}  // namespace

// Round an object at the map's edge the ring would reach past the screen's, so it steps in until its buttons are whole.
void UI_ObjectInterface::Arrange() {
  if (!target) return;
  const Camera& camera = *Camera::main;
  // From the centre to a button's outer edge, in world units. Radius 90 and a button 40 wide give
  // 110, times the parent's scale. The first button's width stands for all.
  const float reach = (radius_ + buttons[0]->size.x / 2) * frame->Parent()->WorldTransform().xAxis.x;
  const Vec2 low = camera.ScreenToWorld(Screen::SafeArea().min);
  const Vec2 high = camera.ScreenToWorld(Screen::SafeArea().max);
  const Rect room{Vec2(std::min(low.x, high.x), std::min(low.y, high.y)) + reach,
                  Vec2(std::max(low.x, high.x), std::max(low.y, high.y)) - reach};
  const Vec2 at(target->Position());
  // If the safe area is narrower than the ring, the upper limit falls below the lower. std::max
  // then lifts it to the lower one, which keeps the range valid.
  frame->SetPosition(Vec2(Clamp(at.x, room.min.x, std::max(room.min.x, room.max.x)),
                          Clamp(at.y, room.min.y, std::max(room.min.y, room.max.y))));
}

void UI_ObjectInterface::SetButtonCount(int count, SceneObject* followed) {
  constexpr int kMostOnSmallRing = 5;
  constexpr float kStraightDown = 1.5f * kPi;
  const float radius = count <= kMostOnSmallRing ? 90 : 120;
  radius_ = radius;
  target = followed;
  for (int i = 0; i < buttonCountMax; ++i) {
    buttons[i]->SetActive(i < count);
    if (i >= count) continue;
    // The last button lands straight down and the others lead up to it clockwise. Four stand at
    // 180, 90, 0 and -90 degrees: left, top, right, bottom.
    const float angle = kStraightDown - 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(count);
    buttons[i]->localPosition = {radius * std::cos(angle), radius * std::sin(angle), 0};
  }
}

void UI_ObjectInterface::SetFunction(int functionIndex, ObjectInterfaceEvent function, const Sprite* icon) {
  functions.at(functionIndex) = std::move(function);
  images.at(functionIndex)->sprite = icon;
}

void UI_ObjectInterface::SetLevel(int level, int maxLevel) {
  txt_Level->text = LevelLabel::Of(level, maxLevel);
  levelPlate->SetActive(true);
}

void UI_ObjectInterface::Show(Vec3 worldPos) {
  frame->SetPosition(Vec2(worldPos));
  shown_ = true;
  Spin(1, -kFullTurn);
}

void UI_ObjectInterface::Hide() {
  txt_Level->text.clear();
  levelPlate->SetActive(false);
  shown_ = false;
  Spin(0, kFullTurn);
}

// Reads shown_, so Show and Hide set it first. The fmod drops whole turns left by the last spin:
// -360 becomes 0, and turns don't pile up.
void UI_ObjectInterface::Spin(float scale, float degrees) {
  constexpr float kSeconds = 0.5f;
  frame->Get<CanvasGroup>()->blocksPointer = shown_;
  Tween::Kill(*frame);
  frame->localRotation = std::fmod(frame->localRotation, kFullTurn);
  Tween::Scale(*frame, scale, kSeconds);
  Tween::Rotate(*frame, degrees, kSeconds);
}

void UI_ObjectInterface::OnClickButton(int buttonIndex) {
  // A ring that is closing no longer speaks for its object. A copy runs, since the action may refill the ring.
  if (const ObjectInterfaceEvent action = functions.at(buttonIndex); action && shown_) action();
}
