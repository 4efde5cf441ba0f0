// One cat of the bubble shooter. It lives until it has popped and fallen, or the panel closes.
#pragma once

#include <array>

#include "platform/scene/scene_object.h"
#include "platform/system/color.h"

class Image;
class RigidBody;
class UI_Minigame;
struct Sprite;

class UI_MinigameElement final : public SceneComponent {
 public:
  static constexpr std::string_view kBlockTag = "Block";
  static constexpr std::string_view kWallTag = "Wall";

  void OnContact(SceneObject& other) override;

  void Init(UI_Minigame& panel, int kind, int lookID);
  void AddForce(Vec2 dir);
  void Pop() { StartRoutine(PopRoutine()); }
  // Records that it hangs on another block.
  void Stick(UI_MinigameElement& other);

  int index = -1;
  Vec2Int positionIndex;
  bool isSticked = false;
  Ref<RigidBody> rb;
  // Takes the colour of its kind, since two workers may have the same coat.
  Ref<Image> img_Ball;
  std::array<Color, 4> kindColors;
  Ref<Image> img_Portrait;
  Ref<Image> img_Face;
  // At rest, popping.
  std::array<const Sprite*, 2> faces{};
  std::vector<Ref<UI_MinigameElement>> m_parent, m_child, stickedSameIndexBlocks;

 private:
  Routine PopRoutine();

  Ref<UI_Minigame> master;
};
