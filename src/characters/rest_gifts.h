// What a worker brings back from a rest.
#pragma once

#include <vector>

#include "items/item.h"

// Three items. The last of a VIP rest is a single special gift.
std::vector<Item> DrawRestGifts(bool vip);
