/*
 * Lets guests in, keeps them in guestList and familyList, and sees them out again. TryEnterGuest
 * decides whether there is room; Welcome then builds the family, lists it and registers it with
 * its lodging. A family sent off by ExitFamilyWithDelay leaves its lodging in homeList, and the
 * lodgings are released together when the last member of the last family is out. Side camps count
 * heads in totalGuestCount instead, and the reinstall follows when OnExitMiniCamp brings that to
 * zero.
 */
#include "characters/guest_manager.h"

#include "buildings/accommodation_building.h"
#include "buildings/building_manager.h"
#include "characters/family.h"
#include "characters/guest.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/reinstall_manager.h"
#include "core/resource_loader.h"
#include "platform/routines/waits.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "world/world.h"

void GuestManager::OnCreate() {
  instance = this;
  // A stored 3 becomes 10 and a stored 80 becomes 50.
  maxGuestCount = std::clamp(PrefsStore::GetInt(PrefKeys::kTripGuests), 10, 50);
}

void GuestManager::TryEnterGuest() {
  const World::WorldType camp = World::instance->worldType;
  if (camp == World::WorldType::Main) {
    if (AccommodationBuilding* home = BuildingManager::instance->GetEmptyAccommodation()) {
      Log::Info("Empty House Exist");
      Welcome(home);
    }
    return;
  }

  if (ReinstallManager::instance->IsBooking()) return;
  AccommodationBuilding* home =
      camp == World::WorldType::Playground ? nullptr : BuildingManager::instance->GetEmptyAccommodation();
  // The cap holds back single guests only. With a cap of 10 and 9 guests present, a family of four
  // still moves in and makes 13; single guests then wait until the count is below 10 again.
  if (!home && totalGuestCount >= maxGuestCount) return;
  totalGuestCount += home ? home->Capacity() : 1;
  ForgetDeparted();
  Welcome(home);
}

void GuestManager::Welcome(AccommodationBuilding* home) {
  const int look = PlayerData::GetNewGuestID();
  const std::shared_ptr<Family> family = MakeFamily(home ? home->Capacity() : 1, look);
  PlayerData::OnGuestVisit(look);
  guestList.insert(guestList.end(), family->members.begin(), family->members.end());
  if (home) home->RegisterGuests(family.get());
  family->Init();
  familyList.push_back(family);
}

// Side-camp guests leave by themselves, and a visit can last for hours.
void GuestManager::ForgetDeparted() {
  const auto isGone = [](const Ref<Guest>& guest) { return !guest; };
  std::erase_if(guestList, isGone);
  // A family with an empty member list goes too, since all_of is true for it.
  std::erase_if(familyList, [&isGone](const auto& family) { return std::ranges::all_of(family->members, isGone); });
}

std::shared_ptr<Family> GuestManager::MakeFamily(int amount, int lookId) {
  // New members queue one unit apart behind the entrance, along x in the main camp and along y
  // elsewhere.
  const Vec2 queueStep = World::IsMainCamp() ? Vec2(-1, 0) : Vec2(0, -1);
  auto family = std::make_shared<Family>();
  for (int i = 0; i < amount; ++i) {
    Guest* guest = ResourceLoader::instance->LoadGuestObject();
    family->members.emplace_back(guest);
    guest->SetLookID(lookId);
    guest->SetPosition(Vec2(World::guestEnterPos()) + queueStep * static_cast<float>(i));
  }
  return family;
}

void GuestManager::MorningCall() {
  for (const std::shared_ptr<Family>& family : familyList) family->OnMorning();
}

void GuestManager::EveningCall() {
  for (const Ref<Guest>& guest : guestList) {
    if (guest) guest->OnEvening();
  }
}

void GuestManager::NightCall() {
  for (const Ref<Guest>& guest : guestList) {
    if (guest) guest->OnNight();
  }
}

void GuestManager::ExitFamilyWithDelay(std::shared_ptr<Family> family) {
  // The routine holds its own share of the family, which keeps it alive after familyList has
  // dropped it.
  StartRoutine(ExitFamilyRoutine(std::move(family), Random::Range(0.0f, 5.0f)));
}

Routine GuestManager::ExitFamilyRoutine(std::shared_ptr<Family> family, float delay) {
  co_await Seconds(delay);
  // This must come before the test for an empty list below, or the last family would still find
  // itself there.
  std::erase(familyList, family);
  homeList.push_back(family->home);

  // Members that no longer exist are dropped first, so that back() is a guest who can still carry
  // the exit callback and the loop below meets no null.
  std::erase_if(family->members, [](Ref<Guest> member) { return !member; });
  if (familyList.empty() && !family->members.empty()) {
    family->members.back()->SetExitEvent(Guard(this, [this] {
      AllDeregisterGuests();
      ReinstallManager::instance->Reinstall();
    }));
  }
  float turn = 0;
  for (const Ref<Guest>& member : family->members) {
    std::erase(guestList, member.Get());
    // Delays grow by one for each member: three guests get 0, 1 and 2. The callback sits on the
    // last one, who sets off last.
    member->ExitCamp(turn++);
  }
}

void GuestManager::AllDeregisterGuests() {
  // The list is emptied before the loop starts, so a second call releases nothing twice.
  for (const Ref<AccommodationBuilding>& home : std::exchange(homeList, {})) {
    if (home) home->DeregisterGuests();
  }
}

void GuestManager::OnExitMiniCamp() {
  if (--totalGuestCount <= 0) ReinstallManager::instance->Reinstall();
}
