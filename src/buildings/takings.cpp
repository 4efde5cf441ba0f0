/*
 * Pays a building's takings into the player's cones and shows them.
 */
#include "buildings/takings.h"

#include "core/cone_type.h"
#include "core/player_data.h"
#include "ui/text_emitter.h"

void CollectTakings(int amount, int coneType, Vec3 from, float textAbove) {
  // Doubled before both the payment and the text, so the two agree: 30 boosted pine cones pay and
  // show 60.
  if (coneType == ConeType::kPine && PlayerData::PineConeBoostCoupon() > 0) amount = SaturatingMul(amount, 2);
  ConeType::Add(coneType, amount);
  TextEmitter::instance->EmitMoneyEffect(from, coneType);
  TextEmitter::instance->EmitMoneyText(from + Vec3(0, textAbove, 0), amount, coneType);
}
