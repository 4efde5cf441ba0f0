/*
 * Builds the board of the minigame, and the template of the blocks that move on it. The board is a
 * clipped window around an inner object, which carries the scale and the physics, so that dots,
 * walls and the launch arrow can all be placed in the field's own units. The field has to be made
 * first, because the arrow is hung inside it and the panel keeps both. Walls and blocks meet
 * through physics, and tags taken from UI_MinigameElement tell them apart.
 */
#include "content/templates/kit/kit.h"
#include "panels/ui_minigame.h"
#include "panels/ui_minigame_element.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/rigid_body.h"

namespace {
// The board is laid out lying down, and scaled to the width of the panel.
constexpr Rect kField{{-470, -205}, {452, 230}};
constexpr float kFieldWidthOnCanvas = 616;
constexpr float kUnitsPerMetre = 40;
constexpr float kBlockRadius = 25;

constexpr std::string_view kText = "minigame/text";

void AddWall(SceneObject& inner, Vec2 side, std::string_view tag) {
  const Vec2 half = kField.Size() / 2.0f;
  // The side is a direction of length one. Moving the wall by a whole field, half for the field
  // and half for the wall, puts its near face exactly on the field's edge.
  SceneObject& wall = inner.AddChild("Wall", kField.Centre() + side * kField.Size());
  wall.tag = tag;
  // A wall is as large as the field, so nothing is fast enough to pass through it.
  const Vec2 reach = half * (Vec2(3) - 2.0f * Vec2(std::abs(side.x), std::abs(side.y)));
  // Along its edge the wall reaches three times as far as the field, and across it just once: for
  // the side {0, 1} the reach is {3, 1} times half the field. The walls thus overlap at the
  // corners and leave no gap there.
  wall.Add<RigidBody>(RigidBody::Settings{.polygon = {-reach, {reach.x, -reach.y}, reach, {-reach.x, reach.y}}});
}

SceneObject& AddField(SceneObject& body, Vec2 at) {
  const float scale = kFieldWidthOnCanvas / kField.Size().x;
  SceneObject& window = kit::Cell(body, at, kField.Size() * scale + 8.0f).Object();
  window.Add<ClipRect>();
  // The field isn't centred on its origin, so the inner object is shifted by the scaled centre.
  // That brings the field to the middle of the window while its children keep the field's
  // coordinates.
  SceneObject& inner = window.AddChild("Inner", -kField.Centre() * scale);
  inner.SetScale(scale);
  inner.Add<PhysicsSpace>(kUnitsPerMetre);
  for (int x = 0; x < UI_Minigame::kColumns; ++x) {
    for (int y = 0; y < UI_Minigame::kRows; ++y) {
      kit::Icon(inner, "UI/Disc", UI_Minigame::GetBoardPosition({x, y}), 14).color = Palette::kHoney.WithAlpha(0.25f);
    }
  }
  // Cats bounce off the floor and the ceiling, and stick to the far wall.
  AddWall(inner, {0, 1}, "");
  AddWall(inner, {0, -1}, "");
  // The left side, where no wall is added, stays open.
  AddWall(inner, {1, 0}, UI_MinigameElement::kWallTag);
  return inner;
}

SceneObject& AddArrow(SceneObject& inner) {
  kit::Icon(inner, "UI/RoundButton", UI_Minigame::kLaunchPoint, 96);
  // The arrow's origin is the launch point, so turning this object swings the dots and the head
  // around it. The round button is a child of the field instead and stays still.
  SceneObject& arrow = inner.AddChild("Arrow", UI_Minigame::kLaunchPoint);
  for (const float x : {70.0f, 110.0f, 150.0f}) kit::Icon(arrow, "UI/Disc", {x, 0}, 18).color = Palette::kSun;
  kit::Icon(arrow, "UI/Arrow", {205, 0}, 64);
  return arrow;
}

void BuildMinigame(SceneObject& root) {
  auto& panel = root.Add<UI_Minigame>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, 0), {kit::kLargestBoard.x, 560}).body;
  panel.inner = &AddField(body, {0, 58});
  panel.arrow = &AddArrow(*panel.inner);
  kit::Icon(body, "UI/Hand", {-250, -168}, 96);
  kit::Label(body, kit::Words(kText, 1), {55, -168}, {490, 116}, 26, Align::Left);
  panel.sfx_Shoot = AudioClip::Load("Effect/Shoot");
  panel.sfx_Stick = AudioClip::Load("Effect/Stick");
  panel.sfx_Pop = AudioClip::Load("Effect/Pop");
}

void BuildBlock(SceneObject& root) {
  constexpr int kCorners = 8;
  RigidBody::Settings body{.mass = 0.5f, .bounciness = 1};
  for (int corner = 0; corner < kCorners; ++corner) {
    // The corners lie on a circle of 25 around the middle, 45 degrees apart, beginning at {25, 0},
    // which makes the block an octagon to the physics.
    body.polygon.push_back(Affine::Of({}, 360.0f * static_cast<float>(corner) / kCorners, Vec2(kBlockRadius)).xAxis);
  }
  root.tag = UI_MinigameElement::kBlockTag;
  auto& block = root.Add<UI_MinigameElement>();
  block.rb = &root.Add<RigidBody>(std::move(body));
  // The ink disc is 60 wide and the coloured one over it 55, which leaves a rim of 2.5. The body
  // is only 50 wide, so the pictures of two touching blocks overlap a little.
  kit::Icon(root, "UI/Disc", {}, 60).color = Palette::kInk;
  block.img_Ball = &kit::Icon(root, "UI/Disc", {}, 55);
  block.kindColors = {Palette::kWater, Palette::kLime, Palette::kCoral, Palette::kSun};
  block.img_Portrait = &kit::Icon(root, "", {}, 52);
  block.img_Face = &kit::Icon(root, "", {}, 64);
  // The first face has no sprite, so code that picks a face by index must be ready for null.
  block.faces = {nullptr, Sprites::Load("Effect/Sparkle")};
}

const TemplateRegistration kMinigame("UI/Minigame", BuildMinigame);
const TemplateRegistration kBlock("Minigame/Block", BuildBlock);
}  // namespace
