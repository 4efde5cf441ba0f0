// How lodgings, services and rides hold their guests and let them go.
#include <set>

#include "buildings/building_manager.h"
#include "buildings/kinds/b_ice_palace.h"
#include "buildings/kinds/b_library.h"
#include "buildings/kinds/b_ski_resort.h"
#include "buildings/kinds/b_spa.h"
#include "buildings/kinds/b_tent.h"
#include "buildings/kinds/b_viking.h"
#include "buildings/kinds/ski.h"
#include "support/guest_test.h"

namespace {

using enum PlacableObjectID;

// Makes guests by hand and walks them through a service step by step, so that a test decides when
// each one books, is served and leaves.
class SeatsTest : public GuestTest {
 protected:
  // Does what an arriving guest would have done before being served: stands at the door, names the
  // service as its own and takes a slot. Registration must succeed, so a call needs a free slot.
  static Guest* Book(ServiceBuilding& service) {
    Guest* guest = MakeGuest();
    guest->SetPosition(service.GetEnterPosition());
    guest->serviceBuilding = &service;
    EXPECT_TRUE(service.RegisterGuest(guest));
    return guest;
  }

  static Guest* Serve(ServiceBuilding& service) {
    Guest* guest = Book(service);
    service.ActionGuest(guest);
    return guest;
  }

