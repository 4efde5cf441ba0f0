/*
 * Starts a camp scene, changes the guest routine with the phase of the day, and shares out the
 * time away. LoadTime measures one absence and keeps a separate remainder for each AwayUse, so
 * energy, boosts and earnings can each take it once, in their own time. The phase handlers all
 * restart the same gameRoutine, so a new phase ends the arrivals of the one before. SaveTime moves
 * the clock from which the next absence is measured.
 */
#include "core/game_manager.h"

#include <optional>
#include <utility>

#include "ads/ad_system.h"
#include "buildings/building_manager.h"
#include "characters/guest_manager.h"
#include "characters/worker_manager.h"
#include "core/boost_coupon_manager.h"
#include "core/debug_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/stored_clock.h"
#include "core/time_manager.h"
#include "items/donation_manager.h"
#include "items/jewelry_manager.h"
#include "items/research_data.h"
#include "panels/offline_earnings.h"
#include "platform/input/input.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/screen.h"
#include "quests/quest_manager.h"
#include "quests/tutorial_manager.h"
#include "ui/ui_manager.h"
#include "world/a_star_path_finder.h"
#include "world/world.h"

namespace {

constexpr StoredClock kLastSeen(PrefKeys::kGlobalClock);
constexpr int kLeastTripReward = 5;
constexpr int kLeastSecondsAway = 3600;
// World-seconds between attempts to bring in a guest.
constexpr float kMainCampArrivalInterval = 10;
constexpr float kSideCampArrivalInterval = 15;

const OnLaunch kReset([] { GameManager::globalPreventDouble = false; });

// Waits before the first attempt too, so no guest comes at the very start of a phase.
Routine ArrivalsEvery(float worldSeconds) {
  for (;;) {
    co_await WaitForWorldTime(worldSeconds);
    GuestManager::instance->TryEnterGuest();
  }
}

}  // namespace

void GameManager::OnBegin() {
  if (globalPreventDouble) return;
  globalPreventDouble = true;

  Screen::KeepAwake();
  // Must come before the save is loaded, as the boosts take their share of the absence then, and
  // before the world clock starts, as a morning overwrites the stored clock.
  LoadTime();
  AdSystem::Init();
  ResearchData::instance->Init();
  JewelryManager::instance->Init();
  DonationManager::instance->Init();
  PlayerData::LoadData();
  AStarPathFinder::LoadWorldData();
  UIManager::instance->Init();
  TimeManager::instance->Init();
  QuestManager::instance->Init();
  if (!TutorialManager::isTutorialEnd()) TutorialManager::instance->StartTutorial();
  InitDebug();
  StartRoutine(AndroidBackButtonRoutine());
  if (World::IsMainCamp()) {
    PrefsStore::SetString(PrefKeys::kTripCamp, World::NameOf(World::WorldType::Main));
    CheckBusinessTripReward();
    if (isActiveLoginBonus) CheckLoginBonus();
  }
  UIManager::instance->ShowOwedCampNaming();
  UIManager::instance->UpdateTopUISkin();
}

void GameManager::OnAppPause(bool pause) {
  if (pause) {
    m_isPaused = true;
    SaveTime();
  } else if (m_isPaused) {
    m_isPaused = false;
    LoadTime();
    WorkerManager::instance->ApplicationPause(TakeSecondsAway(AwayUse::Energy));
    BoostCouponManager::TakeOffTimeAway();
    if (isActiveLoginBonus) CheckLoginBonus();
  }
}

void GameManager::OnAppQuit() {
  // Quitting from the background leaves the clock of going there, so that the time since counts as away.
  if (!m_isPaused) SaveTime();
}

void GameManager::ChangeMap(std::string_view name) {
  globalPreventDouble = false;
  // "Cave" loads the scene "scCave".
  SceneLoader::Load("sc" + std::string(name));
}

void GameManager::CheckBusinessTripReward() {
  if (PrefsStore::GetInt(PrefKeys::kTripReward) >= kLeastTripReward) UIManager::instance->ShowBusinessTripResult();
}

void GameManager::CheckLoginBonus() {
  // One panel at a time: time away while the earnings are on the screen earns nothing more, now or after a kill.
  if (isActiveLoginBonusObject) {
    TakeSecondsAway(AwayUse::Earnings);
    return;
  }
  // Shown before and never paid: the game was killed, or the scene changed, first.
  if (const std::optional<OfflineEarnings> owed = OwedEarnings::Read()) {
    // Returns without touching the absence just measured. That stays in secondsAway until
    // OnLoginBonusPaid checks again.
    UIManager::instance->ShowLoginBonus(*owed);
    return;
  }
  // The yield was stored by the last SaveTime in the main camp. At zero there is nothing to earn,
  // and the absence is left untaken.
  if (PrefsStore::GetInt(PrefKeys::kCampYield) <= 0) return;
  // Looks before taking: 3599 seconds show no panel and stay in place, while 3600 are taken and
  // paid.
  if (SecondsAway(AwayUse::Earnings) >= kLeastSecondsAway) {
    UIManager::instance->ShowLoginBonus(TakeSecondsAway(AwayUse::Earnings));
  }
}

