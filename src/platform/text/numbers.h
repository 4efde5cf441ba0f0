// Whole numbers as the player's system writes them: 12480 reads "12,480" in English, "12.480" in German and
// "12 480" (with a no-break space) in French and Russian.
#pragma once

#include <string>
#include <string_view>

// In the locale of the system the game runs on.
std::string GroupThousands(int value);
// A locale is a language with an optional script or region: "de", "pt_PT", "zh_Hant".
std::string GroupThousands(int value, std::string_view locale);
