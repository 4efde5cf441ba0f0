/*
 * Builds the pictures, labels, cells and gauges that larger parts are put together from. The
 * builders come down to Picture, which adds a child with an Image, and Label, which adds one with
 * a Text; the others recolour, nest or lay out what those give. Three small components keep the
 * looks in step with later changes: one checks a cell's colour each frame, and two read a label
 * whenever the layout is arranged.
 */
#include "content/templates/kit/basics.h"

#include "platform/widgets/layout.h"

namespace kit {
namespace {
class SelectionBrackets final : public SceneComponent {
 public:
  SelectionBrackets(Image& cell, SceneObject& brackets) : cell_(&cell), brackets_(&brackets) {}
  // The cell's colour is the only sign of selection, and it is compared with kGray itself, so some
  // other gray leaves the brackets hidden.
  void OnFrame() override { brackets_->SetActive(cell_->color == Colors::kGray); }

 private:
  Ref<Image> cell_;
  Ref<SceneObject> brackets_;
};

// Pure red needs a pale edge to be read on dark wood, and the other colours a dark one.
class LegibleOutline final : public LayoutComponent {
 public:
  explicit LegibleOutline(Text& label) : label_(&label) {}
  void Arrange() override {
    label_->outlineColor = label_->color == Colors::kRed ? Palette::kCream : Palette::kDarkInk;
  }

 private:
  Ref<Text> label_;
};

// Starts its object where the label's text ends.
class FollowLabel final : public LayoutComponent {
 public:
  explicit FollowLabel(Text& label) : label_(&label) {}
  // The line is stretched over the label, so its size.x is added to the label's width. With a
  // width of 600 and text of 180 it becomes -200, and 400 units remain for the stitches.
  void Arrange() override { Object().size.x = -label_->Layout().size.x - kGap; }

 private:
  static constexpr float kGap = 20;
  Ref<Text> label_;
};
}  // namespace

Image& Picture(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size) {
  return parent.AddChild("Picture", at, size).Add<Image>(sprite.empty() ? nullptr : Sprites::Load(sprite));
}

Image& IconOnDisc(SceneObject& parent, std::string_view sprite, Vec2 at, float size) {
  Image& disc = Icon(parent, "UI/Disc", at, size);
  disc.color = Palette::kSand.WithAlpha(0.5f);
  return Icon(disc.Object(), sprite, {}, size * 0.9f);
}

Text& Label(SceneObject& parent, std::string text, Vec2 at, Vec2 box, float fontSize, Align align) {
  Text& label = parent.AddChild("Label", at, box).Add<Text>(std::move(text), fontSize);
  label.color = Palette::kCream;
  label.outlineColor = Palette::kInk;
  label.align = align;
  return label;
}

Text& InkLabel(SceneObject& parent, std::string text, Vec2 at, Vec2 box, float fontSize, Align align) {
  Text& label = Label(parent, std::move(text), at, box, fontSize, align);
  label.color = Palette::kInk;
  label.outlineColor = Colors::kClear;
  return label;
}

Text& CountLabel(SceneObject& parent, Vec2 at, Vec2 box, Align align) {
  Text& label = Label(parent, "", at, box, 28, align);
  label.Object().Add<LegibleOutline>(label);
  label.wrap = false;
  return label;
}

Text& Heading(SceneObject& parent, std::string text, Vec2 at, float width) {
  Text& label = Label(parent, std::move(text), at, {width, 36}, 26, Align::Left);
  SceneObject& line = label.Object().AddChild("Stitches").Stretch();
  // Pivoting on the right edge makes the line shrink from the left, where the text is.
  line.pivot = {1, 0.5f};
  line.Add<ClipRect>();
  line.Add<FollowLabel>(label);
  const Vec2 size{width, width * 6 / 512};
  // Anchored at the right with its full width, so a shorter line clips the stitches instead of
  // squeezing them.
  Picture(line, "UI/Stitch", {-width / 2, 0}, size).Object().Anchor({1, 0.5f});
  return label;
}

Amount IconAmount(SceneObject& parent, std::string_view sprite, std::string text, Vec2 at, float fontSize) {
  SceneObject& root = parent.AddChild("Amount", at);
  Image& icon = Icon(root, sprite, {}, fontSize * 1.5f);
  Text& label = Label(root, std::move(text), {}, {}, fontSize);
  root.Add<RowLayout>(fontSize / 4);
  return {root, icon, label};
}

Image& Cell(SceneObject& parent, Vec2 at, Vec2 size) {
  Image& cell = Picture(parent, "UI/Cell", at, size);
  cell.color = Colors::kBlack;
  return cell;
}

Image& SelectableCell(SceneObject& parent, Vec2 at, Vec2 size) {
  Image& cell = Cell(parent, at, size);
  // Negative margins let the brackets stand 4 units outside the cell; List widens its window by 5
  // at each side so that they are not clipped there.
  SceneObject& brackets = Picture(cell.Object(), "UI/Selected", {}, {}).Object().Stretch({-4, -4});
  brackets.SetActive(false);
  // The watcher sits on the cell, because on the brackets it would be switched off with them.
  cell.Object().Add<SelectionBrackets>(cell, brackets);
  return cell;
}

Amount ItemCell(SceneObject& parent, Vec2 at, Vec2 size) {
  constexpr float kMargin = 8;
  constexpr float kCountHeight = 32;
  SceneObject& root = Cell(parent, at, size).Object();
  // From one and a half times as wide as high, the count goes beside the icon. In 200 by 100 the
  // icon is 84 wide around x -50, and the count's box runs from 0 to 92.
  if (size.x >= size.y * 1.5f) {
    return {root, Icon(root, "", {(size.y - size.x) / 2, 0}, size.y - 2 * kMargin),
            CountLabel(root, {(size.y - kMargin) / 2, 0}, {size.x - size.y - kMargin, kCountHeight})};
  }
  return {root, Icon(root, "", {0, kCountHeight / 2 - 2}, std::min(size.x, size.y - kCountHeight) - kMargin),
          CountLabel(root, {0, (kCountHeight - size.y) / 2 + 4}, {size.x - kMargin, kCountHeight})};
}

Image& Gauge(SceneObject& parent, Vec2 at, Vec2 size, Color color) {
  Image& bar = Picture(Picture(parent, "UI/Bar", at, size).Object(), "UI/BarFill", {}, {});
  // The margin is 4 units, less in a trough under 24 high: 18 gives 3.
  bar.Object().Stretch(Vec2(std::min(4.0f, size.y / 6)));
  bar.color = color;
  return bar;
}

}  // namespace kit
