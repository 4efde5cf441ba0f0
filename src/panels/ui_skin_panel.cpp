/*
 * Lets the selected worker put on, change or take off a skin, and sells further copies. Cells are
 * filled once on opening; after that, a click on a cell passes through Wear, which keeps the copy
 * counts in the save, the worker's look, the cells and the preview in agreement. Buying takes a
 * separate path through a confirmation and does not change what is worn.
 */
#include "panels/ui_skin_panel.h"

#include "characters/character_renderer.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/cone_type.h"
#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "panels/ui_skin_element.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_manager.h"

namespace {
constexpr int kPurchaseQuestion = 2;
}

void UI_SkinPanel::OnBegin() {
  // The search for the worn skin below compares the look of each cell, so the cells must be filled
  // first.
  FillCells();
  refWorker = WorkerManager::instance->CurrentSelectedWorker();
  workerName->text = refWorker->Name();
  UpdatePreviewSkin();
  UIManager::instance->RefreshAllWorkerUI();
  // A worker in its base look wears no skin, so no cell is highlighted.
  if (refWorker->lookID == refWorker->baseLookID) return;

  const auto worn = std::ranges::find(elements, refWorker->lookID, [](const auto& cell) { return cell->lookID; });
  // A look that no cell offers becomes the base look, so taking off a skin later returns the
  // worker to it.
  if (worn == elements.end()) {
    refWorker->baseLookID = refWorker->lookID;
    return;
  }
  currentSelected = static_cast<int>(worn - elements.begin());
  (*worn)->SetHighlight(true);
}

void UI_SkinPanel::FillCells() {
  auto cell = elements.begin();
  // The guests who have visited come first, and a skin is priced by its place among them.
  for (const bool owned : {true, false}) {
    // The count restarts for the locked skins: after two owned ones at places 0 and 1, the first
    // locked skin is at place 0 again.
    int place = 0;
    for (int guest = 0; guest < PlayerData::specialCollectionCount; ++guest) {
      const int look = PlayerData::SpecialGuestIDToIndex(guest);
      if ((PlayerData::GetCurrentCollectState(look) == CollectType::Own) != owned) continue;
      (*cell)->SetSkin(look, false, NumericDB::skinPrice[place], NumericDB::skinReputation[place]);
      if (!owned) (*cell)->Lock();
      ++cell;
      ++place;
    }
  }
}

void UI_SkinPanel::OnClose() { UIManager::instance->UpdateTopUISkin(); }

void UI_SkinPanel::UpdatePreviewSkin() {
  // The old preview is removed first, or two looks would stand in the same place.
  if (previewSkin) previewSkin->Destroy();
  CharacterRenderer& look = *ResourceLoader::instance->LoadCharacterRenderer(refWorker->lookID, preview);
  look.ScarfSetActive(true);
  previewSkin = &look.Object();
}

void UI_SkinPanel::OnClickItem(int index) {
  if (elements[index]->isLock) return UIManager::instance->Refuse(NoticeCode::SkinLocked);
  // A click on the worn skin takes it off. This must come before UseSkin, which would claim
  // another copy.
  if (index == currentSelected) return Wear(kNone);
  // Claims the new copy before Wear gives back the old one, so a refusal leaves the worker dressed
  // as before.
  if (!PlayerData::UseSkin(elements[index]->lookID)) return UIManager::instance->Refuse(NoticeCode::SkinAllWorn);
  Wear(index);
}

void UI_SkinPanel::Wear(int index) {
  PlayUISound(&SoundManager::sfx_UI_Item);
  // Needs the old index, so it must run before currentSelected is overwritten.
  if (currentSelected != kNone) PlayerData::UnuseSkin(elements[currentSelected]->lookID);
  currentSelected = index;
  refWorker->SetLookID(index == kNone ? refWorker->baseLookID : elements[index]->lookID);
  PlayerData::SaveWorker(*refWorker);
  // A change can affect two cells, the skin taken off and the one put on, so the whole list is
  // refreshed.
  for (int i = 0; i < std::ssize(elements); ++i) {
    elements[i]->SetHighlight(i == index);
    elements[i]->UpdateSkinCount();
  }
  UpdatePreviewSkin();
  UIManager::instance->RefreshAllWorkerUI();
  UIManager::instance->UpdateTopUISkin();
}

bool UI_SkinPanel::MayBuy(const UI_SkinElement& cell) const {
  if (PlayerData::IsToMuchHaveSkin(cell.lookID)) {
    UIManager::instance->Refuse(NoticeCode::SkinLimitReached);
    return false;
  }
  if (ConeType::Balance(ConeType::PineOrGold(cell.isPineCone)) < cell.price) {
    UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
    return false;
  }
  return true;
}

void UI_SkinPanel::OnClickPurchase(int index) {
  // Checked before the question, so the player is not asked to confirm a purchase that would be
  // refused.
  if (!MayBuy(*elements[index])) return;
  PlayUISound(&SoundManager::sfx_UI_Common);
  UIManager::instance->MakeAreYouSurePanel()->Init(Bind(this, &UI_SkinPanel::Purchase, index), nullptr,
                                                   TextManager::instance().GetYesNoMsg(kPurchaseQuestion));
}

void UI_SkinPanel::Purchase(int index) {
  UI_SkinElement& cell = *elements[index];
  // Checked again, since the balance or the number of copies may have changed while the question
  // was open.
  if (!MayBuy(cell)) return;
  ConeType::Add(ConeType::PineOrGold(cell.isPineCone), -cell.price);
  PlayerData::AddReputation(cell.reputation);
  PlayerData::ResetReputation();
  PlayerData::BuySkin(cell.lookID);
  cell.UpdateSkinCount();
  PlayUISound(&SoundManager::sfx_UI_Common);
}
