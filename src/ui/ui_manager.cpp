// The top bar, the badges and the rest button.
#include "ui/ui_manager.h"

#include "characters/ui_character_skin_updater.h"
#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "platform/system/application.h"
#include "platform/system/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"
#include "ui/ui_text_mapping.h"

namespace {
const OnLaunch kReset([] { UIManager::bubbleUp = false; });
}  // namespace

void UIManager::OnCreate() { instance = this; }

// SetNormalMode reaches World and WorkerManager through their instances, so both must exist before
// this runs.
void UIManager::Init() {
  RefreshCampUI();
  InitWorkerUIRegion();
  SetNormalMode();
  StartRoutine(BubbleYRoutine());
}

void UIManager::RefreshCampUI() {
  txt_CampName->text = PlayerData::campName;
  txt_Reputation->text = std::to_string(PlayerData::Reputation());
  txt_CampLevel->text = LevelLabel::Of(PlayerData::Level());
  // Leaves before the experience for a next level is asked for, and shows a full bar instead of a
  // fraction.
  if (PlayerData::Level() >= PlayerData::maxLevel) {
    img_Exp->fillAmount = 1;
    txt_ExpProgress->text = LevelLabel::kMax;
    return;
  }
  const int required = NumericDB::RequireCampExp();
  // The bar is clamped but the text below is not: 120 of 100 fills the bar and reads "120/100".
  img_Exp->fillAmount = Clamp01(static_cast<float>(PlayerData::CampExp()) / static_cast<float>(required));
  txt_ExpProgress->text = fmt::format("{}/{}", PlayerData::CampExp(), required);
}

void UIManager::UpdateTopUISkin() {
  Log::Info("Update CEO Skin");
  CeoSkinUpdater->UpdateSkin();
}

void UIManager::AnimatePineConeText(int fromAmount, int toAmount) {
  // Each counter has its own handle, so a new count replaces the one running on that counter and
  // leaves the others alone. Two routines on one text would overwrite each other every frame.
  pineConeRoutine.Restart(*this, TextAnimationRoutine(txt_PineCone, fromAmount, toAmount));
}

void UIManager::AnimateGoldConeText(int fromAmount, int toAmount) {
  goldConeRoutine.Restart(*this, TextAnimationRoutine(txt_GoldCone, fromAmount, toAmount));
}

void UIManager::AnimateDiaConeText(int fromAmount, int toAmount) {
  if (txt_DiaCone) diaConeRoutine.Restart(*this, TextAnimationRoutine(txt_DiaCone, fromAmount, toAmount));
}

void UIManager::SetPineConeText(int amount) { txt_PineCone->text = std::to_string(amount); }

void UIManager::SetGoldConeText(int amount) { txt_GoldCone->text = std::to_string(amount); }

void UIManager::SetDiaConeText(int amount) {
  if (txt_DiaCone) txt_DiaCone->text = std::to_string(amount);
}

// Moves in a straight line for one second: from 100 to 200, a timer of 0.25 shows 125. A falling
// amount works too, as the interval is then negative.
Routine UIManager::TextAnimationRoutine(Ref<Text> target, int fromAmount, int toAmount) {
  const auto from = static_cast<float>(fromAmount);
  const float interval = static_cast<float>(toAmount) - from;
  float timer = Time::Delta();
  while (timer <= 1) {
    target->text = std::to_string(Truncate(from + timer * interval));
    co_await NextFrame();
    timer += Time::Delta();
  }
  // The last frame seldom lands exactly on 1, and a float cannot hold every int above 16777216, so
  // the exact amount is written at the end.
  target->text = std::to_string(toAmount);
}

void UIManager::QuestNewSetActive(bool isActive) { go_QuestNew->SetActive(isActive); }

void UIManager::BuildNewSetActive(bool isActive) { go_BuildNew->SetActive(isActive); }

void UIManager::CollectionNewSetActive(bool isActive) { go_CollectionNew->SetActive(isActive); }

void UIManager::MapNewSetActive(bool isActive) { go_MapNew->SetActive(isActive); }

void UIManager::SetBgDarkness(bool isActive) { bgDarkness->SetActive(isActive); }

void UIManager::RefreshMainFrameUI() {
  Log::Info("리프레시 메인프레임");
  for (UITextMapping* label : txt_MainFrameMenu) {
    // The list may hold null entries, which are skipped.
    if (label) label->TextMapping();
  }
  RefreshCampUI();
}

void UIManager::LockRest() { restButton->interactable = false; }

// Does not lock the button itself; LockRest does that, and the end of this routine unlocks it.
void UIManager::RestCooldown(float cooltime) { StartRoutine(RestCooldownRoutine(cooltime)); }

Routine UIManager::RestCooldownRoutine(float cooltime) {
  float elapsed = 0;
  // A cooltime of 4 shows 0, 1/4, 2/4 and 3/4 for a world-second each. With 0 the loop is skipped,
  // so nothing is divided by zero and the button unlocks at once.
  while (elapsed < cooltime) {
    restButtonImage->fillAmount = elapsed / cooltime;
    co_await WaitForWorldTime(1);
    elapsed += 1;
  }
  restButtonImage->fillAmount = 1;
  restButton->interactable = true;
}

Routine UIManager::BubbleYRoutine() {
  // The flip comes after the wait, so the bubbles sink for the first second, rise for the next,
  // and so on. One shared flag keeps all bobbing bubbles moving the same way.
  for (bubbleUp = false;; bubbleUp = !bubbleUp) co_await Seconds(1);
}
