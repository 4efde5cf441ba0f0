// What the camp earned while the player was away. Once they are on the screen they are the player's: they stay in the
// save until they are paid, so that a kill, a trip or a quit before that only puts them off to the next chance. So does
// an absence that waits behind them to be drawn.
#pragma once

#include <optional>
#include <vector>

#include "items/item.h"

struct OfflineEarnings {
  // The most gold cones, and of each item, that one absence earns.
  static constexpr int kMostGoldCones = 10;
  static constexpr int kMostOfAnItem = 5;

  // As a video leaves them; a count at the top of its range stays there.
  OfflineEarnings Doubled() const;

  int pineCone = 0;
  int goldCone = 0;
  std::vector<Item> items;

  bool operator==(const OfflineEarnings&) const = default;
};

namespace OwedEarnings {

// None when nothing is owed, or when what the save holds cannot be read.
std::optional<OfflineEarnings> Read();
void Owe(const OfflineEarnings& earnings);
// In the frame that pays them.
void Settle();

// An absence that has earned earnings which are drawn only later. Absences owed one after another add up.
void OweAbsence(int seconds);
// The seconds owed, which are then no longer owed; 0 when there are none.
int TakeAbsence();

}  // namespace OwedEarnings
