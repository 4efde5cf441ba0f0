/*
 * Seats guests in front of the tent and hides them while it is shut. EnterGuest and ExitGuest keep
 * sitters_, and SetClosed keeps closed_. Each of them then calls ShowSitters, which brings the
 * guests and the sleep effect into line with both.
 */
#include "buildings/kinds/b_tent.h"

#include "characters/guest.h"
#include "core/numeric_db.h"
#include "core/time_manager.h"
#include "platform/scene/scene_object.h"

void B_Tent::OnCreate() {
  AccommodationBuilding::OnCreate();
  const bool big = tentClass == TentClass::Big;
  // A size set beforehand is kept.
  if (objectSize == Vec2Int(0, 0)) objectSize = {big ? 4 : 3, 3};
  capacity = big ? 4 : 2;
  costEnergyToCleaning = big ? 2 : 1;
  // One entry for each seat, so seatPos must be filled before this runs.
  sitters_.resize(seatPos.size());
  Close();
}

LevelUpOffer B_Tent::LevelUpPrice() const {
  const int price =
      tentClass == TentClass::Big ? NumericDB::GetCost_TentBig(level) : NumericDB::GetCost_TentSmall(level);
  return LevelUpOffer{price, ConeType::kPine}.Or(kCloth, 50);
}

GuestFee B_Tent::Fee() const { return {.perLevel = 10, .base = 30, .times = tentClass == TentClass::Big ? 2 : 1}; }

void B_Tent::RegisterGuests(Family* family) {
  AccommodationBuilding::RegisterGuests(family);
  if (TimeManager::instance->currentTimeType == TimeType::Night) {
    Close();
  } else {
    Open();
  }
}

void B_Tent::DeregisterGuests() {
  AccommodationBuilding::DeregisterGuests();
  Close();
}

void B_Tent::DeregisterGuestsWithoutClean(Guest* guest) {
  AccommodationBuilding::DeregisterGuestsWithoutClean(guest);
  // Others of the family may still be staying, so it shuts only after the last.
  if (!HasGuests()) Close();
}

void B_Tent::OpenIfGuestRegistered() {
  if (HasGuests()) Open();
}

// The first free seat, not the head count: guests come out in any order, and two must not share a seat.
void B_Tent::EnterGuest(Guest* guest) {
  // Counts the guests without a seat too, so it can exceed the number of sitters.
  ++currentGuestInside;
  const auto free = std::ranges::find(sitters_, nullptr, &Ref<Guest>::Get);
  if (free == sitters_.end()) {
    guest->HideAnimation();
    return;
  }
  *free = guest;
  guest->TakeSeat(*seatPos[free - sitters_.begin()]);
  ShowSitters();
}

void B_Tent::ExitGuest(Guest* guest) {
  --currentGuestInside;
  for (Ref<Guest>& sitter : sitters_) {
    // Cleared before ShowSitters runs, which would otherwise pose or hide the leaving guest again.
    if (sitter == guest) sitter = nullptr;
  }
  guest->LeaveSeat();
  guest->SetPosition(GetEnterPosition());
  // The guest may have been hidden, by the shut tent or for want of a seat.
  guest->ShowAnimation();
  ShowSitters();
  Charge(guest->incomeRate);
}

void B_Tent::SetClosed(bool closed) {
  closed_ = closed;
  closeRenderer->SetActive(closed);
  ShowSitters();
}

void B_Tent::ShowSitters() {
  if (sleepEffect) sleepEffect->SetActive(closed_ && currentGuestInside > 0);
  for (std::size_t seat = 0; seat < sitters_.size(); ++seat) {
    Guest* sitter = sitters_[seat];
    if (!sitter) continue;
    if (closed_) {
      sitter->HideAnimation();
    } else {
      sitter->ShowAnimation();
      sitter->SetDirection(seat % 2 == 0 ? AnimationDirection::Right : AnimationDirection::Left);
      sitter->SeatAnimation();
    }
  }
}
