// One opener for each screen.
#include "ads/ui_first_more_game.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "panels/ui_buy_map_panel.h"
#include "panels/ui_crafting_panel.h"
#include "panels/ui_donation_result.h"
#include "panels/ui_item_select.h"
#include "panels/ui_level_up_panel.h"
#include "panels/ui_login_bonus_panel.h"
#include "panels/ui_open_building_panel.h"
#include "panels/ui_quest_panel.h"
#include "panels/ui_research_panel.h"
#include "panels/ui_rest_result_panel.h"
#include "panels/ui_worker_level_up.h"
#include "platform/scene/object_template.h"
#include "platform/system/log.h"
#include "ui/korean_text.h"
#include "ui/owed_rename.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_camp_level_up.h"
#include "ui/ui_game_close.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

// The side camps share a smaller variant of some panels.
std::string ForThisCamp(const std::string& name) { return World::IsMainCamp() ? name : name + "_Mini"; }

void PlayFanfare() { SoundManager::instance->PlayLowFrequencyFx(SoundManager::instance->sfx_LevelUp); }

}  // namespace

// The common end of all openers that work from a template: "Quest" becomes "UI/Quest" and is
// placed under the given parent. currentPanelObject remembers just the latest panel, so opening a
// second one replaces the first there without closing it.
SceneObject& UIManager::OpenSilently(std::string_view name, SceneObject& parent) {
  SceneObject& panel = Instantiate(std::string("UI/").append(name), &parent);
  currentPanelObject = &panel;
  return panel;
}

// The click sound belongs to a panel the player asked for. Panels that appear by themselves go
// straight to OpenSilently.
SceneObject& UIManager::Open(std::string_view name) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  return OpenSilently(name, *cameraSpace);
}

// Dialogs hang under the overlay parent instead of cameraSpace. They still become
// currentPanelObject, in place of the panel that asked the question.
SceneObject& UIManager::OpenDialog(std::string_view name) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  return OpenSilently(name, *cameraSpaceOverlay);
}

// currentPanelObject covers the latest panel, wherever it hangs. The search under cameraSpace
// finds an older one that a later opening has pushed out of that field. It doesn't reach the
// overlay.
bool UIManager::IsAnyPanelOpen() const {
  return currentPanelObject || cameraSpace->GetInChildren<UI_SaveMemoryPanel>();
}

// Keeps the panel's component as well as the object, so that other code can reach the open quest
// panel through currentQuestPanel.
void UIManager::ShowQuest() {
  Log::Info("쇼퀘스트");
  SetNormalMode();
  QuestNewSetActive(false);
  currentQuestPanel = Open("Quest").Get<UI_QuestPanel>();
}

// Each world type has its own template, named by its suffix. Unlike the quest, collection and
// setting openers, this one leaves the input mode as it is.
void UIManager::ShowBuild() {
  BuildNewSetActive(false);
  Open(std::string("Build_") + World::NameOf(World::instance->worldType));
}

void UIManager::ShowCollection() {
  SetNormalMode();
  CollectionNewSetActive(false);
  Open("Collection");
}

void UIManager::ShowSetting() {
  SetNormalMode();
  Open("Setting");
}

void UIManager::ShowMap() {
  Open("Map");
  MapNewSetActive(false);
}

void UIManager::ShowResearch() { currentResearchPanel = Open("Research").Get<UI_ResearchPanel>(); }
// The main camp opens "WorkShop", any other camp "WorkShop_Mini". A panel opened through
// ForThisCamp therefore needs both templates, and both must carry the component fetched here.
void UIManager::ShowWorkShop() { currentCraftingPanel = Open(ForThisCamp("WorkShop")).Get<UI_CraftingPanel>(); }
void UIManager::ShowShop() { Open(ForThisCamp("Shop")); }
void UIManager::ShowKitchen() { Open(ForThisCamp("Kitchen")); }
void UIManager::ShowInventory() { Open("Inventory"); }
void UIManager::ShowInAppShop() { Open("InApp"); }
void UIManager::ShowClean() { Open("Clean"); }
void UIManager::ShowCoupon() { Open("Coupon"); }
void UIManager::ShowRest() { Open("Rest"); }
void UIManager::ShowMinigame() { Open("Minigame"); }
void UIManager::ShowRecruit() { Open("Recruit"); }
void UIManager::ShowWorkerInfo() { Open("Worker"); }
void UIManager::ShowSkin() { Open("Skin"); }
void UIManager::ShowMuseum() { Open("Museum"); }
void UIManager::ShowDonation() { Open("Donation"); }
void UIManager::ShowCampNaming() { Open("CampNaming"); }
void UIManager::ShowSelectWorker() { Open("SelectWorker"); }
void UIManager::ShowBusinessTrip() { Open("BusinessTrip"); }
void UIManager::ShowLoading() { Open("Loading"); }
void UIManager::ShowBusinessTripResult() { OpenSilently("BusinessTripResult", *cameraSpace); }

