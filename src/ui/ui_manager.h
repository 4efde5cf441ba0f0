// The heads-up display, and the one door through which the rest of the game reaches the screen: it opens the panels,
// holds the tap mode and shows notices. It owns none of the state it shows. One per camp scene.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "ui/notice_code.h"
#include "ui/select_item_function.h"
#include "ui/world_input_mode.h"

class BuildingObject;
class Button;
class CanvasGroup;
class Image;
class Text;
class UICharacterSkinUpdater;
class UITextMapping;
class UI_AreYouSurePanel;
class UI_CampLevelUp;
class UI_CraftingPanel;
class UI_DonationResult;
class UI_FirstMoreGame;
class UI_GameClose;
class UI_LevelUpPanel;
class UI_LoginBonusPanel;
class UI_ObjectInterface;
class UI_QuestPanel;
class UI_ResearchPanel;
class UI_RestResultPanel;
class UI_WorkerLevelUp;
class UI_WorkerSlot;
class Worker;
struct JewelryInfo;
struct OfflineEarnings;
enum class ItemType;

// The controls that the tutorial locks. `master` holds the whole display; each of the others sits on one control's own
// object and ignores `master`, so its `interactable` alone decides.
struct HudGroups {
  Ref<CanvasGroup> master;
  Ref<CanvasGroup> collect;
  Ref<CanvasGroup> quest;
  Ref<CanvasGroup> objectMenu;
  Ref<CanvasGroup> chief;
  Ref<CanvasGroup> build;
  // Of the panels, which a celebration hides.
  Ref<CanvasGroup> panels;
};

class UIManager final : public SceneComponent {
 public:
  static inline Ref<UIManager> instance;
  // The clock to which event bubbles bob.
  static inline bool bubbleUp = false;
  // In gold cones.
  static constexpr int kRenamePrice = 50;

  void OnCreate() override;
  void OnFrame() override;
  void OnAppQuit() override;
  void Init();

  void RefreshCampUI();
  void UpdateTopUISkin();
  void AnimatePineConeText(int fromAmount, int toAmount);
  void AnimateGoldConeText(int fromAmount, int toAmount);
  void AnimateDiaConeText(int fromAmount, int toAmount);
  void SetPineConeText(int amount);
  void SetGoldConeText(int amount);
  void SetDiaConeText(int amount);
  void QuestNewSetActive(bool isActive);
  void BuildNewSetActive(bool isActive);
  void CollectionNewSetActive(bool isActive);
  void MapNewSetActive(bool isActive);
  void SetBgDarkness(bool isActive);
  void RefreshMainFrameUI();
  void LockRest();
  void RestCooldown(float cooltime);

  // Silent. `additionalMsg` is appended as it stands.
  void Notice(NoticeCode code, std::string_view additionalMsg = {});
  // Silent, and followed by the name in brackets.
  void NoticeAbout(NoticeCode code, std::string_view name);
  // The notice with the warning sound.
  void Refuse(NoticeCode code);
  void BuffNotice();

  void SetNormalMode();
  void SetBuildMode();
  void SetCollectMode();
  void ShowReinstall();
  void OnClickReinstallOkay();

  void InitWorkerUIRegion();
  void OnClickWorker(int index);
  void OnClickWorkerExpandButton();
  void RefreshWorkerUI(int index, Worker* worker);
  void RefreshAllWorkerUI();
  void ActiveNewWorkerUI(Worker* worker);

  void OnClickBuild();
  void OnClickCollect();
  void OnClickHome();
  void OnClickClean() { ShowClean(); }
  void OnClickCoupon() { ShowCoupon(); }
  void OnClickRest() { ShowRest(); }
  void OnClickMinigame() { ShowMinigame(); }
  void OnClickInfo();

  // Each makes a new panel, which becomes the current one.
  void ShowQuest();
  void ShowBuild();
  void ShowResearch();
  void ShowInventory();
  void ShowCollection();
  void ShowShop();
  void ShowInAppShop();
  void ShowClean();
  void ShowCoupon();
  void ShowRest();
  void ShowMinigame();
  UI_RestResultPanel* ShowRestResult();
  UI_FirstMoreGame* ShowFirstMoreGame();
  void ShowSetting();
  void ShowRecruit();
  void ShowKitchen();
  void ShowWorkShop();
  void ShowWorkerInfo();
  void ShowItemSelect(SelectItemFunction callback, ItemType itemType);
  void ShowSkin();
  void ShowMuseum();
  void ShowDonation();
  UI_LevelUpPanel* ShowBuildingLevelUp();
  void ShowCampNaming();
  // Again, free, when a rename was paid for and the game was killed, quit or left before a name was confirmed.
  void ShowOwedCampNaming();
  void ShowMap();
  void ShowSelectWorker();
  void ShowBuyMap(const std::string& mapname, int price);
  void ShowBusinessTrip();
  void ShowBusinessTripResult();
  void ShowLoginBonus(int time);
  // Those that an earlier one showed and did not pay.
  void ShowLoginBonus(const OfflineEarnings& owed);
  void ShowLoading();
  void ShowOpenBuilding(const std::string& keyName, int price);
  UI_GameClose* GameClosePanel();
  UI_AreYouSurePanel* MakeAreYouSurePanel();
  UI_AreYouSurePanel* MakeAreYoUSurePanel_Naming();
  void ShowReturn();

