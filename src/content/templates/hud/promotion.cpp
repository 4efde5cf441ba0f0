// Where the maker's other games appear: the exit dialog, the pop-up at start and the quest panel's rows.
#include "ads/more_game.h"
#include "ads/more_game_quest.h"
#include "ads/ui_first_more_game.h"
#include "content/templates/hud/hud_parts.h"
#include "platform/system/assets.h"
#include "ui/ui_game_close.h"

namespace hud {
namespace {

struct Poster {
  Image* icon;
  Text* name;
};

// Adds the cell that both dialogs show: a fixed line at the top, and an icon and a name left empty
// for the panel to fill. The pointers refer to components that live in the scene, so they are only
// borrowed.
Poster AddPoster(SceneObject& body, float y) {
  SceneObject& cell = kit::Cell(body, {0, y}, {552, 350}).Object();
  kit::Label(cell, kit::Words("more_game/text", 2), {0, 140}, {520, 44}, 24).color = Palette::kSand;
  return {&kit::Icon(cell, "", {0, 6}, 208), &kit::Label(cell, "", {0, -132}, {500, 52}, 36)};
}

void BuildClose(SceneObject& root) {
  UI_GameClose& panel = root.Add<UI_GameClose>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("close/title", 0), {620, 680}).body;
  const Poster poster = AddPoster(body, 98);
  panel.gameImage = poster.icon;
  panel.gameText = poster.name;
  // With empty text TextButton still makes a label and keeps the icon at the left, so that the
  // words put in later have their room.
  panel.playText =
      kit::TextButton(body, HANDLER(panel, PlayBtnClick), "", {0, -144}, {552, 96}, kit::Face::Green, "Icon/MoreGames")
          .label;
  panel.closeText =
      kit::TextButton(body, HANDLER(panel, QuitGame), "", {0, -252}, {552, 96}, kit::Face::Coral, "Icon/Exit").label;
}

void BuildFirstMoreGame(SceneObject& root) {
  UI_FirstMoreGame& panel = root.Add<UI_FirstMoreGame>();
  const kit::PanelParts parts = kit::Panel(root, HANDLER(panel, DestroySelf), "", {620, 580});
  const Poster poster = AddPoster(parts.body, 48);
  // The panel was given no title, so its label is handed over to be filled in later.
  panel.titleText = &parts.title;
  panel.gameImage = poster.icon;
  panel.gameText = poster.name;
  panel.playgameText = kit::TextButton(parts.body, HANDLER(panel, InstallBtnClick), "", {0, -198}, {400, 96}).label;
}

void BuildQuestRow(SceneObject& root) {
  constexpr Vec2 kButtonAt{204, 0};
  constexpr Vec2 kButtonSize{164, 80};
  MoreGameQuest& row = root.Add<MoreGameQuest>();
  root.size = {600, 120};
  kit::Cell(root, {}, root.size);
  row.gameImage = &kit::Icon(root, "", {-240, 0}, 96);
  row.descText = &kit::Label(root, "", {-34, 0}, {288, 100}, 24, Align::Left);
  // Both buttons take the same place and size. The play button is added second, so it covers this
  // one whenever both are active.
  const kit::ButtonParts claim =
      kit::PriceButton(root, HANDLER(row, ClearBtnClick), "Icon/GoldCone", kButtonAt, kButtonSize);
  claim.label->text = fmt::format("+{}", MoreGameQuest::kGoldReward);
  row.clearBtn = &claim.button;
  row.playBtn =
      &kit::TextButton(root, HANDLER(row, PlayBtnClick), kit::Words("more_game/button", 2), kButtonAt, kButtonSize)
           .button;
}

const TemplateRegistration kClose("UI/Close", BuildClose);
const TemplateRegistration kFirstMoreGame("UI/FirstMoreGame", BuildFirstMoreGame);
const TemplateRegistration kQuestRow("UI/MoreGameQuest", BuildQuestRow);

}  // namespace

void AddPromotion() {
  const JsonNode& config = Assets::Config()["moreGames"];
  // Checked before the object is created, so a list of the wrong length throws without leaving a
  // half-filled MoreGame in the scene.
  if (config["games"].Count() != MoreGame::kGameCount) {
    throw AssetError(fmt::format("config.json: \"moreGames\" must list {} games", MoreGame::kGameCount));
  }
  MoreGame& promotion = SceneObject::Create("MoreGame").Add<MoreGame>();
  promotion.popupEnabled = config["popupEnabled"].Bool();
  promotion.popupChance = config["popupChance"].Int();
  promotion.popupLimit = config["popupLimit"].Int();
  // The maker's link goes in first, so the links run one ahead of the other two lists: the first
  // game has AndroidURL[1] but gameName[0] and gameIcon[0].
  promotion.AndroidURL.push_back(config["makerLink"].Text());
  for (const JsonNode& game : config["games"]) {
    promotion.AndroidURL.push_back(game["link"].Text());
    promotion.gameName.push_back(game["name"].Text());
    promotion.gameIcon.push_back(Sprites::Load(game["icon"].Text()));
  }
}

}  // namespace hud
