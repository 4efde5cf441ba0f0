// What the item picker hands the chosen item to. The picker closes whatever it answers.
#pragma once

#include <functional>

class Item;

using SelectItemFunction = std::function<bool(const Item&)>;
