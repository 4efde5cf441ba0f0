// What a job has been paid for but not yet handed over, kept in the save as the item id and count joined by a colon
// ("21:3"), so that the next load hands it over when the scene that was making it ends first.
#pragma once

#include <string_view>

class Item;

namespace PendingOutput {

// An empty item (count 0) clears the key.
void Store(std::string_view key, const Item& item);
// Adds what the key holds to the inventory and clears it.
void Grant(std::string_view key);

}  // namespace PendingOutput
