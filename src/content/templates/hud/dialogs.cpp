// The small dialogs: yes or no, naming the camp, cleaning coupons and the settings.
#include "ads/more_game.h"
#include "content/templates/hud/hud_parts.h"
#include "platform/system/application.h"
#include "platform/text/strings.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_camp_naming.h"
#include "ui/ui_clean_panel.h"
#include "ui/ui_manager.h"
#include "ui/ui_setting_panel.h"

namespace hud {
namespace {

// Each in its own language, in the order of Language.
const std::vector<std::string> kLanguageNames{"English",  "한국어",     "日本語",          "简体中文",  "繁體中文",
                                              "Français", "Deutsch",    "Italiano",        "Português", "Русский",
                                              "Español",  "Tiếng Việt", "Bahasa Indonesia"};

// Both yes-or-no templates are built here. The panel is returned so that the caller can go on to
// give it a price.
UI_AreYouSurePanel& Question(SceneObject& root, std::string title) {
  UI_AreYouSurePanel& panel = root.Add<UI_AreYouSurePanel>();
  // No close handler is given, as in BuildCampNaming, so the question is left through one of its
  // two buttons.
  SceneObject& body = kit::Panel(root, {}, std::move(title), {620, 430}).body;
  // A label that is followed by a price makes room for it.
  SceneObject& cell = kit::Cell(body, {0, 44}, {552, 206}).Object();
  SceneObject& lines = cell.AddChild("Lines");
  // One column holds the text with the price under it: 132 + 4 + 52 = 188 units, which fits the
  // cell's height of 206.
  lines.Add<GridLayout>(1, Vec2(0, 4));
  panel.text = &kit::Label(lines, "", {}, {516, 132}, UI_AreYouSurePanel::kFontSize);
  const kit::Amount price = kit::IconAmount(lines, "Icon/GoldCone", "", {}, 32);
  price.root.size.y = 52;
  // The price row starts inactive, so a plain question such as UI/YesNo shows none.
  price.root.SetActive(false);
  panel.priceObject = &price.root;
  panel.priceText = &price.text;
  // Entry 1 of the words is "no" and entry 0 is "yes", the reverse of their order on the screen.
  // With centres at -142 and 142 and a width of 268, the buttons leave a gap of 16 and together
  // are as wide as the cell above.
  kit::TextButton(body, HANDLER(panel, OnClickNo), kit::Words("yes_no/button", 1), {-142, -130}, {268, 96},
                  kit::Face::Coral);
  kit::TextButton(body, HANDLER(panel, OnClickYes), kit::Words("yes_no/button", 0), {142, -130}, {268, 96});
  return panel;
}

void BuildYesNo(SceneObject& root) { Question(root, kit::Words("yes_no/title", 0)); }

void BuildRenameQuestion(SceneObject& root) {
  // SetPrice can be called here because Question has already set the panel's price object and
  // text.
  Question(root, kit::Words("camp_naming/text", 0)).SetPrice(UIManager::kRenamePrice);
}

void BuildCampNaming(SceneObject& root) {
  UI_CampNaming& panel = root.Add<UI_CampNaming>();
  // Above the middle, where a phone's keyboard does not reach. The name has been paid for, so the only way out is
  // to confirm one: there is no close button, and a tap beside the board does nothing.
  SceneObject& body = kit::Panel(root, {}, kit::Words("camp_naming/text", 0), {620, 420}, {0, 160}).body;
  // Heights are measured from the middle of the screen, not of the raised board. The board is 420
  // high and moved up by 160, so it reaches from -50 to 370, and 274 lies near its top.
  kit::Label(body, kit::Words("camp_naming/text", 1), {0, 274}, {540, 64}, 28);
  panel.inputField = &kit::Field(body, kit::Words("camp_naming/text", 3), {0, 178}, {540, 92});
  kit::TextButton(body, HANDLER(panel, OnClickSubmit), kit::Words("camp_naming/text", 4), {0, 44}, {340, 96},
                  kit::Face::Green, "Icon/Rename");
}

void BuildClean(SceneObject& root) {
  UI_CleanPanel& panel = root.Add<UI_CleanPanel>();
  // Unlike the naming dialog, this one has a close handler, so it can be left without watching a
  // video.
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("clean/text", 0), {620, 620}).body;
  kit::IconOnDisc(body, "Icon/CouponClean", {0, 154}, 170);
  kit::Label(body, kit::Words("clean/text", 2), {0, 8}, {540, 104}, 26);
  panel.text = &kit::Label(kit::Cell(body, {0, -96}, {480, 72}).Object(), "", {}, {450, 56}, 30);
  panel.text->color = Palette::kSun;
  kit::TextButton(body, HANDLER(panel, OnClickShowAd),
                  FormatText(kit::Words("clean/text", 3), UI_CleanPanel::kCouponsPerVideo), {0, -216}, {480, 100},
                  kit::Face::Teal, "Icon/Video");
}

SceneObject& SettingRow(SceneObject& rows, std::string_view icon, int caption, float captionWidth) {
  SceneObject& row = kit::Cell(rows, {}, {572, 96}).Object();
  kit::Icon(row, icon, {-232, 0}, 64);
  // Adding half the width keeps the caption's left edge at -186 whatever the width. A width of 300
  // is centred on -36 and ends at 114; one of 160 is centred on -106 and ends at -26.
  Localise(kit::Label(row, "", {captionWidth / 2 - 186, 0}, {captionWidth, 76}, 28, Align::Left), "setting/text",
           caption);
  return row;
}

Toggle* SwitchIn(SceneObject& parent, std::string name, Vec2 at, std::function<void(bool)> onChanged) {
  Toggle& toggle = kit::Switch(parent, std::move(name), at);
  toggle.onChanged = std::move(onChanged);
  return &toggle;
}

void BuildSetting(SceneObject& root) {
  using Panel = UI_SettingPanel;
  // These ids count from 1 while the lists of icons and names count from 0, hence `id - 1` below.
  // The click handler gets the id itself.
  constexpr int kRecommended[] = {6, 1, 2, 5};
  Panel& panel = root.Add<Panel>();
  const kit::PanelParts parts = kit::Panel(root, HANDLER(panel, DestroySelf), "", {640, 760});
  SceneObject& body = parts.body;
  // The title is created empty and gets its words through Localise, because the language can be
  // changed while this dialog is open. Words fetched with kit::Words would have no mapping to
  // refresh them.
  Localise(parts.title, "setting/text", 0);

  SceneObject& rows = body.AddChild("Rows", {0, 152});
  rows.Add<GridLayout>(1, Vec2(0, 12));
  panel.toggle_Bgm = SwitchIn(SettingRow(rows, "Icon/Music", 1, 300), "OnValueChanged_Bgm", {204, 0},
                              Bind(&panel, &Panel::OnValueChanged_Bgm));
  panel.toggle_Fx = SwitchIn(SettingRow(rows, "Icon/Sound", 2, 300), "OnValueChanged_Fx", {204, 0},
                             Bind(&panel, &Panel::OnValueChanged_Fx));
  // The choice is 292 wide around 126, so it begins at -20. That is why this row's caption gets
  // 160 units and not the 300 of the rows with switches.
  panel.dropdown_Language = &kit::Choice(SettingRow(rows, "Icon/Language", 3, 160), "OnValueChanged_Language",
                                         kLanguageNames, {126, 0}, {292, 72});
  panel.dropdown_Language->onChanged = Bind(&panel, &Panel::OnValueChanged_Language);

  Localise(kit::Heading(body, "", {0, -50}, 572), "setting/text", 4);
  // Four icons at steps of 146 stand at -219, -73, 73 and 219, centred on the board. Another id in
  // kRecommended needs a new start and step.
  float x = -219;
  for (const int id : kRecommended) {
    Image& icon = kit::Icon(body, "", {x, -146}, 128);
    // MoreGame::Instance must be set before this dialog is built, and its lists must reach index 5
    // for id 6.
    icon.sprite = MoreGame::Instance->gameIcon[id - 1];
    kit::Pressable(icon.Object(), HANDLER(panel, MoreGameBtnClick, id));
    kit::Label(body, MoreGame::Instance->gameName[id - 1], {x, -230}, {140, 34}, 20).wrap = false;
    x += 146;
  }
  kit::Label(body, FormatText("v{0}", Application::kVersion), {0, -308}, {200, 36}, 22).color = Palette::kHoney;
  panel.toggle_Debug = SwitchIn(body, "OnValueChanged_Debug", {220, -304}, Bind(&panel, &Panel::OnValueChanged_Debug));
  kit::Icon(panel.toggle_Debug->Object(), "Icon/Research", {-92, 0}, 48);
  // This has to come after the last Localise call: it gathers the mappings that exist under the
  // root at this moment, and a label localised later would be missing from txt_Menu.
  panel.txt_Menu = root.GetAllInChildren<UITextMapping>();
}

const TemplateRegistration kYesNo("UI/YesNo", BuildYesNo);
const TemplateRegistration kRenameQuestion("UI/CampNaming_YesNo", BuildRenameQuestion);
const TemplateRegistration kCampNaming("UI/CampNaming", BuildCampNaming);
const TemplateRegistration kClean("UI/Clean", BuildClean);
const TemplateRegistration kSetting("UI/Setting", BuildSetting);

}  // namespace
}  // namespace hud
