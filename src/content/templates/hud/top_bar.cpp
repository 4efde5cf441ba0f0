// The wooden bar: the chief and the level at the left, the clock or the way home at the right, and between them the
// camp's name, experience, reputation and cones.
#include "characters/ui_character_skin_updater.h"
#include "content/templates/hud/hud_parts.h"
#include "core/time_manager.h"
#include "ui/text_emitter.h"
#include "ui/ui_manager.h"

namespace hud {
namespace {

// From the bar's middle.
constexpr float kUpperRow = 30;
constexpr float kLowerRow = -11;
constexpr float kLeftEdge = -238;
constexpr float kRightEdge = 240;
constexpr float kPencil = 30;

// Keeps its object, a child of a left-aligned label, just after the text.
class AfterText final : public LayoutComponent {
 public:
  void Arrange() override {
    // The object is anchored at the label's left end, so the text's width is also where the text
    // stops. The middle goes 30 * 0.7 = 21 beyond that, which leaves a gap of 6 before the 30-wide
    // picture.
    Object().localPosition.x = Object().Parent()->Get<Text>()->Layout().size.x + kPencil * 0.7f;
  }
};

SceneObject& Corner(SceneObject& bar, float side) {
  // A side of -1 gives anchor 0 and offset 60, a side of 1 gives anchor 1 and offset -60, so a
  // corner stays 60 in from its end of the bar however wide that is.
  return bar.AddChild("Corner", {-60 * side, -4}).Anchor({0.5f + side / 2, 0.5f});
}

Text& Plate(SceneObject& corner) {
  SceneObject& plate = kit::Picture(corner, "UI/ButtonTeal", {0, -55}, {200, 76}).Object();
  plate.SetScale(0.5f);
  Text& label = kit::Label(corner, "", {0, -53}, {88, 30}, 21);
  label.wrap = false;
  return label;
}

kit::Amount Counter(SceneObject& bar, std::string_view icon, float left, float right, float y) {
  // Left and right bound the whole counter, and the 14 makes room for the icon that hangs over the
  // pill's left end. From 102 to 240 the pill is 124 wide and starts at 116, and the icon, 42 wide
  // around 122, starts at 101.
  const float width = right - left - 14;
  SceneObject& pill = kit::Picture(bar, "UI/Bar", {right - width / 2, y}, {width, 34}).Object();
  Text& label = kit::Label(pill, "0", {9, 0}, {width - 42, 30}, 22, Align::Right);
  label.wrap = false;
  label.minFontSize = 10;
  return {pill, kit::Icon(pill, icon, {6 - width / 2, 0}, 42), label};
}

void AddChief(SceneObject& bar, UIManager& ui) {
  SceneObject& corner = Corner(bar, -1);
  SceneObject& ring = kit::Icon(corner, "UI/PortraitRing", {}, 128).Object();
  ring.SetScale(0.86f);
  ui.CeoSkinUpdater = Instantiate("UI/ChiefPortrait", &ring).GetInChildren<UICharacterSkinUpdater>();
  ui.txt_CampLevel = &Plate(corner);
}

void AddCampBlock(SceneObject& bar, UIManager& ui, float nameWidth) {
  constexpr float kExpWidth = 196;
  SceneObject& button = bar.AddChild("", {kLeftEdge + kExpWidth / 2, 10}, {kExpWidth, 88});
  kit::Pressable(button, HANDLER(ui, OnClickInfo));
  // The shift keeps the left edge on the button's whatever the width: 294 moves the middle by 49,
  // 168 by -14, and both start at -238.
  ui.txt_CampName =
      &kit::Label(button, "", {(nameWidth - kExpWidth) / 2, kUpperRow - 12}, {nameWidth, 40}, 32, Align::Left);
  ui.txt_CampName->wrap = false;
  ui.txt_CampName->richText = false;
  ui.txt_CampName->minFontSize = 10;
  kit::Icon(ui.txt_CampName->Object(), "Icon/Rename", {}, kPencil).Object().Anchor({0, 0.5f}).Add<AfterText>();
  // A 294-wide name box ends at 56 while the button ends at -42, so the text has to take taps
  // itself out there.
  ui.txt_CampName->blocksPointer = true;
  ui.img_Exp = &kit::Gauge(button, {0, kLowerRow - 10}, {kExpWidth, 32});
  ui.txt_ExpProgress = &kit::Label(button, "", {0, kLowerRow - 10}, {kExpWidth - 20, 30}, 20);
  ui.txt_ExpProgress->wrap = false;
}

void AddClock(SceneObject& bar, TimeManager& time) {
  SceneObject& face = kit::Icon(Corner(bar, 1), "UI/ClockFace", {}, 108).Object();
  SceneObject& hand = kit::Picture(face, "UI/ClockHand", {}, {20, 56}).Object();
  hand.pivot = {0.5f, 0.25f};
  time.clockArrow = &hand;
}

void AddReturnButton(SceneObject& bar, UIManager& ui) {
  SceneObject& button = kit::RoundButton(Corner(bar, 1), HANDLER(ui, ShowReturn), "Icon/Return", {}, 108).root;
  Localise(Plate(button), "hud/return", 0);
  ui.mainMenu.emplace_back(&button);
}

}  // namespace

void AddTopBar(SceneObject& area, UIManager& ui, TextEmitter& emitter, bool isMainCamp) {
  constexpr float kHeight = 112;
  // Zero width with anchors from 0 to 1 makes the bar as wide as the area, and lying half its
  // height below the top anchor puts its upper edge on the area's.
  Image& wood = kit::Picture(area, "UI/TopBar", {0, -kHeight / 2}, {0, kHeight});
  wood.blocksPointer = true;
  SceneObject& bar = wood.Object();
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};

  AddChief(bar, ui);
  // Away from the main camp the dia counter stands at -32 in the upper row, so the name gets 168
  // and ends at -70 instead of 56.
  AddCampBlock(bar, ui, isMainCamp ? 294 : 168);
  ui.txt_Reputation = &Counter(bar, "Icon/Reputation", -32, 94, kLowerRow).text;
  const kit::Amount pine = Counter(bar, "Icon/PineCone", 102, kRightEdge, kUpperRow);
  const kit::Amount gold = Counter(bar, "Icon/GoldCone", 102, kRightEdge, kLowerRow);
  ui.txt_PineCone = &pine.text;
  ui.txt_GoldCone = &gold.text;
  emitter.ConeTr = {&pine.icon.Object(), &gold.icon.Object()};
  if (isMainCamp) {
    AddClock(bar, *ui.Object().Get<TimeManager>());
    return;
  }
  const kit::Amount dia = Counter(bar, "Icon/DiaCone", -32, 94, kUpperRow);
  ui.txt_DiaCone = &dia.text;
  // Replaces the gold icon, so the second entry is gold in the main camp and dia elsewhere.
  emitter.ConeTr.back() = &dia.icon.Object();
  AddReturnButton(bar, ui);
}

}  // namespace hud
