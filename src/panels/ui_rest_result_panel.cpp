/*
 * Fills the reward cells when a rest ends, and on closing floats each gift's text over the centre
 * building.
 */
#include "panels/ui_rest_result_panel.h"

#include "buildings/kinds/b_center.h"
#include "core/sound_manager.h"
#include "panels/ui_rest_result_element.h"
#include "ui/text_emitter.h"

namespace {
constexpr float kSecondsBetweenGifts = 0.5f;
}

void UI_RestResultPanel::Init(int energy, std::vector<Item> itemList) {
  m_itemList = std::move(itemList);
  restResultElemetList[0]->Init(energy);
  // Cell 0 holds the energy, so gift 0 goes to cell 1. More gifts than cells makes at() throw.
  for (std::size_t i = 0; i < m_itemList.size(); ++i) restResultElemetList.at(i + 1)->Init(m_itemList[i]);
  PlayUISound(&SoundManager::sfx_LevelUp);
}

void UI_RestResultPanel::DestroySelf() {
  float delay = 0;
  // The list is emptied as it is taken, so a repeated call emits nothing. Three gifts start at 0,
  // 0.5 and 1 second.
  for (const Item& gift : std::exchange(m_itemList, {})) {
    TextEmitter::instance->EmitItemText(B_Center::uniqueInstance->Object().Position(), gift, false, delay);
    delay += kSecondsBetweenGifts;
  }
  UI_SaveMemoryPanel::DestroySelf();
}
