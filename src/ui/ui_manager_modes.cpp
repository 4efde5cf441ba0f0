// The tap modes, relocation mode and the buttons that switch them.
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "buildings/kinds/b_center.h"
#include "characters/worker_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/input/input.h"
#include "platform/widgets/image.h"
#include "ui/ui_manager.h"
#include "world/world.h"

void UIManager::SetNormalMode() {
  CancelPendingPlacement();
  EnterMode(WorldInputMode::Normal);
}

// Unlike the other two modes this keeps a pending placement, since cancelling would drop the
// building that is waiting to be placed.
void UIManager::SetBuildMode() { EnterMode(WorldInputMode::Build); }

void UIManager::SetCollectMode() {
  CancelPendingPlacement();
  EnterMode(WorldInputMode::Collect);
}

void UIManager::CancelPendingPlacement() {
  // Either target may be null, which means that no such placement awaits an answer.
  if (currentBuildTarget) currentBuildTarget->BuildConfirm(false);
  if (currentReinstallTarget) currentReinstallTarget->ReinstallConfirm(false);
}

void UIManager::EnterMode(WorldInputMode mode) {
  const bool collecting = mode == WorldInputMode::Collect;
  actionSelectEffect->SetActive(mode != WorldInputMode::Normal);
  // Anything but collect mode takes the build button's place. In normal mode the effect is hidden,
  // so its position does not matter.
  actionSelectEffect->SetPosition(img_actionBtn[collecting ? 1 : 0]->Object().Position());
  buildGrid->SetActive(mode == WorldInputMode::Build);
  // Runs before inputMode changes, so whatever reads the mode during the call still sees the one
  // being left.
  World::instance->CancelSelect();
  inputMode = mode;
  WorkerManager::instance->ShowCollectionReservation(collecting);
}

void UIManager::ShowReinstall() { SetRelocating(true); }

void UIManager::OnClickReinstallOkay() { SetRelocating(false); }

// Entering and leaving mirror each other: menu, event bubbles, music and game time stop on the way
// in and return on the way out. A new step needs its counterpart in the other direction. The tap
// mode is not touched.
void UIManager::SetRelocating(bool relocating) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  for (SceneObject* group : mainMenu) group->SetActive(!relocating);
  reinstallOkButton->SetActive(relocating);
  World::isEdit = relocating;
  BuildingManager::instance->ShowEventBubble(!relocating);
  if (relocating) {
    SoundManager::instance->PauseBGM();
    TimeManager::instance->Pause();
  } else {
    SoundManager::instance->PlayBGM();
    TimeManager::instance->Resume();
  }
}

void UIManager::OnFrame() {
  // The okay button's visibility doubles as the sign that relocation is on, so the back key does
  // nothing here at other times.
  if (Input::KeyDown(Key::Back) && reinstallOkButton->IsActive()) OnClickReinstallOkay();
}

void UIManager::OnAppQuit() {
  // Declines a relocation that is still unanswered when the app quits.
  if (currentReinstallTarget) currentReinstallTarget->ReinstallConfirm(false);
}

void UIManager::OnClickBuild() {
  // Remembered because SetNormalMode overwrites inputMode. A tap in build mode only cancels; one
  // in collect mode leaves that mode and opens the build panel.
  const WorldInputMode before = inputMode;
  if (before != WorldInputMode::Normal) SetNormalMode();
  if (before == WorldInputMode::Build) {
    PlayUISound(&SoundManager::sfx_UI_Negative);
  } else {
    ShowBuild();
  }
}

void UIManager::OnClickCollect() {
  World::isEdit = false;
  // The button is a toggle: a second tap returns to normal mode with the negative sound.
  if (inputMode == WorldInputMode::Collect) {
    PlayUISound(&SoundManager::sfx_UI_Negative);
    SetNormalMode();
  } else {
    PlayUISound(&SoundManager::sfx_UI_Common);
    SetCollectMode();
  }
}

void UIManager::OnClickHome() {
  // Otherwise the centre's menu could start a second placement on top of this one.
  if (inputMode == WorldInputMode::Build) SetNormalMode();
  // Acts as a tap on the centre's own position. Without a centre only the sound is played.
  if (B_Center* centre = B_Center::uniqueInstance) {
    World::instance->OnClickWorldPosition_NormalMode(centre->Object().Position());
  }
  PlayUISound(&SoundManager::sfx_UI_Common);
}
