#include "content/templates/kit/kit.h"

#include <array>

#include "platform/render/sprite_renderer.h"
#include "platform/widgets/layout.h"

namespace kit {
namespace {
// The cat peeks over a board that leaves it room on the canvas and beside the title.
constexpr float kHighestEdgeForCat = 530;
constexpr float kNarrowestForCat = 600;
// The title plate's width, and what a board keeps beside it: for the cat and the close button, or for the button only.
constexpr float kLeastPlate = 330;
constexpr float kRoomBesidePlate = 270;
// A plate this much narrower than its board keeps its leaves clear of the close button.
constexpr float kRoomForCloseButton = 248;

SceneObject& FullScreen(SceneObject& root, std::string name) { return root.AddChild(std::move(name)).Stretch(); }

// The title lies on one line. Its plate is as wide as it, between the width that every board's plate has and the most
// that the cat and the close button leave; a title longer than that shrinks.
class TitlePlate final : public LayoutComponent {
 public:
  static constexpr float kHeight = 86;
  static constexpr float kPadding = 36;
  static constexpr float kLeafOverlap = 18;

  TitlePlate(Text& title, std::array<Ref<SceneObject>, 2> leaves, float least)
      : title_(&title), leaves_(leaves), least_(least) {}

  void Arrange() override {
    const float width = std::max(least_, title_->Layout().size.x + kPadding);
    Object().size.x = width;
    for (const Ref<SceneObject>& leaf : leaves_) {
      leaf->localPosition.x = leaf->localScale.x * (width / 2 + kLeafOverlap) + Object().localPosition.x;
    }
  }

 private:
  Ref<Text> title_;
  std::array<Ref<SceneObject>, 2> leaves_;
  float least_;
};
}  // namespace

Text& Board(SceneObject& parent, std::string title, Vec2 at, Vec2 size) {
  Picture(parent, "UI/Panel", at, size).blocksPointer = true;
  const Vec2 top = at + Vec2(0, size.y / 2 - 6);
  const bool withCat = top.y <= kHighestEdgeForCat && size.x >= kNarrowestForCat;
  if (withCat) {
    SceneObject& cat = parent.AddChild("Cat", top + Vec2(84 - size.x / 2, 0));
    cat.SetScale(kPixelsPerUnit);
    cat.Add<SpriteRenderer>("UI/PeekCat");
  }
  const float least = std::min(kLeastPlate, size.x - kRoomBesidePlate);
  const float most = withCat ? least : size.x - kRoomForCloseButton;
  std::array<Ref<SceneObject>, 2> leaves;
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& leaf = Picture(parent, "UI/TitleLeaf", top, {56, 49}).Object();
    leaf.localScale.x = side;
    leaves[side > 0] = &leaf;
  }
  Image& plate = Picture(parent, "UI/ButtonWood", top, {least, TitlePlate::kHeight});
  plate.blocksPointer = true;
  Text& label = Label(parent, std::move(title), top + FaceCentre(plate.Object().size),
                      {most - TitlePlate::kPadding, TitlePlate::kHeight - 22}, 40);
  label.Object().name = "Title";
  label.wrap = false;
  plate.Object().Add<TitlePlate>(label, leaves, least);
  return label;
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
