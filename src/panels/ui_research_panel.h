// The fourteen research lines and the next level of the selected one, which can be started, cancelled or bought
// outright. It lives while it is open; the research itself is the workers'.
#pragma once

#include <vector>

#include "items/recipes.h"
#include "panels/requirement_slots.h"
#include "ui/ui_save_memory_panel.h"

class Button;
class UI_ResearchElement;

class UI_ResearchPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnFrame() override;
  void DestroySelf() override;

  void OnClickResearchSlot(int id);
  // Cancels instead when the selected line is the one that runs.
  void OnClickResearchStart();
  void OnClickResearchBuy();
  void OnClickMaterial(int index) const { materials.Explain(index); }

  std::vector<Ref<UI_ResearchElement>> elements;
  Ref<Text> txt_ResearchName, txt_ResearchExplain;
  RequirementSlots materials;
  Ref<Text> txt_Energy, txt_TimeCost;
  Ref<Text> txt_ResearchButton, txt_BuyPrice;
  Ref<Button> ResearchButton, BuyButton;
  Ref<Image> img_Gauge;
  Ref<Text> txt_Progress;
  // Either stands where the materials would.
  Ref<SceneObject> levelMax, materialsSpent;
  // Holds the gauge, the time and the energy, which a finished line has no use for.
  Ref<SceneObject> effort;

 private:
  void ShowSelected();
  void ShowNextLevel(const ResearchRecipe& recipe);
  void ShowRunning() const;
  void ShowWaiting(const ResearchRecipe& recipe) const;
  // Looked up anew each time, since a research may stop and store its progress while the panel is open.
  ResearchRecipe SelectedRecipe() const;
  bool IsSelectedRunning() const;

  int recentSelectedIndex = -1;
  bool showsRunning_ = false;
};
