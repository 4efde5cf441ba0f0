// Offers three cats for hire, draws new ones for cones or a video, and sells worker places. The candidates and the
// rising price of a draw are in the save; the panel lives until it is closed.
#pragma once

#include <array>

#include "ui/ui_save_memory_panel.h"

class Button;
class Text;
class UI_RecruitElement;

class UI_RecruitPanel final : public UI_SaveMemoryPanel {
 public:
  static constexpr int elementCountMax = 3;
  static constexpr int refreshCoolTime = 300;

  void OnActivate() override;
  void OnBegin() override;
  void DestroySelf() override;

  void OnClickAdvancedRefresh();
  void OnClickAdRecruit();
  void OnClickPlusButton();
  void OnClickRecruit(int index, int costPineCone);

  std::array<Ref<UI_RecruitElement>, elementCountMax> elements;
  std::array<Ref<Image>, 5> portrait;
  Ref<SceneObject> rect_PlusButton;
  // Its parent is shown while there are no candidates.
  Ref<Text> txt_Exlpain;
  Ref<Text> txt_Remain;
  Ref<Text> txt_RecruitPrice;
  Ref<Text> txt_RemainTime;
  Ref<Button> AdRefreshButton;

 private:
  void ShowCandidates();
  void ShowNoCandidates(int textRow);
  bool RestoreCandidate(int index);
  void DrawCandidate(int index);
  void Refresh();
  void AdRefresh();
  void MakeOwedDraw();
  void RecoverAdButtonInteractive();
  void RefreshRemainSlot();
  void TryPurchaseWorkerSlot();
  int DrawPrice() const;
  void SetStack(int value);
  Routine CoolTimeRoutine();

  // The paid draws of the running cool-down.
  int refreshStack = 0;
  RoutineHandle timeRoutine;
  int remainSeconds = 0;
};
