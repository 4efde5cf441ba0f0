/*
 * Passes a currency number on to the matching PlayerData call; a number other than kDia or kGold
 * counts as pine cones.
 */
#include "core/cone_type.h"

#include "core/player_data.h"

int ConeType::Balance(int type) {
  if (type == kDia) return PlayerData::DiaCone();
  return type == kGold ? PlayerData::GoldCone() : PlayerData::PineCone();
}

void ConeType::Add(int type, int amount) {
  if (type == kDia) return PlayerData::AddDiaCone(amount);
  return type == kGold ? PlayerData::AddGoldCone(amount) : PlayerData::AddPineCone(amount);
}
