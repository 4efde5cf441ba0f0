/*
 * Fills a list with one row per game and pays for the first visit to each store page. The saved
 * claim decides which of two buttons a row shows; both open the page, but the clear button pays
 * first if the claim is still open.
 */
#include "ads/more_game_quest.h"

#include "ads/more_game.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/scene/object_template.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void MoreGameQuest::AddRows(SceneObject& list) {
  for (int game = 1; game <= MoreGame::kGameCount; ++game) {
    MoreGameQuest& row = *Instantiate("UI/MoreGameQuest", &list).Get<MoreGameQuest>();
    row.id = game;
    row.saveStr = MoreGame::kKeys[game - 1].rewardClaimed;
    // Called by hand because an activation during the making of the row, with id 0, fills in
    // nothing.
    row.OnActivate();
  }
}

void MoreGameQuest::OnActivate() {
  // A fresh row is told its game only after it has been made.
  if (id == 0) return;
  const MoreGame& games = *MoreGame::Instance;
  gameImage->sprite = games.gameIcon[id - 1];
  descText->text = FormatText(TextManager::instance().GetUIText("more_game/text", 1), games.gameName[id - 1]);
  ShowButtons();
}

bool MoreGameQuest::IsClaimed() const { return PrefsStore::GetInt(saveStr) != 0; }

void MoreGameQuest::ShowButtons() {
  playBtn->Object().SetActive(IsClaimed());
  clearBtn->Object().SetActive(!IsClaimed());
}

void MoreGameQuest::ClearBtnClick() {
  // Checked again at the click, so a second one pays nothing. The claim is written out before the
  // gold is added.
  if (!IsClaimed()) {
    PrefsStore::SetInt(saveStr, 1);
    PrefsStore::Flush();
    PlayerData::AddGoldCone(kGoldReward);
  }
  ShowButtons();
  PlayBtnClick();
}

void MoreGameQuest::PlayBtnClick() {
  PlayUISound(&SoundManager::sfx_UI_Common);
  MoreGame::OpenURL(id);
}
