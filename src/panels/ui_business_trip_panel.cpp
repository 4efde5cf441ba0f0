/*
 * Lets the player pick a destination and mark a worker. ClickMap stores the name that ClickGoTrip
 * passes to ChangeMap, so the last map clicked is where the trip goes; ClickWorker only moves the
 * selection mark.
 */
#include "panels/ui_business_trip_panel.h"

#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "panels/ui_select_worker_panel.h"
#include "panels/ui_worker_slot.h"
#include "platform/widgets/text.h"

void UI_BusinessTripPanel::SetWorkers() { FillWorkerSlots(workerSlot, WorkerManager::instance->workerList); }

void UI_BusinessTripPanel::ClickMap(Ref<UI_BusinessTripElement> element) {
  goingCampName = element->mapName;
  txt_des->text = goingCampName + "으로 떠납니다";
}

void UI_BusinessTripPanel::ClickWorker(int index) { MarkWorkerSlot(*workerSelectedEffect, *workerSlot[index]); }

void UI_BusinessTripPanel::ClickGoTrip() { GameManager::instance->ChangeMap(goingCampName); }
