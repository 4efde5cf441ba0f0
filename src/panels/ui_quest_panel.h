// The panel that lists the open quests, the achievements and a side camp's build objectives. It lives while it is open,
// and makes its rows afresh at every change of tab and every claim.
#pragma once

#include "panels/panel_tabs.h"
#include "ui/ui_save_memory_panel.h"

class Text;

class UI_QuestPanel final : public UI_SaveMemoryPanel {
 public:
  enum Tab : int { kQuests, kAchievements, kBuildObjectives };

  void OnBegin() override;
  void DestroySelf() override;
  void OnClickTab(int index);
  // For a template that has two sliding headers: it raises one of them, and leaves the tab as it is.
  void OnClickTab(bool isQuestTab);
  void RefreshQuestContent();

  Ref<SceneObject> content;
  Ref<SceneObject> questHint;
  PanelTabs tabs;
  Ref<SceneObject> rect_Quest, rect_Achieve;
  Ref<Text> txt_Quest, txt_Achieve;
  bool tabSound = true;

 private:
  void ListBuildObjectives();

  bool questTabOn = true;
  int newtabCount = 0;
};
