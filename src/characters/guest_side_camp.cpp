// A guest's visit to a side camp: a rest if it has a lodging, two rounds of the camp, and out.
#include "buildings/kinds/b_spa_villa.h"
#include "characters/guest.h"
#include "core/time_manager.h"
#include "platform/system/random.h"
#include "world/world.h"

Routine Guest::MiniCampAiRoutine() {
  constexpr int kCycles = 2;
  if (home) co_await FirstRestRoutine();
  co_await TripRoutine();

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    co_await WaitForWorldTime(Random::Range(0.0f, 4.0f));
    // One draw shapes the whole cycle. At 0.3 the service opens the first half and both halves end
    // in sitting; at 0.65 it opens the second half, still with sitting; at 0.8 it opens the second
    // half and further trips replace the sitting.
    const float mood = Random::Value();
    // Each cycle has two halves, and one of them begins with a service.
    const int serviceHalf = mood < 0.6f ? 0 : 1;
    for (int half = 0; half < 2; ++half) {
      if (half == serviceHalf) co_await ServiceRoutine();
      co_await TripRoutine();
      co_await (mood < kSitChance ? SitRoutine() : TripRoutine());
    }
  }

  if (home) home->DeregisterGuestsWithoutClean(this);
  // The exit stops the routine that runs, which is this one, so nothing may follow it and the
  // lodging has to be given up before.
  ExitCamp(0);
}

Routine Guest::FirstRestRoutine() {
  const bool bathes = home->BuildingType() == BuildingObjectType::SpaVilla;
  co_await GoHomeRoutine();
  if (bathes) {
    co_await MoveTo(B_SpaVilla::kPoolSide, MoveType::Walk);
    co_await RestRoutineInSpaVilla(Random::Range(8.0f, 10.0f));
  } else {
    co_await WaitForWorldTime(kDoorPause);
    co_await RestRoutine(Random::Range(3.0f, 5.0f));
  }
}

Routine Guest::RestRoutineInSpaVilla(float seconds) {
  EnterLodging();
  co_await WaitForWorldTime(seconds);
  LeaveSeat();
  // LeaveSeat keeps the place the guest had on its seat, so it is put back at the pool side before
  // it walks home.
  SetPosition(B_SpaVilla::kPoolSide);
  co_await GoHomeRoutine();
  LeaveLodging();
}

Routine Guest::TripRoutine() {
  // The starting point is taken once, so all ten tries refer to the same place. Half of them fall
  // within 9 units of it, the rest anywhere at least 5 from the edge.
  return StrollRoutine(10, [here = Vec2(Position())] {
    constexpr int kReach = 9;
    constexpr int kMargin = 5;
    if (Random::Value() < 0.5f)
      return here + Vec2{Random::Range(-kReach, kReach + 1), Random::Range(-kReach, kReach + 1)};
    return Vec2{Random::Range(kMargin, World::gridSize - kMargin), Random::Range(kMargin, World::gridSize - kMargin)};
  });
}
