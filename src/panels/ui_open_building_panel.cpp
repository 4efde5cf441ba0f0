/*
 * Offers one of two buildings, picked by its preference key, and sells it for gold cones. Init
 * finds the offer and fills in the labels; OnClickBuy checks level and cones again, takes the
 * price, stores the level and opens the building. Both share offer_, which stays null for an
 * unknown key.
 */
#include "panels/ui_open_building_panel.h"

#include "buildings/building_manager.h"
#include "buildings/kinds/b_ski_resort.h"
#include "buildings/kinds/b_spa_villa.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/storage/prefs_store.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"
#include "ui/ui_manager.h"

struct UI_OpenBuildingPanel::Offer {
  std::string_view key;
  PlacableObjectID id;
  int campLevel;
  int titleRow;
  void (*open)();
};

void UI_OpenBuildingPanel::Init(const std::string& keyName, int goldCones) {
  // Static, because offer_ keeps pointing into this table after Init has returned.
  static constexpr Offer kOffers[] = {
      {B_SpaVilla::kLevelKey, PlacableObjectID::SpaVilla, 12, 0,
       [] { B_SpaVilla::uniqueInstance->SetValueWithLevel(); }},
      {B_SkiResort::kLevelKey, PlacableObjectID::SkiResort, 14, 1,
       [] { B_SkiResort::uniqueInstance->SetValueWithLevel(); }},
  };
  for (const Offer& offer : kOffers) {
    if (offer.key == keyName) offer_ = &offer;
  }
  // With an unknown key the labels stay as they were, and OnClickBuy does nothing.
  if (!offer_) return;
  price = goldCones;
  const TextManager& texts = TextManager::instance();
  img_Building->sprite = Sprites::Load(BuildingPath(offer_->id));
  txt_Title->text = texts.GetUIText("openbuilding/text", offer_->titleRow);
  txt_Explain->text = texts.GetBuildingExplain(static_cast<int>(offer_->id));
  txt_Price->text = std::to_string(price);
  txt_Level->text = LevelLabel::Needed(offer_->campLevel);
  if (PlayerData::Level() >= offer_->campLevel) txt_Level->color = Colors::kGreen;
}

void UI_OpenBuildingPanel::OnClickBuy() {
  // A click that arrives while the panel is closing must not pay a second time.
  if (IsClosing() || !offer_) return;
  // Reaching the level exactly is enough: level 12 may buy the spa villa, level 11 is refused.
  if (PlayerData::Level() < offer_->campLevel) return UIManager::instance->Refuse(NoticeCode::BuildingLocked);
  if (PlayerData::GoldCone() < price) return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  PlayerData::AddGoldCone(-price);
  PrefsStore::SetInt(offer_->key, 1);
  PlayUISound(&SoundManager::sfx_UI_Common);
  DestroyWithoutSound();
  offer_->open();
  PlayerData::ResetReputation();
  BuildingManager::IsFirstBuild(offer_->id);
}
