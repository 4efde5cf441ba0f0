/*
 * Fills the overlay with the text it is given and the level stored in PlayerData, so the level
 * must be raised before Show is called.
 */
#include "ui/ui_camp_level_up.h"

#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/widgets/text.h"

void UI_CampLevelUp::Show(std::string levelUpExplain) {
  // Comes before the empty test, so that a text holding nothing but one line break also gets the
  // fallback.
  if (levelUpExplain.ends_with('\n')) levelUpExplain.pop_back();
  // Some of the last levels unlock nothing.
  if (levelUpExplain.empty()) levelUpExplain = TextManager::instance().GetUIText("camp_level_up/text", 1);
  txt_Explain->text = std::move(levelUpExplain);
  txt_Level->text = std::to_string(PlayerData::Level());
  PopIn();
}
