/*
 * Fills the card from the selected worker when it opens, and opens the follow-up panels through
 * UIManager. ParseWorker stores the worker in referencedWorker, which InitEquip and the firing
 * question read, so it has to run first. Feeding, firing and dressing open the next panel and then
 * close this one, while choosing equipment leaves the card open. A tutorial that holds the panel
 * blocks dressing and ordinary closing.
 */
#include "panels/ui_worker_info.h"

#include "characters/stored_workers.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "quests/tutorial_manager.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
constexpr int kFireQuestion = 1;
}

void UI_WorkerInfo::OnBegin() {
  ParseWorker(*WorkerManager::instance->CurrentSelectedWorker());
  InitEquip();
}

void UI_WorkerInfo::ParseWorker(Worker& worker) {
  const bool atHome = World::IsMainCamp();
  // At home the roster index tells who is the CEO, on a trip the trip slot does; either way it is
  // 0. The fire button needs both home and a worker other than the CEO.
  const bool isCeo = (atHome ? worker.index : StoredWorkers::TripSlot()) == 0;
  btn_Fire->SetActive(atHome && !isCeo);
  skinBtn->SetActive(atHome);
  txt_Title->text = TextManager::instance().GetUIText("worker/tab", isCeo ? 0 : 1);

  referencedWorker = &worker;
  portrait->sprite = ResourceLoader::instance->LoadWorkerPortrait(worker.lookID);
  txt_Name->text = worker.Name();
  txt_Level->text = Worker::LevelText(worker.level);
  txt_Stat->text = worker.StatToString();
  txt_Explaing->text = worker.StatExplainString();
  gaugeExp->fillAmount = Clamp01(worker.ExpRate());
  txt_Gauge->text = worker.ExpToString();
}

void UI_WorkerInfo::InitEquip() {
  // At level 15, 15 < 10 and 15 < 15 are false and 15 < 20 is true, so just the third lock is
  // shown.
  for (std::size_t i = 0; i < locker.size(); ++i) locker[i]->SetActive(referencedWorker->level < kEquipLevels[i]);
}

void UI_WorkerInfo::OnClickEat() {
  TutorialManager::ReleasePanel();
  UIManager::instance->ShowItemSelect(Bind(WorkerManager::instance.Get(), &WorkerManager::TryEatAction),
                                      ItemType::Food);
  DestroyWithoutSound();
  // Now it is the picker that must stay open.
  if (TutorialManager::instance) TutorialManager::instance->isDontDestroy = true;
}

void UI_WorkerInfo::OnClickFire() {
  WorkerManager* roster = WorkerManager::instance;
  // The answers are bound to the roster alone, so the worker is noted here before the question
  // opens and this card closes.
  WorkerManager::fireReservation = referencedWorker;
  UIManager::instance->MakeAreYouSurePanel()->Init(Bind(roster, &WorkerManager::Fire),
                                                   Bind(roster, &WorkerManager::FireCancel),
                                                   TextManager::instance().GetYesNoMsg(kFireQuestion));
  DestroyWithoutSound();
}

void UI_WorkerInfo::OnClickSkin() {
  if (TutorialManager::IsHoldingPanel()) return;
  UIManager::instance->ShowSkin();
  DestroyWithoutSound();
}

void UI_WorkerInfo::OnClickEquip() {
  UIManager::instance->ShowItemSelect(Bind(this, &UI_WorkerInfo::EquipItem), ItemType::Equip);
}

void UI_WorkerInfo::DestroySelf() {
  if (TutorialManager::IsHoldingPanel()) return;
  if (TutorialManager::instance) TutorialManager::instance->OnWorkerUIDestroy();
  UI_SaveMemoryPanel::DestroySelf();
}
