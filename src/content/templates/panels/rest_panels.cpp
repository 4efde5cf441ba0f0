// The rest panel with its two kinds of ticket, and the panel that shows what a rest has given.
#include "content/templates/panels/reward_row.h"
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_rest_panel.h"
#include "panels/ui_rest_result_panel.h"

namespace {

// The rows of "rest/panel" and "rest/result".
enum Line { kTitle, kIntro, kNap, kNapExplain, kVip, kVipExplain, kGetTicket, kRest };
enum ResultLine { kResultTitle, kResultIntro, kThanks };

constexpr int kRewardCells = 4;
constexpr Vec2 kButtonSize{268, 92};
// Measured from the centre of a ticket's card. The button's lower edge is at -188 and the rest
// button's upper edge at -196, which leaves 8 between them.
constexpr Vec2 kBuyAt{0, -142};

constexpr std::string_view kText = "rest/panel";

// The members are references to parts of the scene, so the panel may keep their addresses after
// the Ticket itself has gone out of scope.
struct Ticket {
  SceneObject& card;
  Text& count;
  Button& rest;
};

// The two cards, 300 wide at -157 and 157, span -307 to -7 and 7 to 307, which is tall::kWidth
// with a gap of 14. The ticket count starts empty and is returned for the panel to fill.
Ticket AddTicket(SceneObject& body, float x, Line name, Line explain, std::string_view picture, std::string_view ticket,
                 kit::Handler rest) {
  SceneObject& card = kit::Cell(body, {x, -58}, {300, 606}).Object();
  kit::Label(card, kit::Words(kText, name), {0, 266}, {272, 44}, 32);
  kit::IconOnDisc(card, picture, {0, 160}, 150);
  kit::Label(card, kit::Words(kText, explain), {0, 22}, {284, 108}, 22).color = Palette::kSand;
  return {card, kit::IconAmount(card, ticket, "", {0, -63}, 30).text,
          kit::TextButton(card, std::move(rest), kit::Words(kText, kRest), {0, -242}, kButtonSize).button};
}

void BuildRest(SceneObject& root) {
  // Added before anything else, since the handlers below are bound to it.
  auto& panel = root.Add<UI_RestPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle), {684, 796}).body;
  kit::Label(body, kit::Words(kText, kIntro), {0, 296}, {tall::kWidth, 76});

  const Ticket normal =
      AddTicket(body, -157, kNap, kNapExplain, "Icon/Rest", "Icon/TicketRest", HANDLER(panel, OnClickRestNormal));
  panel.txt_NormalTickets = &normal.count;
  panel.normalRest = &normal.rest;
  const kit::ButtonParts watch =
      tall::CaptionedPrice(normal.card, HANDLER(panel, OnClickShowAd), kit::Words(kText, kGetTicket), "Icon/Video",
                           kBuyAt, kButtonSize, kit::Face::Teal);
  // CaptionedPrice leaves its amount empty. This ticket is paid for with a video, so a word stands
  // where the other card has a number.
  watch.label->text = kit::Words("shop/free");
  panel.normalTicketBuy = &watch.button;

  const Ticket vip =
      AddTicket(body, 157, kVip, kVipExplain, "Icon/Crown", "Icon/TicketVip", HANDLER(panel, OnClickRestVIP));
  panel.txt_VipTickets = &vip.count;
  panel.vipRest = &vip.rest;
  const kit::ButtonParts buy =
      tall::CaptionedPrice(vip.card, HANDLER(panel, OnClickBuyVIPTicket), kit::Words(kText, kGetTicket),
                           "Icon/GoldCone", kBuyAt, kButtonSize, kit::Face::Amber);
  // The price is read from the panel's own constant, so a change there changes the button as well.
  buy.label->text = std::to_string(UI_RestPanel::kVipTicketPrice);
  panel.vipTicketBuy = &buy.button;
}

void BuildRestResult(SceneObject& root) {
  auto& panel = root.Add<UI_RestResultPanel>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("rest/result", kResultTitle), {640, 620}).body;
  kit::IconOnDisc(body, "Icon/GiftOpen", {0, 172}, 136);
  kit::Label(body, kit::Words("rest/result", kResultIntro), {0, 60}, {560, 72});
  // Four cells of 132 with three gaps of 12 take 564 of the board's 640. More cells would need a
  // smaller size or a wider board.
  panel.restResultElemetList = AddRewardRow(body, -66, kRewardCells, {132, 148}, 12);
  // This does the same as the panel's close button: both call DestroySelf.
  kit::TextButton(body, HANDLER(panel, DestroySelf), kit::Words("rest/result", kThanks), {0, -218}, {320, 96});
}

const TemplateRegistration kRestPanel("UI/Rest", BuildRest);
const TemplateRegistration kResultPanel("UI/RestResult", BuildRestResult);

}  // namespace
