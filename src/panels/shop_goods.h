// What the shop sells: the fixed goods of each camp, and the ten event offers, which are kept in the save.
#pragma once

#include <span>

#include "core/cone_type.h"
#include "items/item.h"
#include "world/world.h"

struct ShopOffer {
  Item item;
  int coneType;
  // For the whole of `item`. 0 is free.
  int price;
  bool soldOut = false;
};

std::span<const ShopOffer> FixedGoods(World::WorldType camp);

namespace EventOffers {

inline constexpr int kCount = 10;

void Restock();
// An offer that was stored out of range is drawn anew.
ShopOffer Read(int slot);
void MarkSoldOut(int slot);

}  // namespace EventOffers
