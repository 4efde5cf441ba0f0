/*
 * Fills in the portrait, name and level before PopIn, so that a reused pop-up does not appear with
 * the last worker's; the worker must not be null.
 */
#include "panels/ui_worker_level_up.h"

#include "characters/worker.h"
#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_WorkerLevelUp::Show(const Worker* worker) {
  workerHead->sprite = ResourceLoader::instance->LoadWorkerPortrait(worker->lookID);
  txt_Title->text = FormatText(TextManager::instance().GetUIText("worker_level_up/text", 0), worker->Name());
  txt_Level->text = Worker::LevelText(worker->level);
  PopIn();
}
