// The museum's list of jewels, the donation panel that it leads to, and the celebration of a claimed jewel.
#include "content/templates/hud/hud_parts.h"
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_donation_panel.h"
#include "panels/ui_donation_result.h"
#include "panels/ui_museum_element.h"
#include "panels/ui_museum_panel.h"

namespace {

// The rows of "museum/panel" and "donation/panel".
enum MuseumLine { kMuseum, kPoints, kDonate, kClaim };
enum DonationLine { kDonation, kChoose, kYouReceive };

constexpr std::string_view kMuseumText = "museum/panel";
constexpr std::string_view kDonationText = "donation/panel";

void BuildJewelRow(SceneObject& root) {
  auto& row = root.Add<UI_MuseumElement>();
  // Set before the cell is made, because the cell behind the row takes its size from here.
  root.size = {tall::kWidth, 116};
  kit::Cell(root, {}, root.size);
  row.img_Icon = &kit::IconOnDisc(root, "", {-249, 0}, 94);
  row.txt_Explain = &kit::Label(root, "", {-32, 22}, {314, 56}, 22, Align::Left);
  row.img_Gauge = &kit::Gauge(root, {-32, -28}, {318, 32});
  // Lies over the gauge and is slightly narrower, so the numbers stay inside the bar.
  row.txt_Progress = &kit::Label(root, "", {-32, -28}, {296, 28}, 21);
  const kit::ButtonParts claim =
      tall::CaptionedPrice(root, HANDLER(row, OnClickFinish), kit::Words(kMuseumText, kClaim), "Icon/Reputation",
                           {218, 0}, {158, 94}, kit::Face::Green);
  // The row keeps the button's face and the label of its price, which here is the reputation that
  // the claim gives. The caption is fixed and needs no pointer.
  row.img_Button = &claim.face;
  row.txt_Reward = claim.label;
}

void BuildMuseum(SceneObject& root) {
  auto& panel = root.Add<UI_MuseumPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kMuseumText, kMuseum));
  // Only the template is fetched here, under the name that BuildJewelRow is registered with at the
  // end. The panel makes the rows from it and puts them into the content below.
  panel.elementTemplate = ObjectTemplate::Load("UI/MuseumElement");
  panel.content = tall::List(body, tall::kTop, -352).content;

  SceneObject& total = kit::Cell(body, tall::kSummaryAt, tall::kSummarySize).Object();
  kit::Label(total, kit::Words(kMuseumText, kPoints), {0, 27}, {236, 30}, 22).color = Palette::kSand;
  panel.txt_donationPoint = &kit::IconAmount(total, "Icon/Donation", "", {0, -15}, 30).text;
  kit::TextButton(body, HANDLER(panel, OnClickDonation), kit::Words(kMuseumText, kDonate), tall::kMainButtonAt,
                  tall::kMainButtonSize, kit::Face::Amber, "Icon/Gift");
}

// An item cell like the others, but with a handler of its own.
void AddPineConeCell(UI_DonationPanel& panel) {
  // Needs the slot template and its parent, so BuildDonation sets both before the call. As the
  // first cell made, it stands at the head of the grid.
  SceneObject& cell = panel.itemSlotTemplate->Instantiate(panel.itemSlotParent);
  panel.pineConeSlot = cell.Get<UI_ItemSlot>();
  panel.pineConeSlot->icon->sprite = Sprites::Load("Icon/PineCone");
  // Shows how many pine cones count as one unit of a donation, not how many the player has.
  panel.pineConeSlot->count->text = std::to_string(UI_DonationPanel::kPineConesPerUnit);
  kit::Handler choose = HANDLER(panel, OnClickPineCone);
  cell.name = choose.name;
  // Replaces the press handler that came with the template. The object's name is changed along
  // with it, since a kit::Handler carries a name as well as the call.
  cell.Get<Button>()->onClick = choose.call;
}

void AddRewards(SceneObject& body, UI_DonationPanel& panel) {
  constexpr std::string_view kIcons[] = {"Icon/Reputation", "Icon/PineCone", "Icon/GoldCone", "Icon/Donation"};
  kit::Heading(body, kit::Words(kDonationText, kYouReceive), {0, -121}, tall::kWidth);
  SceneObject& row = body.AddChild("Rewards", {0, -202});
  // The icons, the cells and the counts share this index, so the icons must be in the order in
  // which the panel writes its rewards, and kRewardCount can't go beyond the four of them.
  for (int reward = 0; reward < UI_DonationPanel::kRewardCount; ++reward) {
    const kit::Amount cell = kit::ItemCell(row, {}, {147, 112});
    cell.icon.sprite = Sprites::Load(kIcons[reward]);
    // The panel keeps the whole cell as well as its count, so that a reward can be switched as one
    // piece.
    panel.img_Rewards[reward] = &cell.root;
    panel.txt_RewardCount[reward] = &cell.text;
  }
  // The cells were all made at the same spot, and the layout spreads them: four cells of 147 with
  // three gaps of 8 take 612.
  row.Add<RowLayout>(8);
}

void BuildDonation(SceneObject& root) {
  auto& panel = root.Add<UI_DonationPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kDonationText, kDonation));
  kit::Heading(body, kit::Words(kDonationText, kChoose), {0, 424}, tall::kWidth);
  // The panel's number of columns also shapes the list below, so it has to be set before the list
  // is made.
  panel.columns = 5;
  panel.visibleRows = 4;
  panel.itemSlotTemplate = ObjectTemplate::Load("UI/ItemSlot");
  panel.itemSlotParent = tall::List(body, 402, -96, panel.columns, 8).content;
  AddPineConeCell(panel);
  AddRewards(body, panel);
  // The slider takes a bare callback, so only the call of the handler is passed on and its name is
  // dropped.
  panel.donationSlider = &tall::QuantitySlider(body, HANDLER(panel, OnSliderValueChanged).call);
  // This page has no summary beside its button, so the button is centred and widened to 420, and
  // takes just its height and its level from the shared layout. The caption starts empty for the
  // panel to write.
  const kit::ButtonParts donate = kit::TextButton(body, HANDLER(panel, OnClickDonation), "", {0, tall::kMainButtonAt.y},
                                                  {420, tall::kMainButtonSize.y}, kit::Face::Green, "Icon/Gift");
  panel.btn_Donation = &donate.button;
  panel.txt_Donation = donate.label;
}

void BuildJewelResult(SceneObject& root) {
  auto& overlay = root.Add<UI_DonationResult>();
  SceneObject& frame = hud::Celebration(root, overlay, "donation_result/text", {620, 560});
  overlay.jewelry = &kit::IconOnDisc(frame, "", {0, 92}, 220);
  // The text is 36 narrower and 24 lower than its cell, which keeps it 18 from the sides and 12
  // from the top and bottom.
  overlay.txt_Result = &kit::Label(kit::Cell(frame, {0, -144}, {552, 196}).Object(), "", {}, {516, 172}, 32);
}

const TemplateRegistration kJewelResult("UI/DonationResult", BuildJewelResult);
const TemplateRegistration kMuseumPanel("UI/Museum", BuildMuseum);
// BuildMuseum loads its rows by this name, so the two must change together.
const TemplateRegistration kJewelRow("UI/MuseumElement", BuildJewelRow);
const TemplateRegistration kDonationPanel("UI/Donation", BuildDonation);

}  // namespace
