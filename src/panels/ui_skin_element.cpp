/*
 * Shows one skin with its price and copy counts, and keeps the values that the skin panel reads
 * back when the player wears or buys it.
 */
#include "panels/ui_skin_element.h"

#include "characters/character_renderer.h"
#include "core/cone_type.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "panels/cell_highlight.h"
#include "platform/text/numbers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_SkinElement::OnCreate() { img = Object().Get<Image>(); }

void UI_SkinElement::SetSkin(int id, bool inPineCones, int copyPrice, int copyReputation) {
  lookID = id;
  isPineCone = inPineCones;
  price = copyPrice;
  reputation = copyReputation;
  txt_Name->text = TextManager::instance().GetSpecialCatType(id);
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(ConeType::PineOrGold(isPineCone));
  txt_price->text = GroupThousands(price);
  txt_reputation->text = "+" + std::to_string(reputation);
  UpdateSkinCount();
  skin = ResourceLoader::instance->LoadCharacterRenderer(id, stage);
}

// Has to run again whenever copies are bought, put on or taken off, as the cell does not follow
// the save. With 3 owned and 1 worn it shows 2 free; the floor of 0 prevents a negative count.
void UI_SkinElement::UpdateSkinCount() {
  const int owned = PlayerData::SkinHave(lookID);
  txt_use->text = std::to_string(std::max(owned - PlayerData::SkinUse(lookID), 0));
  txt_have->text = std::to_string(owned);
}

void UI_SkinElement::SetHighlight(bool highlighted) { HighlightCell(*img, highlighted); }

// Call this after SetSkin, which writes the real name and loads the look that is turned into a
// silhouette here.
void UI_SkinElement::Lock() {
  isLock = true;
  txt_Name->text = "???";
  offer->SetActive(false);
  padlock->SetActive(true);
  skin->SetSilhouette();
}
