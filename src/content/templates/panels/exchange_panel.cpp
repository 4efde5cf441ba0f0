// The exchange: a page of videos for gold cones, and a page of packs for each of the other cones.
#include "ads/ad_count_controller.h"
#include "ads/cool_timer.h"
#include "ads/ui_ad_counter_button.h"
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_in_app_panel.h"
#include "platform/text/numbers.h"

namespace {

using enum UI_InAppPanel::Tab;
using enum AdCountController::AdMerchandise;

// One counted video reward. AddRewardRow turns it into a visible row and an AdWatchCounter, where
// videos becomes Needs, goldCones becomes Reward and restSeconds becomes CoolTimeSeconds.
struct RewardRow {
  AdCountController::AdMerchandise merchandise;
  int videos;
  int goldCones;
  float restSeconds;
  std::string_view picture;
};

// The page shows the rows in this order. The last one, for example, asks for 35 videos, gives 2500
// gold cones and rests for 1800 seconds, which is half an hour.
constexpr RewardRow kRewardRows[] = {
    {Pine100, 3, 100, 60, "Icon/GoldPileSmall"},   {Pine200, 5, 200, 120, "Icon/GoldPileSmall"},
    {Pine500, 10, 500, 300, "Icon/GoldPileLarge"}, {Pine1200, 20, 1200, 600, "Icon/GoldPileLarge"},
    {Pine2500, 35, 2500, 1800, "Icon/GiftGold"},
};

// In the order of the panel's packs.
constexpr std::string_view kPackPictures[] = {"Icon/PineCone",      "Icon/ConePileSmall", "Icon/ConePileSmall",
                                              "Icon/ConePileLarge", "Icon/ConePileLarge", "Icon/DiaCone",
                                              "Icon/DiaCone",       "Icon/DiaPile",       "Icon/DiaPile"};

constexpr float kVideoRowHeight = 128;
constexpr float kPackRowHeight = 156;
// Measured from the middle of a row. The watch button, the claim button and the countdown all use
// this place and size, so that one can stand in for another.
constexpr Vec2 kButtonAt{194, 0};
constexpr Vec2 kButtonSize{200, 88};

// The rows of "exchange/panel". The tabs' names are in the order of the tabs.
enum Line { kTitle, kFirstTabName, kWatch = kFirstTabName + 3, kClaim, kOneVideo, kYouHave };

constexpr std::string_view kText = "exchange/panel";

SceneObject& AddRow(SceneObject& page, std::string_view picture, float height) {
  SceneObject& row = kit::Cell(page, {}, {tall::kWidth, height}).Object();
  // The disc's middle lies half a row's height from the left edge, and its diameter is 24 less
  // than the height, which leaves 12 free above, below and to the left. In a row 128 high the disc
  // is 104 wide, with its middle 64 from the edge.
  kit::IconOnDisc(row, picture, {(height - tall::kWidth) / 2, 0}, height - 24);
  return row;
}

// The label is returned because a counted row passes an empty text and hands the label to its
// button component, while the single offer writes its amount at once.
Text& AddAmount(SceneObject& row, std::string text) {
  return kit::Label(row, std::move(text), {-46, 26}, {254, 46}, 36, Align::Left);
}

Button& AddWatchButton(SceneObject& row, kit::Handler handler) {
  return tall::VideoButton(row, std::move(handler), kit::Words(kText, kWatch), kButtonAt, kButtonSize);
}

// Lies where the row's button does, and takes its touches.
kit::Amount AddCountdown(SceneObject& row) {
  Image& cover = kit::Picture(row, "UI/ButtonDark", kButtonAt, kButtonSize);
  cover.blocksPointer = true;
  const kit::Amount time = kit::IconAmount(cover.Object(), "Icon/Time", "", kit::FaceCentre(kButtonSize), 28);
  // The root given back is the cover and not the object that holds the icon and the time, so a
  // caller that switches the root shows or hides the whole countdown, together with its hold on
  // touches.
  return {cover.Object(), time.icon, time.text};
}

// The single video goes through OnClickPurchase like the packs do, with kVideoOffer in the place
// of a pack's index. The panel itself holds this row's countdown, whereas a counted row leaves
// that to its UIAdCounterButton.
void AddVideoOffer(SceneObject& page, UI_InAppPanel& panel) {
  SceneObject& row = AddRow(page, "Icon/GoldCone", kVideoRowHeight);
  AddAmount(row, fmt::format("x{}", UI_InAppPanel::kVideoGoldCones));
  kit::Label(row, kit::Words(kText, kOneVideo), {-46, -25}, {254, 52}, 22, Align::Left).color = Palette::kSand;
  AddWatchButton(row, HANDLER(panel, OnClickPurchase, UI_InAppPanel::kVideoOffer));
  const kit::Amount cover = AddCountdown(row);
  panel.go_AdCondition = &cover.root;
  panel.txt_RemainTime = &cover.text;
}

// Puts a UIAdCounterButton on the row and points it at each part that it has to update. The
// amount, the progress and the time start empty, and the watch button, the claim button and the
// countdown lie on top of each other with none of them hidden here, so the component has to choose
// which one shows.
AdCountController::AdWatchCounter AddRewardRow(SceneObject& page, const RewardRow& reward) {
  SceneObject& row = AddRow(page, reward.picture, kVideoRowHeight);
  auto& button = row.Add<UIAdCounterButton>();
  button.RewardText = &AddAmount(row, "");
  button.Progress = &kit::Gauge(row, {-46, -26}, {254, 36}, Palette::kWater);
  // Made after the gauge and centred on it, so that the count is written across the bar.
  button.AdWatchText = &kit::Label(row, "", {-46, -26}, {220, 32}, 22);
  button.WatchAdButton = &AddWatchButton(row, HANDLER(button, OnClickWatchAdButton));
  button.GetFreeButton =
      &kit::TextButton(row, HANDLER(button, OnClickGetFreeButton), kit::Words(kText, kClaim), kButtonAt, kButtonSize)
           .button;
  const kit::Amount rest = AddCountdown(row);
  // The timer sits on the cover itself, not on the row, so it shares the cover's active state.
  button.CoolTimer = &rest.root.Add<CoolTimer>();
  button.RestTime = &rest.text;
  return {.Merchandise = reward.merchandise,
          .Button = &button,
          .Needs = reward.videos,
          .Reward = reward.goldCones,
          .CoolTimeSeconds = reward.restSeconds};
}

// The page comes from pack.tab and the purchase from pack.index, so neither depends on the pack's
// position in the list. Only the picture does, and the caller picks that.
void AddPack(UI_InAppPanel& panel, const UI_InAppPanel::Pack& pack, std::string_view picture) {
  SceneObject& row = AddRow(*panel.tabContent[pack.tab], picture, kPackRowHeight);
  kit::Label(row, "x" + GroupThousands(pack.amount), {-30, 0}, {226, 56}, 42, Align::Left);
  kit::PriceButton(row, HANDLER(panel, OnClickPurchase, pack.index), "Icon/GoldCone", kButtonAt, kButtonSize)
      .label->text = GroupThousands(pack.goldPrice);
}

void AddDiaCounter(UI_InAppPanel& panel) {
  panel.diaConeObj = &panel.tabContent[kDiaTab]->AddChild("DiaCones", {}, {tall::kWidth, kPackRowHeight});
  kit::Label(*panel.diaConeObj, kit::Words(kText, kYouHave), {0, 40}, {500, 36}).color = Palette::kSand;
  panel.txt_DiaCone = &kit::IconAmount(*panel.diaConeObj, "Icon/DiaCone", "", {0, -22}, 48).text;
}

void BuildExchange(SceneObject& root) {
  constexpr std::string_view kTabIcons[] = {"Icon/GoldCone", "Icon/PineCone", "Icon/DiaCone"};
  auto& panel = root.Add<UI_InAppPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle));
  std::vector<tall::Tab> tabs;
  tabs.reserve(std::size(kTabIcons));
  for (int tab = 0; tab < std::ssize(kTabIcons); ++tab) {
    // The tab's number also picks its name and its icon: tab 2 reads text row 3 and
    // "Icon/DiaCone". This is why kWatch starts three rows after kFirstTabName, and a fourth tab
    // would have to move it.
    tabs.push_back({tab, {HANDLER(panel, OnClickTab, tab), kit::Words(kText, kFirstTabName + tab), kTabIcons[tab]}});
  }
  tall::Tabs(body, panel.tabs, std::move(tabs));
  panel.scrollRect = &tall::List(body, tall::kUnderTabs, tall::kBottom);
  // The first page is the list's own content and the other two are added to the same list. The
  // array is read by tab number, and has to be filled before the rows, the counter and the packs
  // below look up their pages.
  panel.tabContent = {panel.scrollRect->content, &tall::AddPage(*panel.scrollRect), &tall::AddPage(*panel.scrollRect)};

  SceneObject& videos = *panel.tabContent[kGoldTab];
  AddVideoOffer(videos, panel);
  std::vector<AdCountController::AdWatchCounter> rows;
  for (const RewardRow& reward : kRewardRows) rows.push_back(AddRewardRow(videos, reward));
  // The controller gets its rows in one piece, once the buttons they point to exist.
  videos.Add<AdCountController>().Database = std::move(rows);

  // Comes before the packs so that the counter is the first child of its page and stands above
  // them, since the rows are given no position of their own.
  AddDiaCounter(panel);
  // kPackPictures is read with the same index and holds nine pictures, so a pack added to kPacks
  // needs a picture added at the same position.
  for (std::size_t i = 0; i < UI_InAppPanel::kPacks.size(); ++i)
    AddPack(panel, UI_InAppPanel::kPacks[i], kPackPictures[i]);
}

const TemplateRegistration kExchange("UI/InApp", BuildExchange);

}  // namespace