  // Compares x and y only, since the position also carries a depth.
  static void ExpectAt(const Guest* guest, Vec2 point) {
    EXPECT_LT(glm::distance(Vec2(guest->Position()), point), 0.02f);
  }
};

TEST_F(SeatsTest, TentGuestsNeverShareASeatAndSleepBehindTheFlaps) {
  FillCamps();
  EnterQuietCamp();
  auto& tent = Find<B_Tent>(TentSN);
  const auto family = MakeFamily(2);
  Guest* first = family->members[0];
  Guest* second = family->members[1];
  tent.RegisterGuests(family.get());
  EXPECT_FALSE(tent.closeRenderer->IsActive());

  tent.EnterGuest(first);
  tent.EnterGuest(second);
  // The first guest leaves and returns while the second stays seated. The seat given must be the
  // free one at -0.6, not the one at 0.6 that is still taken.
  tent.ExitGuest(first);
  ExpectAt(first, tent.GetEnterPosition());
  tent.EnterGuest(first);
  ExpectAt(first, tent.centerPosition + Vec2(-0.6f, -1.4f));
  ExpectAt(second, tent.centerPosition + Vec2(0.6f, -1.4f));

  // Closing hides the guests inside along with lowering the flaps, and opening has to show them
  // again because they are still registered.
  BuildingManager::instance->CloseAllTent();
  EXPECT_TRUE(tent.closeRenderer->IsActive());
  EXPECT_FALSE(first->IsShowing());
  BuildingManager::instance->OpenAllTentIfGuestRegistered();
  EXPECT_TRUE(first->IsShowing());
}

TEST_F(SeatsTest, EveryServiceLeavesItsGuestUprightAndSeenAtTheDoor) {
  FillCamps();
  EnterCamp();
  for (const char* camp : {"Main", "Cave", "Playground", "SnowMountain"}) {
    TravelTo(camp);
    // With the gate closed no arriving guest competes for the slots that the test is about to
    // fill.
    CloseTheGate();
    for (ServiceKind* service : Scene::FindAll<ServiceKind>()) {
      SCOPED_TRACE(NameOf(service->id));
      std::vector<Guest*> guests;
      while (service->HaveEmptySlot()) guests.push_back(Serve(*service));
      // The guests are let go a moment into their service, so ExitGuest has to undo whatever pose,
      // turn or hiding has begun by then.
      game.Wait(0.3);
      for (Guest* guest : guests) {
        service->ExitGuest(guest);
        ExpectAt(guest, service->GetEnterPosition());
        EXPECT_TRUE(guest->IsShowing());
        // An x axis of (1, 0) means that the guest is left neither turned, mirrored nor scaled.
        EXPECT_EQ(guest->Object().WorldTransform().xAxis, Vec2(1, 0));
      }
      // The guests were let go by hand, so the routines that would have done it are stopped before
      // the service is checked.
      service->StopAllRoutines();
      EXPECT_TRUE(service->IsEmpty());
    }
  }
}

TEST_F(SeatsTest, CapacityFollowsTheLevelAfterALoadAndALevelUp) {
  FillCamps();
  Play("set bd_sp \"1,38,54\"");
  EnterQuietCamp();
  auto& library = Find<B_Library>(Library);
  EXPECT_EQ(library.capacity, 3);
  library.LevelUp();
  EXPECT_EQ(library.capacity, 4);

  auto& spa = Find<B_Spa>(Spa);
  // The spa starts at level 1 and rises once per pass, so levels 1 to 4 give 2, 3, 4 and again 4
  // seats. The house shows from three seats, the statue at four.
  for (const int capacity : {2, 3, 4, 4}) {
    EXPECT_EQ(spa.capacity, capacity);
    EXPECT_EQ(spa.houseObject->IsActive(), capacity >= 3);
    EXPECT_EQ(spa.statueObject->IsActive(), capacity == 4);
    spa.LevelUp();
  }
  TravelTo("SnowMountain");
  EXPECT_EQ(Find<B_IcePalace>(IcePalace).capacity, 4);
}

TEST_F(SeatsTest, TheShipWaitsForWhoeverHasBookedAndIsPaidOnceByTheAverageRate) {
  FillCamps();
  EnterQuietCamp("Playground");
  auto& ship = Find<B_Viking>(Viking);
  Serve(ship)->incomeRate = 1;
  Serve(ship)->incomeRate = 1.5f;
  // This guest holds a slot but has not boarded, and that alone must keep the ship in place for
  // the 31 seconds that follow.
  Guest* late = Book(ship);
  late->incomeRate = 2;
  game.Wait(31);
  EXPECT_FALSE(ship.isWorking);
  ship.ActionGuest(late);
  game.Wait(30);
  EXPECT_TRUE(ship.isWorking);
  // A ship under way offers no slot, although only three guests are aboard and the last part of
  // this test seats four.
  EXPECT_FALSE(ship.HaveEmptySlot());

  game.Wait(22);
  for (int frame = 0; frame < 120 && ship.isWorking; ++frame) {
    // The frame in which the ride ends and pays is not known beforehand, so the roll is set to
    // lose before each step. A win would bring a rarer cone instead of pine cones. The frame limit
    // ends the loop if the ship never stops.
    RigRoll(11, false);
    game.Step();
  }
  EXPECT_TRUE(ship.IsEmpty());
  EXPECT_FALSE(late->serviceWaiting);
  const int before = ConeType::Balance(ConeType::kPine);
  ship.GetMoney();
  // The rates 1, 1.5 and 2 average 1.5, and the whole ride brings 450 once, not 450 for each
  // guest.
  EXPECT_EQ(ConeType::Balance(ConeType::kPine) - before, 450);

  // Four boarded guests start the ride at once, with no waiting time.
  for (int seat = 0; seat < 4; ++seat) Serve(ship);
  EXPECT_TRUE(ship.isWorking);
}

TEST_F(SeatsTest, GuestsWhoArriveTogetherEachGetASkiOfTheirOwn) {
  Play("set bd_sm_skiresort 1");
  EnterQuietCamp("SnowMountain");
  B_SkiResort& resort = *B_SkiResort::uniqueInstance;
  const std::vector<Guest*> skiers{Serve(resort), Serve(resort), Serve(resort)};
  EXPECT_FALSE(Serve(resort)->serviceWaiting) << "at level 1 only three skis are handed out";

  game.Wait(3);
  std::set<const Ski*> skis;
  // A skier hangs below its ski in the scene. The set drops duplicates, so three entries mean
  // three different skis, and the check for null rules out a guest with none.
  for (Guest* skier : skiers) skis.insert(skier->Object().GetInParents<Ski>());
  EXPECT_EQ(skis.size(), 3u);
  EXPECT_FALSE(skis.contains(nullptr));

  game.Wait(5);
  EXPECT_TRUE(resort.IsEmpty());
  for (Guest* skier : skiers) {
    EXPECT_FALSE(skier->serviceWaiting);
    EXPECT_NEAR(skier->Position().y, 22.5f, 0.2f);
  }
}

TEST_F(SeatsTest, ABuildingForSaleTakesNoGuestsAndAStoredLevelIsBroughtIntoRange) {
  // The two values lie beyond either end of the range: -4 must count as not yet bought, and 99 as
  // the top level.
  Play("set bd_sm_spavilla -4\nset bd_sm_skiresort 99");
  EnterQuietCamp("SnowMountain");
  EXPECT_EQ(BuildingManager::instance->GetEmptyAccommodation(), nullptr);
  EXPECT_FALSE(Find(SpaVilla).ShowInterface());
  Play("expect-panel OpenBuilding");

  // The level is already at its top, so a further rise must leave 10 in the store.
  B_SkiResort::uniqueInstance->LevelUp();
  Play("expect bd_sm_skiresort == 10");
}

}  // namespace
