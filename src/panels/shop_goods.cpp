/*
 * Serves fixed goods from constant tables and keeps random event offers in the save. An offer is
 * stored as a table entry, an amount and a sold-out flag under keys made from its slot number.
 * Read rebuilds the item, currency and price from these and the numeric tables, so the price
 * itself is never saved. Restock overwrites all slots, and MarkSoldOut sets the flag that later
 * reads report.
 */
#include "panels/shop_goods.h"

#include "core/numeric_db.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace {

constexpr ShopOffer ForPine(int id, int price) { return {{id, 1}, ConeType::kPine, price}; }
constexpr ShopOffer ForGold(int id, int price) { return {{id, 1}, ConeType::kGold, price}; }
constexpr ShopOffer ForDia(int id, int price) { return {{id, 1}, ConeType::kDia, price}; }

constexpr ShopOffer kMainGoods[] = {
    ForPine(kDryNoodles, 200),      ForPine(kMilk, 1000),
    ForGold(kHammer, 200),          ForGold(kAxe, 200),
    ForGold(kMattock, 200),         ForGold(kFishingRod, 100),
    ForGold(kKnife, 100),           ForGold(kBucket, 200),
    ForGold(kMortar, 200),          ForGold(kBarrel, 500),
    ForPine(kCoffeeBeans, 500),     ForGold(kCoffeePot, 500),
    ForPine(kSweetPotatoSeed, 100), ForPine(kTomatoSeed, 100),
    ForPine(kWatermelonSeed, 200),  ForPine(kCarrotSeed, 100),
    ForPine(kStrawberrySeed, 1000), ForPine(kCatnipSeed, 500),
    ForPine(kBarleySeed, 300),      ForPine(kFlowerSeed, 1500),
    ForGold(kFlowerSeed, 150),      ForPine(kMarshmallow, 100),
    ForGold(kCannedTuna, 100),      ForGold(kCannedChicken, 100),
    ForGold(kSalmonJerky, 100),     ForGold(kFishBiscuits, 100),
    ForGold(kShrimpCrisps, 100),    ForGold(kTreatStick, 100),
};
constexpr ShopOffer kCaveGoods[] = {
    ForPine(kWick, 5000), ForPine(kLampGlass, 5000), ForPine(kCotton, 1000),
    ForGold(kSaw, 500),   ForGold(kFurnace, 500),    ForGold(kAnvil, 500),
    ForDia(kNeedle, 10),  ForGold(kLantern, 200),    ForGold(kStewHerbs, 100),
};
constexpr ShopOffer kPlaygroundGoods[] = {ForPine(kString, 1000), ForPine(kRubber, 5000), ForGold(kChisel, 500),
                                          ForDia(kStarSugar, 10)};
constexpr ShopOffer kSnowMountainGoods[] = {ForGold(kFrostberry, 50), ForGold(kChisel, 500),
                                            ForDia(kIceCreamChurn, 10)};
// Indexed by the value of World::WorldType, so the order here has to follow that enum.
constexpr std::span<const ShopOffer> kGoodsByCamp[] = {kMainGoods, kCaveGoods, kPlaygroundGoods, kSnowMountainGoods};

constexpr int kTableSize = std::size(NumericDB::eventShopIndex);
constexpr int kPineConesPerGoldCone = 25;
constexpr int kFreeSlot = 0;
// Slots 0 to 4 are priced in pine cones, 5 to 9 in gold cones.
constexpr int kFirstGoldSlot = 5;
// Read rejects larger amounts, so this must not fall below what DrawAmount can give; otherwise
// Read could reject an offer that it has just drawn.
constexpr int kLargestAmount = 15;
constexpr float kFreeChanceLostPerRank = 0.08f;

std::string EntryKey(int slot) { return fmt::format("shop_event_{}", slot); }
std::string AmountKey(int slot) { return EntryKey(slot) + "_amount"; }
std::string SoldOutKey(int slot) { return EntryKey(slot) + "_isSoldout"; }

// The dearer an item, the less likely it is to be the free one.
int DrawEntry(int slot) {
  while (true) {
    const int entry = Random::Range(0, kTableSize);
    // Rank 1 gives a rejection of 0, rank 6 one of 5 * 0.08 = 0.4, so about four in ten such draws
    // for the free slot are thrown away and repeated. The other slots keep their first draw.
    const float rejection = static_cast<float>(NumericDB::eventShopRank[entry] - 1) * kFreeChanceLostPerRank;
    if (slot != kFreeSlot || Random::Value() > rejection) return entry;
  }
}

// The upper bound is exclusive: 10 to 15 pieces up to rank 3, 5 to 10 up to rank 6, and 1 to 3
// above that.
int DrawAmount(int rank) {
  if (rank <= 3) return Random::Range(10, kLargestAmount + 1);
  return rank <= 6 ? Random::Range(5, 11) : Random::Range(1, 4);
}

void DrawOffer(int slot) {
  const int entry = DrawEntry(slot);
  PrefsStore::SetInt(EntryKey(slot), entry);
  PrefsStore::SetInt(AmountKey(slot), DrawAmount(NumericDB::eventShopRank[entry]));
  // The flag belongs to the slot and not to the item, so without this a new offer would inherit
  // the sold-out state of the old one.
  PrefsStore::SetInt(SoldOutKey(slot), 0);
  PrefsStore::Flush();
}

}  // namespace

std::span<const ShopOffer> FixedGoods(World::WorldType camp) { return kGoodsByCamp[static_cast<int>(camp)]; }

void EventOffers::Restock() {
  for (int slot = 0; slot < kCount; ++slot) DrawOffer(slot);
}

ShopOffer EventOffers::Read(int slot) {
  const int entry = PrefsStore::GetInt(EntryKey(slot));
  const int amount = PrefsStore::GetInt(AmountKey(slot), 1);
  // The entry indexes the numeric tables below, so it has to be checked first.
  if (entry < 0 || entry >= kTableSize || amount < 1 || amount > kLargestAmount) {
    Log::Warning("{} holds no offer, so it is drawn anew", EntryKey(slot));
    DrawOffer(slot);
    // The new draw is stored within the range checked above, so the second reading succeeds.
    return Read(slot);
  }

  // Ranks start at 1 and the price table at 0. If a rank's price is 4, six pieces cost 24 gold
  // cones, or 24 * 25 = 600 pine cones in a pine slot.
  ShopOffer offer{.item = {NumericDB::eventShopIndex[entry], amount},
                  .coneType = ConeType::kGold,
                  .price = amount * NumericDB::eventShopPrice[NumericDB::eventShopRank[entry] - 1],
                  .soldOut = PrefsStore::GetInt(SoldOutKey(slot)) == 1};
  if (slot < kFirstGoldSlot) {
    offer.coneType = ConeType::kPine;
    // The free slot is one of the pine slots, and its price becomes 0 whatever was drawn.
    offer.price *= slot == kFreeSlot ? 0 : kPineConesPerGoldCone;
  }
  return offer;
}

void EventOffers::MarkSoldOut(int slot) { PrefsStore::SetInt(SoldOutKey(slot), 1); }
