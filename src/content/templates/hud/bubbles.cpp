// Whatever speaks: the bubbles over the map, the panels' tooltip and the notices.
#include "content/templates/hud/hud_parts.h"
#include "platform/widgets/canvas.h"
#include "ui/text_box.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_explain_bubble.h"
#include "ui/ui_manager.h"
#include "ui/ui_text_bubble.h"

namespace {

// A bubble's body whose bottom edge is at `bottom`, and the tail below it. Gives the body.
Image& Balloon(SceneObject& parent, float bottom, Vec2 size) {
  // With the pivot on its lower edge, a body that is resized to fit its text grows upwards, and
  // that edge stays where the tail joins it.
  Image& body = kit::Picture(parent, "UI/Bubble", {0, bottom}, size);
  body.Object().pivot = {0.5f, 0};
  // The tail is a sibling, so resizing the body leaves it alone. Its middle is 4 below the edge
  // and it is 28 high, so it overlaps the body by 10 and hangs 18 below.
  kit::Picture(parent, "UI/BubbleTail", {0, bottom - 4}, {32, 28});
  return body;
}

Text& FittedText(SceneObject& body, float longestLine, float fontSize) {
  // The label has a width limit but no height yet. TextBox gets the label and the margins from
  // which the body is fitted, which is why callers may pass a body of size zero.
  Text& label = kit::InkLabel(body, "", {0, 2}, {longestLine, 0}, fontSize);
  body.Add<TextBox>(&label, Vec2(28, 24));
  return label;
}

// Where a bubble on the map keeps its widgets.
SceneObject& OnTheMap(SceneObject& root, std::string name, float scale = 1) {
  SceneObject& holder = root.AddChild(std::move(name));
  // Dividing by `scale` shrinks the holder: a scale of 2 would lay its widgets out at half the
  // usual size on the map.
  holder.SetScale(Canvas::kWorldScale / scale);
  return holder;
}

void SortOverTheMap(SceneObject& root, int order) {
  root.Add<SortingGroup>(Sorting{SortingLayer::WorldUI, order}, SortingGroup::Inside::ByHierarchy).overrideSorting =
      true;
}

void BuildTextBubble(SceneObject& root) {
  constexpr float kBottom = -34;
  // Above the gauges at order 1 and the floating texts at order 2, which share the WorldUI layer.
  constexpr int kOverGaugesAndTexts = 10;
  UI_TextBubble& bubble = root.Add<UI_TextBubble>();
  SortOverTheMap(root, kOverGaugesAndTexts);

  // The bubble has two faces under one root: a small one with three dots, and a page with the
  // text. It starts with the dots showing and the page inactive.
  bubble.icon = &OnTheMap(root, "Icon");
  Image& small = Balloon(*bubble.icon, kBottom, {112, 84});
  small.blocksPointer = true;
  for (const float x : {-26.0f, 0.0f, 26.0f}) kit::Icon(small.Object(), "UI/Disc", {x, 2}, 16).color = Palette::kBark;

  bubble.page = &OnTheMap(root, "Page", UI_TextBubble::kPageScale);
  Image& large = Balloon(*bubble.page, kBottom, {});
  large.blocksPointer = true;
  bubble.text = &FittedText(large.Object(), 440, 27);
  bubble.page->SetActive(false);
}

void BuildEventBubble(SceneObject& root) {
  UI_EventBubble& bubble = root.Add<UI_EventBubble>();
  SortOverTheMap(root, UI_EventBubble::kLowestOrder);
  Image& body = Balloon(OnTheMap(root, "Body"), -38, {82, 78});
  body.blocksPointer = true;
  // The three icons lie exactly on one another. The faint one is made before the one that fills
  // from the bottom, so the filling rises over its own pale shape.
  const auto icon = [&body] { return &kit::Icon(body.Object(), "", {0, 2}, 54); };
  bubble.iconRenderer = icon();
  bubble.restResultImage = icon();
  bubble.restResultImage->color = Palette::kInk.WithAlpha(0.3f);
  bubble.restResultGaugeImage = icon();
  bubble.restResultGaugeImage->fillFrom = Image::FillFrom::Bottom;
}

const TemplateRegistration kTextBubble("UI/TextBubble", BuildTextBubble);
const TemplateRegistration kEventBubble("UI/EventBubble", BuildEventBubble);

}  // namespace

void hud::AddExplainBubble(SceneObject& overlay) {
  SceneObject& root = overlay.AddChild("ExplainBubble");
  // A scale of zero keeps the bubble out of sight while its object stays active.
  root.SetScale(0);
  root.Add<UI_ExplainBubble>().txt_Explain = &FittedText(Balloon(root, 52, {}).Object(), 420, 24);
}

void hud::AddNotices(SceneObject& overlay, UIManager& ui) {
  ui.txt_BuffNotice = &kit::Label(overlay, "", {0, 250}, {560, 100}, 32);
  // The notice starts out fully transparent, whereas the framed one below starts at scale zero.
  ui.txt_BuffNotice->color = Colors::kWhite.WithAlpha(0);
  Localise(*ui.txt_BuffNotice, "hud/buff", 0);

  ui.noticeFrame = &overlay.AddChild("Notice", {0, 380});
  ui.noticeFrame->SetScale(0);
  SceneObject& body = kit::Picture(*ui.noticeFrame, "UI/Bubble", {}, {}).Object();
  ui.txt_Notice = &FittedText(body, 460, 28);
  // Anchored to the body's upper left corner, the badge stays on that corner when the body is
  // resized for a longer notice.
  kit::Icon(body, "UI/Badge", {10, -8}, 48).Object().Anchor({0, 1});
}
