/*
 * Looks up what a donated item earns: first the entry of its type, then the item's own entry
 * inside that, with zero rewards where nothing fits. Lookups read the data that Init loads.
 */
#include "items/donation_manager.h"

#include "items/item_database.h"
#include "platform/system/assets.h"

namespace {

const JsonNode* FirstWith(const JsonNode& list, std::string_view key, int value) {
  for (const JsonNode& entry : list) {
    if (entry[key].Int() == value) return &entry;
  }
  return nullptr;
}

DonationInfo RewardsOf(const JsonNode* entry) {
  if (!entry) return {};
  const JsonNode& rewards = *entry;
  return {rewards["reputation"].Int(), rewards["gold_cone"].Int(), rewards["pine_cone"].Int(),
          rewards["donation"].Int()};
}

}  // namespace

void DonationManager::Init() { m_node = Assets::LoadJson("Data/Donation"); }

DonationInfo DonationManager::GetItemDonationInfo(int id) const {
  const ItemType type = ItemDatabase::GetItemType(id);
  // The data holds ItemType as a number, Food as 3, so reordering that enum would mismatch the
  // entries.
  const JsonNode* ofType = FirstWith(m_node, "type", static_cast<int>(type));
  if (!ofType) return {};
  const JsonNode* own = FirstWith((*ofType)["data"], "id", id);
  switch (type) {
    case ItemType::Material:
    case ItemType::FoodMat:
    case ItemType::Food:
      return RewardsOf(own ? own : ofType);
    case ItemType::Jewelry:
      // No fallback to the type here: an unlisted jewel earns zeros.
      return RewardsOf(own);
    default:
      return RewardsOf(ofType);
  }
}
