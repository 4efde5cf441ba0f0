// The templates of the two dialogs that take a payment for a building: its next level, and its opening.
#include "content/templates/kit/kit.h"
#include "panels/ui_level_up_panel.h"
#include "panels/ui_open_building_panel.h"
#include "platform/widgets/layout.h"

namespace {

constexpr Vec2 kBoard{620, 780};
// 620 less a margin of 34 at each side leaves 552.
constexpr float kWidth = kBoard.x - 2 * kit::kBoardMargin;
constexpr Vec2 kButtonSize{244, 100};
constexpr float kButtonsY = -300;

// The picture starts empty and is returned for the panel to fill. At 380 wide it may reach 70
// beyond the disc on either side.
Image& AddShowcase(SceneObject& body) {
  kit::Icon(body, "UI/Disc", {0, 200}, 240).color = Palette::kSand.WithAlpha(0.5f);
  return kit::Picture(body, "", {0, 200}, {380, 240});
}

// The text keeps 18 clear at the plate's sides and 10 above and below.
Text& AddExplanation(SceneObject& body, Vec2 at, float height) {
  SceneObject& plate = kit::Cell(body, at, {kWidth, height}).Object();
  return kit::Label(plate, "", {}, plate.size - Vec2(36, 20));
}

void BuildLevelUp(SceneObject& root) {
  auto& panel = root.Add<UI_LevelUpPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("level_up/label", 0), kBoard).body;
  panel.img_Building = &AddShowcase(body);
  panel.txt_Name = &kit::Label(body, "", {0, 48}, {kWidth, 44}, 32);
  panel.txt_Name->color = Palette::kSun;
  panel.txt_Explain = &AddExplanation(body, {0, -106}, 236);

  // The row layout added at the end places the children, which is why both are created at the
  // row's centre.
  SceneObject& row = body.AddChild("Payments", {0, kButtonsY});
  const kit::ButtonParts cones = kit::PriceButton(row, HANDLER(panel, OnClickPurchase), "", {}, kButtonSize);
  panel.img_Cone = cones.icon;
  panel.txt_Price = cones.label;
  // The word between the buttons comes and goes with the second.
  constexpr float kWordWidth = kWidth - 2 * kButtonSize.x;
  // The word gets 552 - 2 * 244 = 64, so this object is 308 wide. Inside it the word's strip runs
  // from -154 to -90 and the button from -90 to 154.
  SceneObject& other = row.AddChild("Material", {}, kButtonSize + Vec2(kWordWidth, 0));
  kit::Label(other, kit::Words("level_up/label", 1), {-kButtonSize.x / 2, 0}, {kWordWidth - 4, 40}, 24);
  const kit::ButtonParts material = kit::PriceButton(other, HANDLER(panel, OnClickUseMaterial), "", {kWordWidth / 2, 0},
                                                     kButtonSize, kit::Face::Green);
  // This is the parent of word and button, not the button itself, so that hiding it hides both.
  panel.materialButton = &other;
  panel.img_Material = material.icon;
  panel.txt_Material = material.label;
  row.Add<RowLayout>();
}

void BuildOpenBuilding(SceneObject& root) {
  auto& panel = root.Add<UI_OpenBuildingPanel>();
  // The title is left blank here because the panel's code writes it through txt_Title.
  const kit::PanelParts parts = kit::Panel(root, HANDLER(panel, DestroySelf), "", kBoard);
  panel.txt_Title = &parts.title;
  panel.img_Building = &AddShowcase(parts.body);
  panel.txt_Explain = &AddExplanation(parts.body, {0, -36}, 180);
  SceneObject& needed = kit::Cell(parts.body, {0, -180}, {kWidth, 76}).Object();
  // The label covers -252 to 104 and the level 120 to 252, so they stay 16 apart and 24 from the
  // plate's ends. A long translation must fit the label's box.
  kit::Label(needed, kit::Words("openbuilding/label", 0), {-74, 0}, {kWidth - 196, 64}, 26, Align::Left);
  panel.txt_Level = &kit::CountLabel(needed, {kWidth / 2 - 90, 0}, {132, 40}, Align::Right);
  panel.txt_Level->color = Colors::kRed;
  // Only the label is kept, as the currency of this price never changes.
  panel.txt_Price =
      kit::PriceButton(parts.body, HANDLER(panel, OnClickBuy), "Icon/GoldCone", {0, kButtonsY}, {320, kButtonSize.y})
          .label;
}

const TemplateRegistration kLevelUp("UI/LevelUp", BuildLevelUp);
const TemplateRegistration kOpenBuilding("UI/OpenBuilding", BuildOpenBuilding);

}  // namespace
