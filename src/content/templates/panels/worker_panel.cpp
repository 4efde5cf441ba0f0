// The worker's card.
#include "content/templates/kit/kit.h"
#include "panels/ui_worker_info.h"
#include "platform/text/strings.h"
#include "platform/widgets/layout.h"
#include "ui/level_label.h"

namespace {
// The value picks the words under "worker/button", so a change of order here changes which caption
// a button gets.
enum Caption { kFeed, kDress, kDismiss, kEquipment };

// Equipment slots and action buttons share this row; their captions are centred 72 units lower.
constexpr float kButtonRow = -140;
constexpr float kCaptionRow = -212;
// The tutorial points here.
constexpr Vec2 kEatButton{240, kButtonRow};

// Keeps one child beside each line of a label, however far the label has shrunk.
class BesideLines final : public LayoutComponent {
 public:
  explicit BesideLines(Text& label) : label_(&label) {}
  // The label's laid-out height is split evenly among the children and the stack is centred on
  // zero. With a height of 200 and five children the pitch is 40, so they land at 80, 40, 0, -40
  // and -80. The number of children must equal the number of lines, or they drift apart.
  void Arrange() override {
    const float count = static_cast<float>(Object().Children().size());
    const float pitch = label_->Layout().size.y / count;
    float y = pitch * (count - 1) / 2;
    for (const auto& child : Object().Children()) child->localPosition.y = std::exchange(y, y - pitch);
  }

 private:
  Ref<Text> label_;
};

void AddCaption(SceneObject& parent, Caption caption, float x, float width) {
  kit::Label(parent, kit::Words("worker/button", caption), {x, kCaptionRow}, {width, 30}, 22);
}

void AddHeader(SceneObject& body, UI_WorkerInfo& panel) {
  // The portrait is a child of the ring, so its offset counts from the ring's centre and not from
  // the body's.
  SceneObject& ring = kit::Icon(body, "UI/PortraitRing", {-218, 292}, 176).Object();
  panel.portrait = &kit::Icon(ring, "", {0, 4}, 150);
  panel.txt_Name = &kit::Label(body, "", {98, 342}, {412, 54}, 42, Align::Left);
  panel.txt_Level = &kit::Label(body, "", {98, 290}, {412, 40}, 30, Align::Left);
  panel.txt_Level->color = Palette::kSun;
  panel.gaugeExp = &kit::Gauge(body, {125, 238}, {358, 38});
  kit::Icon(body, "Icon/Xp", {-84, 238}, 56);
  panel.txt_Gauge = &kit::Label(body, "", {125, 238}, {320, 32}, 22);
}

void AddStats(SceneObject& body, UI_WorkerInfo& panel) {
  constexpr float kHeight = 252;
  SceneObject& stats = kit::Cell(body, {-174, 62}, {264, kHeight}).Object();
  panel.txt_Stat = &kit::Label(stats, "", {26, 0}, {196, kHeight - 20}, 29, Align::Left);
  SceneObject& icons = stats.AddChild("Icons", {-100, 0});
  for (const char* icon : {"Icon/Strength", "Icon/Speed", "Icon/Energy", "Icon/Reputation", "Icon/Luck"}) {
    kit::Icon(icons, icon, {}, 34);
  }
  // Added once all five icons exist under this object, and tied to the label whose lines they
  // mark.
  icons.Add<BesideLines>(*panel.txt_Stat);

  SceneObject& derived = kit::Cell(body, {138, 62}, {336, kHeight}).Object();
  panel.txt_Explaing = &kit::Label(derived, "", {4, 0}, {304, kHeight - 20}, 29, Align::Left);
  panel.txt_Explaing->color = Palette::kSand;
  // A wrapped line would take up two rows, and the icons would no longer stand beside their own
  // lines.
  panel.txt_Stat->wrap = panel.txt_Explaing->wrap = false;
}

void AddEquipment(SceneObject& body, UI_WorkerInfo& panel) {
  constexpr float kMiddle = -172;
  constexpr Vec2 kSlot{86, 96};
  for (std::size_t i = 0; i < panel.locker.size(); ++i) {
    // Slot 1 sits on kMiddle and its neighbours lie 91 units to either side: slot 0 at -263, slot
    // 2 at -81.
    const Vec2 at{kMiddle + 91 * (static_cast<float>(i) - 1), kButtonRow};
    SceneObject& slot = kit::Cell(body, at, kSlot).Object();
    kit::Pressable(slot, HANDLER(panel, OnClickEquip));
    kit::Icon(slot, "UI/Plus", {}, 36);

    // The cover is a sibling of the slot with the same place and size, made later so that it lies
    // on top. It has a HitArea of its own to take the taps there.
    SceneObject& cover = kit::Picture(body, "UI/ButtonDark", at, kSlot).Object();
    cover.Add<HitArea>();
    kit::Icon(cover, "UI/Lock", {0, 18}, 42);
    kit::Label(cover, LevelLabel::Of(UI_WorkerInfo::kEquipLevels[i]), {0, -20}, {78, 26}, 20).wrap = false;
    // One index serves both the cover and the level written on it, so kEquipLevels needs an entry
    // for each element of locker.
    panel.locker[i] = &cover;
  }
  AddCaption(body, kEquipment, kMiddle, 260);
}

// Button and caption share one parent, which is returned so that the caller can show or hide both
// together. That parent is given no position, so x still counts from the body.
SceneObject& AddAction(SceneObject& body, kit::Handler handler, const char* icon, Caption caption, float x,
                       kit::Face face) {
  SceneObject& action = body.AddChild("Action");
  kit::IconButton(action, std::move(handler), icon, {x, kButtonRow}, 98, face);
  AddCaption(action, caption, x, 106);
  return action;
}

void BuildWorkerPanel(SceneObject& root) {
  auto& panel = root.Add<UI_WorkerInfo>();
  const kit::PanelParts parts = kit::Panel(root, HANDLER(panel, DestroySelf), "", {680, 716}, {0, 92});
  SceneObject& body = parts.body;
  panel.txt_Title = &parts.title;
  AddHeader(body, panel);
  AddStats(body, panel);
  AddEquipment(body, panel);
  // The three actions stand 108 units apart, at 24, 132 and 240, which leaves 2 units between
  // captions 106 wide.
  panel.btn_Fire = &AddAction(body, HANDLER(panel, OnClickFire), "Icon/Dismiss", kDismiss, 24, kit::Face::Coral);
  panel.skinBtn = &AddAction(body, HANDLER(panel, OnClickSkin), "Icon/Skin", kDress, 132, kit::Face::Wood);
  AddAction(body, HANDLER(panel, OnClickEat), "Icon/Eat", kFeed, kEatButton.x, kit::Face::Green);
}

const TemplateRegistration kWorkerPanel("UI/Worker", BuildWorkerPanel);
}  // namespace
