/*
 * Fills the pop-up from the MoreGame entry chosen by `id`, and keeps a stored count of its
 * showings, which a press on install overwrites with a fixed high value.
 */
#include "ads/ui_first_more_game.h"

#include "ads/more_game.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/korean_text.h"

void UI_FirstMoreGame::OnBegin() {
  titleText->text = KoreanOrUIText("추천 게임", "more_game/text", 0);
  playgameText->text = KoreanOrUIText("지금 설치", "more_game/button", 1);
  // Ids start at 1 and the lists at 0, so id 1 reads entry 0.
  gameText->text = MoreGame::Instance->gameName[id - 1];
  gameImage->sprite = MoreGame::Instance->gameIcon[id - 1];
  if (const char* key = MoreGame::ShowCounterKey(id))
    PrefsStore::SetInt(key, SaturatingAdd(PrefsStore::GetInt(key), 1));
  PrefsStore::Flush();
}

void UI_FirstMoreGame::InstallBtnClick() {
  constexpr int kNeverAgain = 99999;
  if (const char* key = MoreGame::ShowCounterKey(id)) PrefsStore::SetInt(key, kNeverAgain);
  MoreGame::OpenURL(id);
  Log::Info("Install");
  DestroyWithoutSound();
}
