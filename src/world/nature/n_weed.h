// Weeds. Characters walk through them, and they sway when someone does.
#pragma once

#include "world/nature/nature_object.h"

class N_Weed : public NatureObject {
 public:
  N_Weed() : N_Weed(WeedTraits({2, 2})) {}

  void PassingReaction() override;

 protected:
  explicit N_Weed(const Traits& traits) : NatureObject(traits) { passable = true; }
  static Traits WeedTraits(Vec2Int footprint);

  void DropYield() override;
};

class N_SnowWeed final : public N_Weed {
 public:
  N_SnowWeed() : N_Weed(OfSideCamp(WeedTraits({1, 1}))) {}

 private:
  void DropYield() override;
};
