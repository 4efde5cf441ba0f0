// Guests who come, use the camp and go by themselves.
#include <map>
#include <set>

#include "buildings/accommodation_building.h"
#include "buildings/kinds/b_ski_resort.h"
#include "buildings/kinds/ski.h"
#include "buildings/service_building.h"
#include "core/reinstall_manager.h"
#include "support/guest_test.h"

namespace {

using GuestsTest = GuestTest;

// Counts the guests in the scene itself, so it does not depend on the manager's own list or
// counter.
int GuestCount() { return static_cast<int>(Scene::FindAll<Guest>().size()); }

TEST_F(GuestsTest, RarerLooksPayMore) {
  EnterQuietCamp();
  // The rate does not simply rise with the number of the look: 100 pays less than 23.
  for (const auto& [look, rate] : std::map<int, float>{{3, 1}, {4, 1}, {23, 2.9f}, {100, 2.6f}, {115, 4.1f}}) {
    EXPECT_FLOAT_EQ(MakeGuest(look)->GuestIncomeModifier(), rate) << look;
  }
}

TEST_F(GuestsTest, FamiliesSleepAtNightAndLeaveTheirLodgingsDirtyTogether) {
  FillCamps();
  EnterCamp();
  // By now it is night: everyone still in the camp is asleep and hidden, and the services have
  // been left.
  game.Wait(355);
  EXPECT_EQ(GuestCount(), 32);
  for (const Guest* guest : Scene::FindAll<Guest>()) EXPECT_TRUE(guest->isResting && !guest->IsShowing());
  for (const ServiceBuilding* service : Scene::FindAll<ServiceBuilding>()) EXPECT_TRUE(service->IsEmpty());

  const auto lodgings = Scene::FindAll<AccommodationBuilding>();
  for (int second = 0; second < 60; ++second) {
    game.Wait(1);
    const auto dirty = std::ranges::count_if(lodgings, [](const auto& lodging) { return lodging->isDirty; });
    // Sampled every second through the morning. A count between none and all would mean that one
    // lodging turned dirty before the others.
    EXPECT_TRUE(dirty == 0 || dirty == std::ssize(lodgings));
  }
  // The loop would also pass if no lodging ever turned dirty, so the change itself is checked
  // here.
  EXPECT_TRUE(lodgings.front()->isDirty);
  EXPECT_EQ(GuestCount(), 0);
}

TEST_F(GuestsTest, ASideCampCapsSingleGuestsButNotFamiliesAndAdmitsNobodyWhileAMoveIsBooked) {
  EnterQuietCamp("SnowMountain");
  GuestManager& manager = *GuestManager::instance;
  // Twelve attempts admit ten guests, the cap for guests who come alone.
  for (int i = 0; i < 12; ++i) manager.TryEnterGuest();
  EXPECT_EQ(GuestCount(), 10);

  // The villa is opened by this level. One further attempt then brings a family of three past the
  // cap, from 10 to 13.
  Find(PlacableObjectID::SpaVilla).LevelUp();
  manager.TryEnterGuest();
  EXPECT_EQ(GuestCount(), 13);

  ReinstallManager::instance->BookingReinstall();
  for (int second = 0; second < 400 && !TimeManager::instance->IsPause(); ++second) {
    // Tried every second while the move is booked. If any attempt admitted someone, the camp would
    // not empty and the clock would not stop within the limit.
    manager.TryEnterGuest();
    game.Wait(1);
  }
  EXPECT_TRUE(TimeManager::instance->IsPause()) << "the last guest to leave opens the move";
  EXPECT_EQ(GuestCount(), 0);
}

TEST_F(GuestsTest, AGuestTheSkiResortTurnsAwayIsPaidForAndGoesOnAtOnce) {
  Play("set bd_sm_skiresort 1");
  EnterQuietCamp("SnowMountain");
  B_SkiResort& resort = *B_SkiResort::uniqueInstance;
  // At level 1 the resort hands out three skis, and all three are out.
  for (int ski = 0; ski < 3; ++ski) resort.skis[ski]->Reserve();
  GuestManager::instance->TryEnterGuest();
  // Held as a Ref because the guest may leave and be destroyed while the test waits; the reference
  // then turns empty instead of dangling.
  const Ref<Guest> guest = GuestManager::instance->guestList.at(0);

  // Steps frame by frame so that a state lasting only a moment is not missed. The failed assertion
  // leaves the lambda alone, not the whole test.
  const auto waitFor = [this, &guest](auto&& holds) {
    for (int frame = 0; frame < 200 * 60 && guest && !holds(); ++frame) game.Step();
    ASSERT_TRUE(guest && holds());
  };
  waitFor([&] { return guest->serviceBuilding == &resort; });
  // The guest took the resort as its goal and has now given it up, having found no ski. The bubble
  // shows that the visit was paid for all the same.
  waitFor([&] { return !guest->serviceBuilding; });
  Play("expect-count EventBubble == 1");
  const Vec2 door = guest->Position();
  game.Wait(2);
  EXPECT_GT(glm::distance(Vec2(guest->Position()), door), 0.5f) << "the guest still stands at the door";
}

// The parameter is the name of the side camp to run.
class FullSideCampTest : public GuestTest, public testing::WithParamInterface<const char*> {};

TEST_P(FullSideCampTest, RunsTenMinutesWithNoGuestStuck) {
  constexpr int kLongestVisit = 330;
  FillCamps();
  EnterCamp();
  TravelTo(GetParam());

  std::vector<std::pair<Ref<Guest>, int>> arrivals;
  std::set<BuildingObjectType> used;
  // Ten minutes run with the gate open, then it closes and the loop goes on until the last guest
  // has left.
  for (int second = 0; second < 600 || GuestCount() > 0; ++second) {
    if (second == 600) CloseTheGate();
    game.Wait(1);
    for (Guest* guest : GuestManager::instance->guestList) {
      if (!guest) continue;
      auto arrival = std::ranges::find_if(arrivals, [guest](const auto& known) { return known.first == guest; });
      // A guest not met before is entered with the current second, so its stay is measured from
      // the first time it was seen.
      if (arrival == arrivals.end()) arrival = arrivals.insert(arrival, {guest, second});
      // This limit also ends the loop: a stuck guest would keep the count above zero for good once
      // the gate is closed.
      ASSERT_LT(second - arrival->second, kLongestVisit)
          << "stuck at " << guest->Position().x << ", " << guest->Position().y;
      // The kinds in use are sampled once a second. Every lodging and service kind in the camp has
      // to turn up here at least once for the checks after the loop.
      if (guest->isResting) used.insert(guest->home->BuildingType());
      if (guest->serviceBuilding) used.insert(guest->serviceBuilding->BuildingType());
    }
  }

  EXPECT_EQ(GuestManager::instance->totalGuestCount, 0);
  for (const AccommodationBuilding* lodging : Scene::FindAll<AccommodationBuilding>()) {
    EXPECT_TRUE(lodging->IsEmpty() && used.contains(lodging->BuildingType())) << NameOf(lodging->id);
  }
  for (const ServiceBuilding* service : Scene::FindAll<ServiceBuilding>()) {
    EXPECT_TRUE(service->IsEmpty() && used.contains(service->BuildingType())) << NameOf(service->id);
  }
}

// The camp's name becomes the suffix of the test's name, so a failure tells which camp it was.
INSTANTIATE_TEST_SUITE_P(Camps, FullSideCampTest, testing::Values("Cave", "Playground", "SnowMountain"),
                         [](const auto& camp) { return std::string(camp.param); });

}  // namespace
