/*
 * Follows nature through saving, restarting and regrowing. Saved keys name a cell and hold an
 * object's code; they are set before the camp is entered, because entering restores objects from
 * them. The tests then harvest or wait, and compare the list of living objects with the saved
 * keys.
 */
#include "world/bare_camp_test.h"
#include "world/nature/nature_object.h"

namespace {
using RegrowthTest = BareCampTest;

int CountOf(NatureObjectType type) {
  return static_cast<int>(std::ranges::count_if(World::instance->allNatureObjectList, [type](WorldObject* object) {
    const auto* nature = dynamic_cast<NatureObject*>(object);
    return nature && nature->GetNatureObjectType() == type;
  }));
}

TEST_F(RegrowthTest, ARestartRestoresWhatFitsAndKeepsTheKeysOfTheRest) {
  Play(R"(set wo20,30 8
          set wo30,28 9999
          set wo12,12 6
          set wo28,43 6
          set wo63,36 9)");
  EnterBareCamp();
  Grow(kBush, {40, 40});
  // Takes away the restored tree, which must then be absent after the restart.
  World::instance->NodeAt({20, 30})->GetCollectable()->CollectSuccess();
  game.Step();
  Restart();

  std::vector<int> codes;
  for (const WorldObject* object : World::instance->allNatureObjectList) codes.push_back(object->parseID);
  EXPECT_EQ(codes, (std::vector{9999, kBush}));
  Play("expect wo12,12 == 6");
}

TEST_F(RegrowthTest, RestoredObjectsCountTowardTheCapUntilOneIsHarvested) {
  Play(R"(set wo20,30 9
          set wo20,32 9
          set wo20,34 9
          set rg_berry 2000000000)");
  EnterBareCamp();
  World::instance->InitRegen();
  game.Wait(90);
  EXPECT_EQ(CountOf(NatureObjectType::BerryBush), 3);
  // One rock in 54 seconds, although regrowth was asked to start twice.
  EXPECT_EQ(CountOf(NatureObjectType::Rock), 1);
  Play("expect rg_berry == 2\nexpect rg_rock == 1");

  World::instance->NodeAt({20, 30})->GetCollectable()->CollectSuccess();
  game.Wait(90);
  // The harvest left two bushes, so there was room for one to grow back, and no more than one.
  EXPECT_EQ(CountOf(NatureObjectType::BerryBush), 3);
  Restart();
  EXPECT_EQ(CountOf(NatureObjectType::BerryBush), 3);
}
}  // namespace
