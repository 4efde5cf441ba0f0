// The three currencies by number, for whatever can be paid in any of them.
#pragma once

namespace ConeType {

inline constexpr int kPine = 0;
inline constexpr int kGold = 1;
inline constexpr int kDia = 2;

constexpr int PineOrGold(bool isPineCone) { return isPineCone ? kPine : kGold; }

// The player's cones of that type. A negative amount spends.
int Balance(int type);
void Add(int type, int amount);

}  // namespace ConeType
