/*
 * Draws a worker's gifts from weighted tables. DrawRestGifts makes three independent draws, so the
 * same material can come up more than once. A material draw picks a row by its percentage and then
 * an amount within that row's limits. The last VIP draw picks a group of item ids instead, and
 * then one id from that group.
 */
#include "characters/rest_gifts.h"

#include <span>

#include "items/item_ids.h"
#include "platform/system/random.h"

namespace {
// In each table the percentages add up to 100.
struct MaterialRow {
  int percent;
  int item;
  int least, most;
};

constexpr MaterialRow kNormalMaterials[] = {
    {30, kGrass, 5, 10}, {30, kLog, 5, 10}, {10, kStone, 3, 5}, {10, kBerry, 2, 3},
    {10, kWater, 2, 3},  {5, kRope, 1, 3},  {5, kPlank, 1, 3},
};

constexpr MaterialRow kVipMaterials[] = {
    {10, kGrass, 10, 20}, {10, kLog, 5, 10}, {10, kStone, 6, 10}, {5, kBerry, 4, 6},
    {5, kWater, 4, 6},    {30, kRope, 4, 6}, {30, kPlank, 4, 6},
};

struct IdRange {
  // Both ends are included, so equal ends mean a single item, and every id between them can be
  // given away.
  int first, last;
};

struct GiftRow {
  int percent;
  std::span<const IdRange> ids;
};

constexpr IdRange kMeals[] = {
    {kNoodleBowl, kNoodleBowl}, {kBerryJam, kStrawberryJam}, {kGoldenTrout, kGoldenTrout},
    {kSweetPotato, kBerry},     {kApple, kCatnipCandy},      {kBread, kButterToast},
    {kCheese, kCheese},         {kYoghurt, kBerryYoghurt},   {kCheesecake, kBerryCake},
};
constexpr IdRange kTreats[] = {{kRainbowPunch, kGrandLunchbox}, {kCannedTuna, kTreatStick}};
constexpr IdRange kCropSeeds[] = {{kSweetPotatoSeed, kBarleySeed}};
constexpr IdRange kFlowerSeeds[] = {{kFlowerSeed, kMoonflowerSeed}};
constexpr IdRange kTools[] = {{kHammer, kAxe}, {kMattock, kCoffeePot}};
constexpr GiftRow kVipGifts[] = {{60, kMeals}, {3, kTreats}, {33, kCropSeeds}, {2, kFlowerSeeds}, {2, kTools}};

template <class Row, std::size_t Count>
const Row& DrawRow(const Row (&table)[Count]) {
  int draw = Random::Range(0, 100);
  const Row* row = table;
  // A draw of 65 from kNormalMaterials drops to 35, then to 5, and stops at stone, as 5 is below
  // 10. Nothing else ends the loop: percentages adding up to less than 100 would let it run past
  // the table.
  for (; draw >= row->percent; ++row) draw -= row->percent;
  return *row;
}

Item DrawMaterial(bool vip) {
  const MaterialRow& row = vip ? DrawRow(kVipMaterials) : DrawRow(kNormalMaterials);
  // The upper end of Range is excluded, hence the added one: grass comes as 5 to 10.
  return {row.item, Random::Range(row.least, row.most + 1)};
}

Item DrawVipGift() {
  // The ranges are laid out in one list so that each id of the group is equally likely, however
  // long its own range is.
  std::vector<int> ids;
  for (const IdRange& range : DrawRow(kVipGifts).ids) {
    for (int id = range.first; id <= range.last; ++id) ids.push_back(id);
  }
  return {ids[Random::Range(0, static_cast<int>(ids.size()))], 1};
}
}  // namespace

std::vector<Item> DrawRestGifts(bool vip) {
  return {DrawMaterial(vip), DrawMaterial(vip), vip ? DrawVipGift() : DrawMaterial(vip)};
}
