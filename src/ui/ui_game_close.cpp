/*
 * Picks a game each time the dialog is activated, shows its picture and name, and then either
 * opens that game or quits.
 */
#include "ui/ui_game_close.h"

#include "ads/more_game.h"
#include "core/sound_manager.h"
#include "platform/system/application.h"
#include "platform/system/random.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/korean_text.h"

namespace {

constexpr int kQuitLabel = 3;

// The newest game half of the time, and three others a sixth each.
int DrawGameIndex() {
  // One draw decides, with cuts at 1/2, 2/3 and 5/6: 0.6 gives index 0, 0.7 gives 1 and 0.9 gives
  // 4.
  const float value = Random::Value();
  if (value < 0.5f) return 5;
  if (value < 0.6666667f) return 0;
  return value < 0.8333333f ? 1 : 4;
}

}  // namespace

void UI_GameClose::OnActivate() {
  // Kept in a member so that PlayBtnClick opens the game on display. The icon and name lists both
  // need entries up to index 5.
  id = DrawGameIndex();
  gameImage->sprite = MoreGame::Instance->gameIcon[id];
  gameText->text = MoreGame::Instance->gameName[id];
  playText->text = KoreanOrUIText("플레이하러 가기", "more_game/button", 0);
  closeText->text = TextManager::instance().GetYesNoMsg(kQuitLabel);
}

void UI_GameClose::PlayBtnClick() {
  PlayUISound(&SoundManager::sfx_UI_Common);
  MoreGame::OpenURL(id + 1);
}

void UI_GameClose::QuitGame() { Application::Quit(); }
