// A camp with workers in it, for the tests of the characters.
#pragma once

#include <fmt/core.h>

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "items/item_ids.h"
#include "platform/scene/scene_object.h"
#include "support/game_test.h"

class WorkerTest : public GameTest {
 protected:
  static WorkerManager& Roster() { return *WorkerManager::instance; }
  static Worker& Cat(int slot = 0) { return *Roster().GetWorkerInfo(slot); }
  static int Stock(int itemId) { return PlayerData::ItemList().GetHeldCount(itemId); }
  static void SetStock(int itemId, int count) {
    if (Stock(itemId) > 0) PlayerData::ConsumeItem({itemId, Stock(itemId)});
    if (count > 0) PlayerData::AddItem({itemId, count});
  }

  // They are of a level at which no test earns the next, which would refill their energy.
  void EnterWithWorkers(int count) {
    game.Set("cp_lv", 20);
    game.Set("wk_ct", count);
    for (int slot = 0; slot < count; ++slot) {
      game.Set(fmt::format("wk_{}", slot), fmt::format("{}_{},10,0,10,10,10,10,10,20", slot == 0 ? 0 : 1, slot));
    }
    EnterCamp();
  }

  // Gives the seconds that it took.
  double RunUntil(const std::function<bool()>& condition, int limitSeconds = 60) {
    int frames = 0;
    for (; !condition(); ++frames) {
      if (frames > limitSeconds * 60) throw PlayFailure("the condition never held");
      game.Step();
    }
    return frames / 60.0;
  }
  double RunUntilIdle(int slot = 0) {
    return RunUntil([slot] { return Cat(slot).currentState == WorkerState::Idle; });
  }
  void RunUntilInside(int slot = 0) {
    RunUntil([slot] { return !Cat(slot).isShowing; });
  }
};
