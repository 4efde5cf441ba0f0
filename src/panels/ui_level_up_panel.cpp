/*
 * Shows the next level of a building with its two prices and takes one of them. Init copies what a
 * payment needs, then either click handler checks that the player can pay, takes the price and
 * goes on to Succeed, which runs the caller's callback and closes the panel. A refused payment
 * takes nothing and leaves the panel open.
 */
#include "panels/ui_level_up_panel.h"

#include "buildings/building_object.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

void UI_LevelUpPanel::Init(BuildingObject* levelUpTarget, std::optional<Item> material, int priceCost,
                           ActionCallback endEvent, bool isPineCone) {
  // The type of the last argument picks the overload. The other Init assigns the count's text
  // outright, so the prefix can only go in after it: 5 becomes x5.
  Init(levelUpTarget, material, priceCost, std::move(endEvent), ConeType::PineOrGold(isPineCone));
  txt_Material->text.insert(0, "x");
}

void UI_LevelUpPanel::Init(BuildingObject* levelUpTarget, std::optional<Item> material, int priceCost,
                           ActionCallback endEvent, int type) {
  refItem = material;
  refCost = priceCost;
  levelUpSuccess = std::move(endEvent);
  coneType = type;
  // The building is read only during Init and no pointer to it is kept. It must not be null.
  img_Building->sprite = Sprites::Load(BuildingPath(levelUpTarget->id));
  txt_Name->text = TextManager::instance().GetBuildingName(static_cast<int>(levelUpTarget->id));
  txt_Explain->text = levelUpTarget->LevelUpExplainText();
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(type);
  txt_Price->text = std::to_string(priceCost);
  materialButton->SetActive(material.has_value());
  // Without a material the button is hidden, and the empty refItem makes OnClickUseMaterial return
  // at once.
  if (!material) return;
  img_Material->sprite = material->GetSprite();
  txt_Material->text = std::to_string(material->Count());
}

void UI_LevelUpPanel::OnClickPurchase() {
  if (IsClosing()) return;
  // A balance equal to the cost is enough, and the payment leaves it at zero.
  if (ConeType::Balance(coneType) < refCost) return UIManager::instance->Refuse(NoticeCode::CannotAffordLevelUp);
  ConeType::Add(coneType, -refCost);
  Succeed();
}

void UI_LevelUpPanel::OnClickUseMaterial() {
  if (IsClosing() || !refItem) return;
  if (!PlayerData::HaveItem(*refItem)) return UIManager::instance->Refuse(NoticeCode::LevelUpMaterialMissing);
  PlayerData::ConsumeItem(*refItem);
  Succeed();
}

void UI_LevelUpPanel::Succeed() {
  PlayUISound(&SoundManager::sfx_BuildingLvUp);
  levelUpSuccess();
  DestroyWithoutSound();
}