  // Also true for a panel that stopped being current when a question was asked over it.
  bool IsAnyPanelOpen() const;

  // Overlays that are shown in place and never become the current panel.
  void ShowCampLevelUp(int upLevel);
  void ShowWorkerLevelUp(Worker* worker);
  void ShowDonationResult(const JewelryInfo& info);

  Ref<SceneObject> currentPanelObject;
  Ref<UI_QuestPanel> currentQuestPanel;
  Ref<UI_ResearchPanel> currentResearchPanel;
  Ref<UI_CraftingPanel> currentCraftingPanel;
  WorldInputMode inputMode = WorldInputMode::Normal;
  Ref<BuildingObject> currentBuildTarget;
  Ref<BuildingObject> currentReinstallTarget;
  bool isExpanded = true;

  // The parent of the panels, and that of the dialogs above them. Each fills the screen.
  Ref<SceneObject> cameraSpace;
  Ref<SceneObject> cameraSpaceOverlay;
  HudGroups groups;
  Ref<UI_ObjectInterface> objectInterface;
  Ref<UI_CampLevelUp> ui_CampLevelUp;
  Ref<UI_WorkerLevelUp> ui_WorkerLevelUp;
  Ref<UI_DonationResult> ui_DonationResult;

  Ref<UICharacterSkinUpdater> CeoSkinUpdater;
  Ref<Text> txt_CampName, txt_Reputation, txt_CampLevel, txt_ExpProgress;
  Ref<Image> img_Exp;
  // Only the side camps count dia cones.
  Ref<Text> txt_PineCone, txt_GoldCone, txt_DiaCone;
  Ref<SceneObject> go_BuildNew, go_CollectionNew, go_QuestNew, go_MapNew;
  Ref<Text> txt_Notice, txt_BuffNotice;
  Ref<SceneObject> noticeFrame;
  std::vector<Ref<UITextMapping>> txt_MainFrameMenu;
  Ref<Button> restButton;
  Ref<Image> restButtonImage;
  Ref<SceneObject> bgDarkness;

  // What relocation mode hides, and what it shows instead.
  std::vector<Ref<SceneObject>> mainMenu;
  Ref<SceneObject> reinstallOkButton;
  Ref<SceneObject> buildGrid;
  Ref<SceneObject> actionSelectEffect;
  // The build button, then the collect button.
  std::array<Ref<Image>, 2> img_actionBtn;

  std::vector<Ref<UI_WorkerSlot>> workerSlot;
  Ref<SceneObject> workerExpandButton;
  Ref<SceneObject> workerSelectEffect;
  Vec2 workerUiFirstPos{60, 70};
  Vec2 workerUiInterval{0, 120};
  Vec2 workerExpandButtonOffset{0, 80};

 private:
  SceneObject& OpenSilently(std::string_view name, SceneObject& parent);
  SceneObject& Open(std::string_view name);
  SceneObject& OpenDialog(std::string_view name);
  UI_LoginBonusPanel& OpenLoginBonus();
  void CancelPendingPlacement();
  void EnterMode(WorldInputMode mode);
  void SetRelocating(bool relocating);
  void PayForRenaming();
  void LayOutWorkers();

  Routine TextAnimationRoutine(Ref<Text> target, int fromAmount, int toAmount);
  Routine RestCooldownRoutine(float cooltime);
  Routine BubbleYRoutine();
  Routine NoticeRoutine();
  Routine BuffNoticeRoutine();
  Routine WorkerExpandRoutine();

  RoutineHandle pineConeRoutine, goldConeRoutine, diaConeRoutine;
  RoutineHandle noticeRoutine, buffNoticeRoutine;
  RoutineHandle workerExpandRoutine;
  float workerExpandInterpolateValue = 1;
};
