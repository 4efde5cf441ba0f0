// The cell of one research line. It lives with the research panel.
#pragma once

#include "panels/ui_research_panel.h"
#include "platform/input/pointer_handlers.h"
#include "platform/widgets/image.h"

class UI_ResearchElement final : public SceneComponent, public ClickHandler {
 public:
  void Init(int index, Ref<UI_ResearchPanel> panel) {
    myIndex = index;
    master = panel;
  }
  void SetBgColor(Color color) const { img_Research->color = color; }
  void OnPointerDown(const PointerEvent&) override {
    if (master) master->OnClickResearchSlot(myIndex);
  }

  // The cell's background.
  Ref<Image> img_Research;
  Ref<Text> txt_Level;

 private:
  Ref<UI_ResearchPanel> master;
  int myIndex = 0;
};
