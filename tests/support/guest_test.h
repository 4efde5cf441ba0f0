// The fixture of the tests of guests and the buildings they use: a save with every kind of building in its camp.
#pragma once

#include <algorithm>
#include <string_view>

#include "buildings/building_object.h"
#include "characters/family.h"
#include "characters/guest.h"
#include "characters/guest_manager.h"
#include "core/game_manager.h"
#include "core/time_manager.h"
#include "platform/scene/scene.h"
#include "platform/system/random.h"
#include "support/game_test.h"

class GuestTest : public GameTest {
 protected:
  void FillCamps() { Play("include main_camp_kinds.inc\ninclude side_camp_kinds.inc"); }

  void TravelTo(std::string_view camp) {
    GameManager::instance->ChangeMap(camp);
    game.Wait(1);
  }

  // Stops the clock's calls, so that the only guests are the test's own. World time goes on.
  void CloseTheGate() {
    TimeManager::instance->StopAllRoutines();
    GameManager::instance->StopAllRoutines();
  }

  void EnterQuietCamp(std::string_view camp = "Main") {
    EnterCamp();
    if (camp != "Main") TravelTo(camp);
    CloseTheGate();
  }

  template <class Kind = BuildingObject>
  static Kind& Find(PlacableObjectID id) {
    for (Kind* building : Scene::FindAll<Kind>()) {
      if (building->id == id) return *building;
    }
    throw PlayFailure("the camp has no " + std::string(NameOf(id)));
  }

  // The next random value lies just below or just above that chance.
  static void RigRoll(int percent, bool wins) {
    const float low = 0.01f * (static_cast<float>(percent) - (wins ? 0.9f : -0.1f));
    std::uint64_t seed = 0;
    while (std::abs(RandomStream(seed).Value() - low - 0.004f) > 0.004f) ++seed;
    Random::Seed(seed);
  }

  // Guests who do nothing by themselves.
  static std::shared_ptr<Family> MakeFamily(int size, int look = 0) {
    return GuestManager::instance->MakeFamily(size, look);
  }
  static Guest* MakeGuest(int look = 0) { return MakeFamily(1, look)->members.front(); }
};