void GameManager::OnLoginBonusPaid() {
  // Cleared before the check, which would otherwise believe a panel is still open and throw the
  // waiting absence away.
  isActiveLoginBonusObject = false;
  CheckLoginBonus();
}

void GameManager::OnDayTime() {
  SaveTime();
  SoundManager::instance->OnDay();
  PlayerData::ResetReputation();
  gameRoutine.Restart(*this, DayTimeRoutine());
  BuildingManager::instance->OpenAllTentIfGuestRegistered();
}

void GameManager::OnEvening() {
  SoundManager::instance->OnNight();
  // Replaces the daytime loop, so no more arrivals are attempted until a later phase starts them
  // again.
  gameRoutine.Restart(*this, EveningRoutine());
}

void GameManager::OnNight() {
  gameRoutine.Restart(*this, NightRoutine());
  BuildingManager::instance->CloseAllTent();
}

void GameManager::OnMiniCamp() {
  SoundManager::instance->OnDay();
  gameRoutine.Restart(*this, MiniCampRoutine());
}

Routine GameManager::DayTimeRoutine() {
  GuestManager::instance->MorningCall();
  co_await ArrivalsEvery(kMainCampArrivalInterval);
}

Routine GameManager::EveningRoutine() {
  GuestManager::instance->EveningCall();
  co_await NextFrame();
}

Routine GameManager::NightRoutine() {
  GuestManager::instance->NightCall();
  co_await NextFrame();
}

// Hands back the arrival loop itself; unlike the main camp's day it makes no morning call.
Routine GameManager::MiniCampRoutine() { return ArrivalsEvery(kSideCampArrivalInterval); }

Routine GameManager::AndroidBackButtonRoutine() {
  for (;;) {
    // A press that leaves relocation mode or closes a ring menu has done its work. Both have reacted by the time this
    // routine resumes, so they are looked at beforehand.
    const bool keyIsTaken =
        UIManager::instance->reinstallOkButton->IsActive() || UIManager::instance->bgDarkness->IsActive();
    co_await NextFrame();
    if (Input::KeyDown(Key::Back) && !keyIsTaken && !UIManager::instance->IsAnyPanelOpen()) {
      UIManager::instance->GameClosePanel();
    }
  }
}

void GameManager::InitDebug() {
  // A scene without a DebugManager counts as disabled, which keeps SetActiveDebugMode from using a
  // missing instance.
  debugDisabled = !DebugManager::instance;
  SetActiveDebugMode(PrefsStore::GetInt(PrefKeys::kDebug, 1) == 1);
}

void GameManager::SetActiveDebugMode(bool isActive) {
  // The panel's own exit button destroys it for the rest of the scene.
  if (!debugDisabled && DebugManager::instance->debugPanel) DebugManager::instance->debugPanel->SetActive(isActive);
}

void GameManager::SaveTime() {
  kLastSeen.Save();
  TimeAway::OnClockSaved();
  // What is left in secondsAway was measured from the clock just overwritten, and TakeSecondsAway
  // has to know that.
  measuredFromOlderClock = true;
  // Side camps leave the stored value alone, so offline earnings go on using the main camp's last
  // yield.
  if (World::IsMainCamp()) PrefsStore::SetInt(PrefKeys::kCampYield, BuildingManager::instance->GetTotalYield());
}

void GameManager::LoadTime() {
  const int spanFromLast = kLastSeen.ElapsedSeconds();
  for (int use = 0; use < std::ssize(secondsAway); ++use) {
    // The same span can leave different remainders, as each use may already have been given part
    // of it.
    secondsAway[use] = TimeAway::NotYetGiven(static_cast<AwayUse>(use), spanFromLast);
  }
  measuredFromOlderClock = false;
}

int GameManager::TakeSecondsAway(AwayUse use) {
  // Emptied as it is read: if 500 seconds are waiting, the first call returns 500 and the next 0.
  const int seconds = std::exchange(secondsAway[static_cast<int>(use)], 0);
  // Recorded only while the stored clock is still the one measured from. After a SaveTime these
  // seconds lie before the new span, and recording them would shorten the next absence.
  if (!measuredFromOlderClock) TimeAway::Give(use, seconds);
  return seconds;
}
