/*
 * Shows one guest or item as hidden, blacked out or in full colour, depending on its state. The
 * two Init forms serve the two sorts of cell, and a click on a guest cell is passed to the panel
 * that filled it.
 */
#include "panels/ui_collection_slot.h"

#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "panels/ui_collection_panel.h"
#include "platform/scene/object_template.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"

void UI_CollectionSlot::Init(CollectType cType, int look, UI_CollectionPanel& panel) {
  // A cell marked as an item is destroyed when filled as a guest, and the other Init does the
  // reverse.
  if (isItem) return Object().Destroy();
  index = look;
  master = &panel;
  Object().name = fmt::format("OnClickCollection/{}", look);
  img_CatHead->sprite = ResourceLoader::instance->LoadWorkerPortrait(look);
  switch (cType) {
    case CollectType::Lock:
      return Lock();
    case CollectType::Unlock:
      return Unlock();
    case CollectType::Own:
      return HighLight();
  }
}

void UI_CollectionSlot::Init(int itemId, int keyValue, UI_CollectionPanel& panel) {
  if (!isItem) return Object().Destroy();
  img_CatHead->sprite = ResourceLoader::instance->LoadItemSprite(itemId);
  // An item without a sprite is hidden here, before the count below, so it never adds to the
  // bonus.
  if (!img_CatHead->sprite) return Object().SetActive(false);
  ShowPicture(keyValue != 0);
  txt_Condition->text = TextManager::instance().GetItemName(itemId);
  if (keyValue != 0) ++panel.itemCollectionCount;
}

void UI_CollectionSlot::Lock() const {
  img_CatHead->Object().SetActive(false);
  if (PlayerData::IsSpecialGuestID(index)) return;
  // Looks count from 0 and levels from 1, so look 4 is labelled with level 5.
  txt_Condition->text = LevelLabel::Of(index + 1);
}

void UI_CollectionSlot::ShowPicture(bool inColour) const {
  img_CatHead->color = inColour ? Colors::kWhite : Colors::kBlack;
  img_Lock->Object().SetActive(false);
}

void UI_CollectionSlot::OnPointerClick(const PointerEvent&) {
  // Only the guest form of Init sets the master, so item cells ignore clicks.
  if (!master) return;
  const bool locked = PlayerData::GetCurrentCollectState(index) == CollectType::Lock;
  PlayUISound(locked ? &SoundManager::sfx_Warning : &SoundManager::sfx_UI_Common);
  master->OnClickCollection(index);
}

void MakeContents::Make() const {
  for (int i = 0; i < count; ++i) {
    category.elements.emplace_back(content.Instantiate(&contentsParent).Get<UI_CollectionSlot>());
  }
}
