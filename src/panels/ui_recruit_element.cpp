/*
 * Holds one candidate with its price, and passes a click to the panel along with both. A candidate
 * leaves in one of two ways: ClearElement destroys it, FreeWorker lets it go alive. SetWorker does
 * neither to a former one, so clear an occupied row first.
 */
#include "panels/ui_recruit_element.h"

#include "characters/worker.h"
#include "panels/ui_recruit_panel.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text.h"

void UI_RecruitElement::Init(int rowIndex, UI_RecruitPanel* panel) {
  index = rowIndex;
  master = panel;
}

void UI_RecruitElement::SetWorker(Worker& candidate, int cost) {
  worker = &candidate;
  candidate.Object().SetParent(portraitTr);
  candidate.Object().localPosition = {};
  txt_Name->text = candidate.Name();
  const auto specs = candidate.StatToStringSplit();
  txt_Spec1->text = specs[0];
  txt_Spec2->text = specs[1];
  randomCost = cost;
  txt_Cost->text = std::to_string(cost);
}

Worker* UI_RecruitElement::GetWorker() const { return worker; }

void UI_RecruitElement::OnClickRecruit() { master->OnClickRecruit(index, randomCost); }

void UI_RecruitElement::ClearElement() {
  if (worker) worker->DestroySelf();
  worker = nullptr;
}

void UI_RecruitElement::FreeWorker() {
  // The worker must leave the row's portrait before the row forgets it; the row has to hold one
  // here.
  worker->Object().SetParent(nullptr);
  worker = nullptr;
}
