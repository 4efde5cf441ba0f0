/*
 * Decides at start whether to recommend a game, and which one. The pop-up needs a finished
 * tutorial, the enabled flag and a successful draw against the chance; ChooseGame then picks by
 * the saved show counters.
 */
#include "ads/more_game.h"

#include <algorithm>

#include "ads/ui_first_more_game.h"
#include "core/pref_keys.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/random.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kNoGame = 0;
// The games that the pop-up draws from, and the order it falls back on once one of them has left the draw.
constexpr int kDrawn[] = {1, 2, 5, 6};
constexpr int kFallbackOrder[] = {6, 1, 2, 5};

}  // namespace

void MoreGame::OnCreate() {
  if (Instance) {
    enabled = false;
    Object().Destroy();
    return;
  }
  Instance = this;
  Object().KeepAcrossScenes();
}

void MoreGame::OnBegin() {
  if (PrefsStore::GetInt(PrefKeys::kTutorialEnded) != 1 || !popupEnabled) return;
  if (Random::Range(0, 100) > popupChance) return;
  if (const int id = ChooseGame(); id != kNoGame) UIManager::instance->ShowFirstMoreGame()->SetID(id);
}

int MoreGame::ChooseGame() const {
  const auto mayShow = [this](int id) { return PrefsStore::GetInt(ShowCounterKey(id)) < popupLimit; };
  // The draw is random while each of the four is below the limit. After that the fallback order
  // decides: with a limit of 3 and game 1 at 3, game 6 is chosen until it too reaches 3, then game
  // 2.
  if (std::all_of(std::begin(kDrawn), std::end(kDrawn), mayShow))
    return kDrawn[Random::Range(0, int{std::size(kDrawn)})];
  const int* first = std::find_if(std::begin(kFallbackOrder), std::end(kFallbackOrder), mayShow);
  return first == std::end(kFallbackOrder) ? kNoGame : *first;
}

void MoreGame::OpenURL(int id) { Application::OpenLink(Instance->AndroidURL.at(id)); }

void MoreGame::InitData() {
  for (const Keys& keys : kKeys) {
    // Games 3 and 4 have no show counter, so their null key is skipped.
    if (keys.showCounter) PrefsStore::SetInt(keys.showCounter, 0);
    PrefsStore::SetInt(keys.rewardClaimed, 0);
  }
  PrefsStore::Flush();
}

const char* MoreGame::ShowCounterKey(int id) { return kKeys.at(id - 1).showCounter; }
