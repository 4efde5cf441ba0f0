/*
 * Loads the jewel list in Init, then builds fresh JewelryInfo values from it on each request.
 */
#include "items/jewelry_manager.h"

#include "core/text_manager.h"
#include "platform/system/assets.h"
#include "platform/text/strings.h"

// `explain` is declared first and so is set first; it must use the parameter, as `needDonation` is
// not yet set.
JewelryInfo::JewelryInfo(int itemId, int donationPerCycle, int reputationPerCycle)
    : explain(FormatText(TextManager::instance().GetUIText("museum/explain", 0), donationPerCycle)),
      id(itemId),
      needDonation(donationPerCycle),
      reputation(reputationPerCycle) {}

void JewelryManager::Init() { m_node = Assets::LoadJson("Data/Jewelry"); }

std::vector<JewelryInfo> JewelryManager::GetJewelryInfo() const {
  std::vector<JewelryInfo> jewels;
  for (const JsonNode& jewel : m_node) {
    jewels.emplace_back(jewel["id"].Int(), jewel["need_donation"].Int(), jewel["reputation"].Int());
  }
  return jewels;
}
