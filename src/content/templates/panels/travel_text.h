// The lines of "map/text", which the map and the panels of a trip share. Entries 1, 2, 3 and 5 are the camps' names.
#pragma once

#include <string>

#include "content/templates/kit/words.h"
#include "panels/ui_map_panel.h"

enum class TravelLine { Title = 0, Go = 4, Buy = 6, Partner, ChooseTitle, ChoosePrompt, SetOff, OnTheWay, BuyThis };

inline std::string TravelText(TravelLine line) { return kit::Words("map/text", line); }

inline std::string CampNameText(int camp) { return kit::Words("map/text", UI_MapPanel::GetMapNameRow(camp)); }
