// A berry bush, cut with an axe.
#pragma once

#include "world/nature/nature_object.h"

class N_BerryBush final : public NatureObject {
 public:
  N_BerryBush() : NatureObject({.objectType = NatureObjectType::BerryBush, .footprint = {2, 1}, .tool = kAxe}) {}

 private:
  void DropWhileWorked() override;
  void DropYield() override;
};
