// What the main camp earned without the player: while the game was closed, and during a trip.
#include "content/templates/kit/kit.h"
#include "content/templates/panels/reward_row.h"
#include "panels/ui_business_trip_result_panel.h"
#include "panels/ui_login_bonus_panel.h"

namespace {

// These values go to kit::Words as the row of "earnings/text", so their order must match the rows
// of that text: AwayTitle is row 0 and TripStory is row 5.
enum class Line { AwayTitle, AwayStory, Take, Double, TripTitle, TripStory };

constexpr std::string_view kText = "earnings/text";

void BuildLoginBonus(SceneObject& root) {
  auto& panel = root.Add<UI_LoginBonusPanel>();
  constexpr Vec2 kSize{540, 400};
  const kit::PanelParts parts =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, Line::AwayTitle), kSize);
  SceneObject& body = parts.body;

  // The board takes its width from the rewards, and its close button stays on the corner.
  panel.panel = body.Parent()->Children().front().get();
  parts.closeButton->SetParent(panel.panel);
  // The button's offset was measured from the middle of the board, and is now measured from its
  // upper right corner. Half the size, {270, 200}, therefore comes off: a button that stood at
  // {270, 200} ends at {0, 0}, and follows the corner when the board's width changes.
  parts.closeButton->Anchor({1, 1}).localPosition -= ToVec3(kSize / 2.0f);

  kit::Label(body, kit::Words(kText, Line::AwayStory), {0, 112}, {430, 64}, 24);
  panel.elements = AddRewardRow(body, 10, UI_LoginBonusPanel::kCells, {106, 120}, 8);

  constexpr Vec2 kButton{210, 90};
  // Taking the reward runs the same handler as the close button, so whatever DestroySelf does has
  // to suit both.
  kit::TextButton(body, HANDLER(panel, DestroySelf), kit::Words(kText, Line::Take), {-111, -116}, kButton);
  kit::TextButton(body, HANDLER(panel, OnClickAd), kit::Words(kText, Line::Double), {111, -116}, kButton,
                  kit::Face::Teal, "Icon/Video");
}

void BuildTripResult(SceneObject& root) {
  auto& panel = root.Add<UI_BusinessTripResultPanel>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, Line::TripTitle), {600, 580}).body;
  kit::Label(body, kit::Words(kText, Line::TripStory), {0, 182}, {520, 76});
  SceneObject& cell = kit::Cell(body, {0, 8}, {400, 252}).Object();
  kit::IconOnDisc(cell, "Icon/ConePileLarge", {0, 32}, 160);
  // The amount is left empty here, and the panel keeps the label to write it.
  panel.txt_Reward = &kit::IconAmount(cell, "Icon/PineCone", "", {0, -86}, 36).text;
  kit::TextButton(body, HANDLER(panel, OnClickConfirm), kit::Words(kText, Line::Take), {0, -196}, {340, 100});
}

const TemplateRegistration kLoginBonus("UI/LoginBonus", BuildLoginBonus);
const TemplateRegistration kTripResult("UI/BusinessTripResult", BuildTripResult);

}  // namespace
