/*
 * Sells a camp for dia cones, and in the derived form for materials as well. Init fills the dialog
 * from the camp's key, TryPay charges the player and marks that key as owned, and ReturnToMap then
 * swaps the dialog for the map.
 */
#include "panels/ui_buy_map_panel.h"

#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "items/item_ids.h"
#include "panels/ui_map_panel.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kPriceWithMaterials = 100;

ItemBundle CaveMaterials() { return {{kVarnishedPlank, 20}, {kStone, 20}, {kMattock, 5}}; }

}  // namespace

void UI_BuyMapPanel::Init(std::string mapName, int diaCones) {
  mapKeyName = std::move(mapName);
  price = diaCones;
  txt_Price->text = std::to_string(price);
  // The search starts at camp 1, so camp 0 is never put on sale here. A key that matches no camp
  // leaves the title and previews as they were.
  for (int camp = 1; camp < UI_MapPanel::mapCount; ++camp) {
    if (UI_MapPanel::GetMapKeyName(camp) != mapKeyName) continue;
    txt_Title->text = TextManager::instance().GetUIText("map/text", UI_MapPanel::GetMapNameRow(camp));
    if (previews[camp]) previews[camp]->SetActive(true);
  }
}

void UI_BuyMapPanel::OnClickBuy() {
  if (!IsClosing() && TryPay()) ReturnToMap();
}

bool UI_BuyMapPanel::TryPay() {
  if (PlayerData::DiaCone() < price) {
    UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
    return false;
  }
  PlayerData::AddDiaCone(-price);
  PrefsStore::SetInt(mapKeyName, 1);
  return true;
}

void UI_BuyMapPanel::ReturnToMap() {
  PlayUISound(&SoundManager::sfx_UI_Common);
  DestroyWithoutSound();
  UIManager::instance->ShowMap();
}

void UI_BuyMap_CavePanel::Init(std::string mapName) {
  UI_BuyMapPanel::Init(std::move(mapName), kPriceWithMaterials);
  SetMaterials();
}

void UI_BuyMap_CavePanel::SetMaterials() { materials.Show(CaveMaterials()); }

void UI_BuyMap_CavePanel::OnClickBuy() {
  if (IsClosing()) return;
  // Materials are checked before TryPay because TryPay takes the cones at once. They are consumed
  // only after both checks pass, so a refusal costs the player nothing.
  if (!WorkerManager::instance->CheckAvailability(CaveMaterials())) {
    PlayUISound(&SoundManager::sfx_Warning);
    return;
  }
  if (!TryPay()) return;
  for (const Item& material : CaveMaterials()) PlayerData::ConsumeItem(material);
  ReturnToMap();
}
