// The ring of action buttons around the selected world object, which fills it: SetButtonCount, SetFunction for each
// button, SetLevel if it has one, then Show. One per camp scene, reached through UIManager::objectInterface.
#pragma once

#include <array>

#include "platform/widgets/layout.h"

class Image;
class Text;
struct Sprite;

using ObjectInterfaceEvent = ActionCallback;

class UI_ObjectInterface final : public LayoutComponent {
 public:
  static constexpr int buttonCountMax = 10;

  // Follows its target here, after the camera has made this frame's move.
  void Arrange() override;

  // The ring follows `followed` over the screen.
  void SetButtonCount(int count, SceneObject* followed);
  void SetFunction(int functionIndex, ObjectInterfaceEvent function, const Sprite* icon);
  void SetLevel(int level, int maxLevel);
  void Show(Vec3 worldPos);
  void Hide();
  void OnClickButton(int buttonIndex);

  Ref<Text> txt_Level;
  Ref<SceneObject> levelPlate;
  Ref<SceneObject> frame;
  std::array<Ref<SceneObject>, buttonCountMax> buttons;
  std::array<Ref<Image>, buttonCountMax> images;

 private:
  void Spin(float scale, float degrees);

  std::array<ObjectInterfaceEvent, buttonCountMax> functions;
  Ref<SceneObject> target;
  bool shown_ = false;
  float radius_ = 0;
};
