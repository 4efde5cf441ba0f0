// The lines of "map/text", which the map and the panels of a trip share. Entries 1, 2, 3 and 5 are the camps' names.
#pragma once

#include <string>

#include "core/text_manager.h"
#include "panels/ui_map_panel.h"

enum class TravelLine { Title = 0, Go = 4, Buy = 6, Partner, ChooseTitle, ChoosePrompt, SetOff, OnTheWay, BuyThis };

inline std::string TravelText(TravelLine line) {
  return TextManager::instance().GetUIText("map/text", static_cast<int>(line));
}

inline std::string CampNameText(int camp) {
  return TextManager::instance().GetUIText("map/text", UI_MapPanel::GetMapNameRow(camp));
}
