#include "content/templates/kit/kit.h"

#include "platform/render/sprite_renderer.h"

namespace kit {
namespace {
// The cat peeks over a board that leaves it room on the canvas and beside the title.
constexpr float kHighestEdgeForCat = 530;
constexpr float kNarrowestForCat = 600;

SceneObject& FullScreen(SceneObject& root, std::string name) { return root.AddChild(std::move(name)).Stretch(); }
}  // namespace

Text& Board(SceneObject& parent, std::string title, Vec2 at, Vec2 size) {
  Picture(parent, "UI/Panel", at, size).blocksPointer = true;
  const Vec2 top = at + Vec2(0, size.y / 2 - 6);
  if (top.y <= kHighestEdgeForCat && size.x >= kNarrowestForCat) {
    SceneObject& cat = parent.AddChild("Cat", top + Vec2(84 - size.x / 2, 0));
    cat.SetScale(kPixelsPerUnit);
    cat.Add<SpriteRenderer>("UI/PeekCat");
  }
  const Vec2 plate{std::min(330.0f, size.x - 270), 86};
  for (const float side : {-1.0f, 1.0f}) {
    Picture(parent, "UI/TitleLeaf", top + Vec2(side * (plate.x / 2 + 18), 0), {56, 49}).Object().localScale.x = side;
  }
  Picture(parent, "UI/ButtonWood", top, plate).blocksPointer = true;
  return Label(parent, std::move(title), top + FaceCentre(plate), plate - Vec2(36, 22), 40);
}

PanelParts Panel(SceneObject& root, Handler close, std::string title, Vec2 size, Vec2 at) {
  root.Stretch();
  SceneObject& background = FullScreen(root, "BgClickListener");
  background.Add<Image>(Colors::kClear).blocksPointer = true;
  background.Add<Button>(close.call).sinksWhenPressed = false;

  SceneObject& frame = root.AddChild("Frame");
  Text& label = Board(frame, std::move(title), at, size);
  SceneObject& body = frame.AddChild("Body");
  SceneObject* closeButton = nullptr;
  if (close.call) {
    closeButton =
        &IconButton(frame, std::move(close), "UI/Close", at + size / 2.0f - Vec2(32, 8), 72, Face::Coral).root;
  }
  FullScreen(root, "Blocker").Add<HitArea>();
  return {body, label, closeButton};
}

}  // namespace kit
