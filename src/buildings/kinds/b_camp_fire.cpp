/*
 * Turns fuel into burning time for the camp. A menu tap sends a worker, whose delivery calls back
 * into AddFuel, and that adds seconds to the countdown in remainFuel. A cold fire starts
 * FireRoutine, which burns one second at a time and switches the light, the flames and the
 * workers' buff; a burning one just gets a longer countdown. The sound follows isOn separately,
 * frame by frame.
 */
#include "buildings/kinds/b_camp_fire.h"

#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/routines/waits.h"
#include "quests/quest_manager.h"
#include "ui/text_emitter.h"
#include "ui/ui_action_info.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

namespace {
// Handed to the quests as the plain numbers 0, 1 and 2, so reordering these changes what the
// quests are told.
enum FuelKind { kWoodFuel, kCharcoalFuel, kCoalFuel };
}

void B_CampFire::OnCreate() {
  uniqueInstance = this;
  BuildingObject::OnCreate();
}

// The player can turn the effects off and on while it burns.
void B_CampFire::OnFrame() {
  const bool heard = isOn && SoundManager::instance->FxIsOn();
  // Acts only on a change, so that Play is not called again on every frame of a burning fire.
  if (heard == audioObject->IsPlaying()) return;
  if (heard) {
    audioObject->Play();
  } else {
    audioObject->Stop();
  }
}

bool B_CampFire::ShowInterface() {
  PlayUISound(&SoundManager::sfx_UI_Common);
  UI_ObjectInterface& menu = *UIManager::instance->objectInterface;
  menu.SetButtonCount(2, &Object());
  menu.SetFunction(0, Bind(this, &B_CampFire::AddFuelOrder_Wood), ResourceLoader::instance->LoadItemSprite(kLog));
  menu.SetFunction(1, Bind(this, &B_CampFire::AddFuelOrder_Charcoal),
                   ResourceLoader::instance->LoadItemSprite(kCharcoal));
  menu.Show(Object().Position());
  return true;
}

void B_CampFire::HideInterface() { UIManager::instance->objectInterface->Hide(); }

void B_CampFire::AddFuelOrder_Wood() { OrderFuel(kLog, &B_CampFire::AddFuel_Wood); }
void B_CampFire::AddFuelOrder_Charcoal() { OrderFuel(kCharcoal, &B_CampFire::AddFuel_Charcoal); }
void B_CampFire::AddFuelOrder_Coal() { OrderFuel(kCoal, &B_CampFire::AddFuel_Coal); }

void B_CampFire::AddFuel_Wood() { AddFuel(kWoodFuel, 60); }
void B_CampFire::AddFuel_Charcoal() { AddFuel(kCharcoalFuel, 300); }
void B_CampFire::AddFuel_Coal() { AddFuel(kCoalFuel, 600); }

void B_CampFire::OrderFuel(int itemId, void (B_CampFire::*onDelivery)()) {
  WorkerManager::instance->TryAddFuelAction(Bind(this, onDelivery), itemId);
  World::instance->CancelSelect();
}

void B_CampFire::AddFuel(int questKind, int seconds) {
  QuestManager::OnAddFuel(questKind);
  const float bonusRate = PlayerData::CampFireTimeBonusRate(PlayerData::ResearchLv_CampFireEfficiency());
  // The bonus is cut to whole seconds: at a rate of 0.25, wood's 60 seconds become 60 + 15 = 75.
  AddTime(SaturatingAdd(seconds, Truncate(bonusRate * static_cast<float>(seconds))));
}

void B_CampFire::AddTime(int seconds) {
  remainFuel += static_cast<float>(seconds);
  // The fuel is added before this, as the routine's loop ends at once when there is none. A fire
  // that is already on keeps its one routine; a second would burn the fuel twice as fast.
  if (!isOn) StartRoutine(FireRoutine());
  // The old gauge was started with the old total, so a new one replaces it: 20 seconds left plus
  // 60 gives a gauge of 80.
  if (relatedInfo) relatedInfo->Object().Destroy();
  relatedInfo = TextEmitter::instance->EmitReverseGauge(Object().Position(), remainFuel);
}

Routine B_CampFire::FireRoutine() {
  FireOn();
  while (remainFuel > 0) {
    co_await Seconds(1);
    // Fuel that arrives during the wait is in the sum by now, so a delivery in the last second
    // keeps the fire going.
    remainFuel = std::max(remainFuel - 1, 0.0f);
  }
  FireOff();
}

void B_CampFire::FireOn() {
  isOn = true;
  lightObject->SetActive(true);
  fireParticle->Play();
  WorkerManager::instance->SetBuffWorkers(true);
  UIManager::instance->BuffNotice();
}

void B_CampFire::FireOff() {
  isOn = false;
  lightObject->SetActive(false);
  fireParticle->Stop();
  WorkerManager::instance->SetBuffWorkers(false);
}
