// The fixture of the building tests: a main camp with nothing growing in it, and the buildings that a test stores.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "core/game_manager.h"
#include "support/game_test.h"

class BuildingsTest : public GameTest {
 protected:
  void SetUp() override { game.Set("wo_first", 0); }

  // Before the camp is entered: Store("tt", {"1,22,37,0,0"}).
  void Store(const std::string& code, const std::vector<std::string>& records, const std::string& family = "bd") {
    game.Set(fmt::format("{}c_{}", family, code), static_cast<int>(records.size()));
    for (int index = 0; const std::string& record : records)
      game.Set(fmt::format("{}_{}{}", family, code, index++), record);
  }
  void StoreDecorations(const std::string& code, const std::vector<std::string>& records) {
    Store(code, records, "bddc");
  }

  void Travel(const std::string& camp) {
    PrefsStore::SetString("bt_name", camp);
    GameManager::instance->ChangeMap(camp);
    game.Step(2);
  }

  static BuildingManager& Registry() { return *BuildingManager::instance; }

  template <class Kind = BuildingObject>
  static Kind& First(BuildingObjectType type) {
    return dynamic_cast<Kind&>(*Registry().All(type).at(0));
  }
};