UI_RestResultPanel* UIManager::ShowRestResult() { return Open("RestResult").Get<UI_RestResultPanel>(); }
UI_FirstMoreGame* UIManager::ShowFirstMoreGame() { return Open("FirstMoreGame").Get<UI_FirstMoreGame>(); }
UI_LevelUpPanel* UIManager::ShowBuildingLevelUp() { return Open("LevelUp").Get<UI_LevelUpPanel>(); }

// Init follows directly on the creation, since the panel can't know its callback and item type
// from the template. The callback is moved in, so it is spent here.
void UIManager::ShowItemSelect(SelectItemFunction callback, ItemType itemType) {
  Open("ItemSelect").Get<UI_ItemSelect>()->Init(std::move(callback), itemType);
}

void UIManager::ShowBuyMap(const std::string& mapname, int price) {
  Open("BuyMap").Get<UI_BuyMapPanel>()->Init(mapname, price);
}

void UIManager::ShowOpenBuilding(const std::string& keyName, int price) {
  Open("OpenBuilding").Get<UI_OpenBuildingPanel>()->Init(keyName, price);
}

// Both ShowLoginBonus overloads come through here and differ just in what they pass to Init. The
// flag goes up before the panel is made, so code that runs during its creation already sees it.
UI_LoginBonusPanel& UIManager::OpenLoginBonus() {
  GameManager::instance->isActiveLoginBonusObject = true;
  return *OpenSilently("LoginBonus", *cameraSpace).Get<UI_LoginBonusPanel>();
}

void UIManager::ShowLoginBonus(int time) { OpenLoginBonus().Init(time); }

void UIManager::ShowLoginBonus(const OfflineEarnings& owed) { OpenLoginBonus().Init(owed); }

// Despite its name this is no plain getter: each call plays the click and makes another dialog.
// Call it once and keep the result.
UI_GameClose* UIManager::GameClosePanel() { return OpenDialog("Close").Get<UI_GameClose>(); }

UI_AreYouSurePanel* UIManager::MakeAreYouSurePanel() { return OpenDialog("YesNo").Get<UI_AreYouSurePanel>(); }

UI_AreYouSurePanel* UIManager::MakeAreYoUSurePanel_Naming() {
  return OpenDialog("CampNaming_YesNo").Get<UI_AreYouSurePanel>();
}

// The change of map is handed over as a callback, so asking the question moves nobody.
void UIManager::ShowReturn() {
  MakeAreYouSurePanel()->Init([] { GameManager::instance->ChangeMap(World::NameOf(World::WorldType::Main)); }, nullptr,
                              KoreanOrUIText("중앙 캠핑장으로\n돌아갈꺼냥?", "hud/return", 1));
}

// Just asks. The price is checked when PayForRenaming runs, not here, so the dialog also opens for
// a player who can't pay.
void UIManager::OnClickInfo() {
  MakeAreYoUSurePanel_Naming()->Init(Bind(this, &UIManager::PayForRenaming), nullptr,
                                     TextManager::instance().GetUIText("camp_naming/text", 2));
}

// Having exactly the price is enough and leaves zero cones. The debt is noted between paying and
// opening the panel, so a player who leaves before choosing a name can be given the panel again by
// ShowOwedCampNaming without paying twice.
void UIManager::PayForRenaming() {
  if (PlayerData::GoldCone() < kRenamePrice) {
    Notice(NoticeCode::NotEnoughCones);
    return;
  }
  PlayerData::AddGoldCone(-kRenamePrice);
  OwedRename::Owe();
  ShowCampNaming();
}

// Opens the same panel as ShowCampNaming but takes no payment and plays no click, as no button was
// pressed for it.
void UIManager::ShowOwedCampNaming() {
  if (OwedRename::IsOwed()) OpenSilently("CampNaming", *cameraSpace);
}

// This and the two below show an object the manager already holds instead of making one from a
// template, so currentPanelObject doesn't change.
void UIManager::ShowCampLevelUp(int upLevel) {
  PlayFanfare();
  ui_CampLevelUp->Show(TextManager::instance().GetCampLevelUpString(upLevel));
}

void UIManager::ShowWorkerLevelUp(Worker* worker) {
  PlayFanfare();
  ui_WorkerLevelUp->Show(worker);
}

void UIManager::ShowDonationResult(const JewelryInfo& info) {
  PlayFanfare();
  ui_DonationResult->Show(info);
}
