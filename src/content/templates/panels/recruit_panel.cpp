// The recruit panel: three candidates, the roster's places, and the two ways to draw anew.
#include "content/templates/kit/kit.h"
#include "panels/ui_recruit_element.h"
#include "panels/ui_recruit_panel.h"

namespace {
// Each value is passed to kit::Words as a row of kText, so the order here must follow the order of
// that text.
enum Caption { kTitle, kHire, kPaidDraw, kFreeDraw, kWatch };

constexpr float kWidth = 616;

constexpr std::string_view kText = "recruit/label";

// Rows stand 198 apart and are 188 high, which leaves a gap of 10: index 0 is centred at 378,
// index 1 at 180 and index 2 at -18. The texts start empty and are reached later through the row's
// pointers.
UI_RecruitElement& AddCandidateRow(SceneObject& body, int index) {
  SceneObject& cell = kit::Cell(body, {0, 378 - 198 * static_cast<float>(index)}, {kWidth, 188}).Object();
  auto& row = cell.Add<UI_RecruitElement>();
  kit::IconOnDisc(cell, "", {-224, 0}, 152);
  row.portraitTr = &cell.AddChild("Stage", {-228, -66});
  row.portraitTr->SetScale(68);
  row.txt_Name = &kit::Label(cell, "", {-10, 60}, {250, 44}, 32, Align::Left);
  row.txt_Name->color = Palette::kSun;
  row.txt_Spec1 = &kit::Label(cell, "", {-59, -22}, {152, 108}, 22, Align::Left);
  row.txt_Spec2 = &kit::Label(cell, "", {78, -22}, {114, 108}, 22, Align::Left);
  // The two columns stand only 4 apart (-135 to 17, then 21 to 135), and with wrapping off a line
  // breaks only where its text does.
  row.txt_Spec1->wrap = row.txt_Spec2->wrap = false;

  kit::Label(cell, kit::Words(kText, kHire), {220, 34}, {148, 34}, 24);
  kit::Handler hire = HANDLER(row, OnClickRecruit);
  // The row answers to the plain name, and its button to the numbered one.
  cell.name = hire.name;
  // The number is added after the cell has copied the name and before the handler is moved into
  // the button. Done earlier, the cell would carry the number too.
  hire.name += fmt::format("/{}", index);
  row.txt_Cost =
      kit::PriceButton(cell, std::move(hire), "Icon/PineCone", {220, -30}, {160, 76}, kit::Face::Green).label;
  return row;
}

// With three candidate rows this cell covers exactly their area, from 472 down to -112, so a
// change to the rows' spacing has to be matched here.
void AddInvitation(SceneObject& body, UI_RecruitPanel& panel) {
  SceneObject& cell = kit::Cell(body, {0, 180}, {kWidth, 584}).Object();
  kit::IconOnDisc(cell, "Icon/Recruit", {0, 90}, 176);
  panel.txt_Exlpain = &kit::Label(cell, "", {0, -110}, {kWidth - 80, 180}, 30);
}

void AddPlaces(SceneObject& body, UI_RecruitPanel& panel) {
  panel.txt_Remain = &kit::Heading(body, "", {0, -146}, kWidth);
  SceneObject& cell = kit::Cell(body, {0, -228}, {kWidth, 116}).Object();
  // The panel lays the places out 55 apart from -20; this enlarges that row and centres it.
  SceneObject& places = cell.AddChild("Places", {-180, 0});
  places.SetScale(2);
  for (Ref<Image>& place : panel.portrait) place = &kit::Icon(places, "", {}, 50);
  panel.rect_PlusButton = &places.AddChild("NewPlace");
  // Half of the doubled scale is 1 again, so the button below keeps its real size of 80, while the
  // icons of 50 come out at 100.
  panel.rect_PlusButton->SetScale(0.5f);
  kit::IconButton(*panel.rect_PlusButton, HANDLER(panel, OnClickPlusButton), "UI/Plus", {}, 80, kit::Face::Green);
}

// The two buttons fill the panel's width: 296 wide at -160 and 160, they run from -308 to -12 and
// from 12 to 308.
void AddDraws(SceneObject& body, UI_RecruitPanel& panel) {
  constexpr Vec2 kButton{296, 96};
  constexpr float kX = 160;
  kit::Label(body, kit::Words(kText, kPaidDraw), {-kX, -324}, {kButton.x, 36}, 24);
  panel.txt_RecruitPrice =
      kit::PriceButton(body, HANDLER(panel, OnClickAdvancedRefresh), "Icon/PineCone", {-kX, -398}, kButton).label;
  kit::Label(body, kit::Words(kText, kFreeDraw), {kX, -324}, {kButton.x, 36}, 24);
  panel.AdRefreshButton = &kit::TextButton(body, HANDLER(panel, OnClickAdRecruit), kit::Words(kText, kWatch),
                                           {kX, -398}, kButton, kit::Face::Teal, "Icon/Video")
                               .button;
  panel.txt_RemainTime = &kit::Label(body, "", {0, -478}, {kWidth - 40, 36}, 24);
  panel.txt_RemainTime->color = Palette::kSand;
}

// The panel component comes first, because the close button and the later steps bind their
// handlers to it or store pointers in it.
void BuildRecruitPanel(SceneObject& root) {
  auto& panel = root.Add<UI_RecruitPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle), kit::kLargestBoard).body;
  for (int i = 0; i < UI_RecruitPanel::elementCountMax; ++i) panel.elements[i] = &AddCandidateRow(body, i);
  AddInvitation(body, panel);
  AddPlaces(body, panel);
  AddDraws(body, panel);
}

const TemplateRegistration kRecruitPanel("UI/Recruit", BuildRecruitPanel);
}  // namespace
