// One candidate's row in the recruit panel. The candidate is a real worker that stands in the row, and goes with it
// unless it is hired.
#pragma once

#include "platform/scene/scene_component.h"

class Text;
class UI_RecruitPanel;
class Worker;

class UI_RecruitElement final : public SceneComponent {
 public:
  void Init(int rowIndex, UI_RecruitPanel* panel);
  void SetWorker(Worker& candidate, int cost);
  Worker* GetWorker() const;
  void OnClickRecruit();
  void ClearElement();
  // Lets the hired candidate out of the row and into the world.
  void FreeWorker();

  Ref<Text> txt_Name;
  Ref<Text> txt_Cost;
  // Its scale is that of the candidate.
  Ref<SceneObject> portraitTr;
  int index = 0;
  Ref<UI_RecruitPanel> master;
  Ref<Worker> worker;
  Ref<Text> txt_Spec1;
  Ref<Text> txt_Spec2;
  int randomCost = 1000;
};
