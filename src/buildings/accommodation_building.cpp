/*
 * Carries a lodging through its cycle: a family moves in, its exits are counted, the pay is held
 * in a bubble, and the lodging stays dirty until a worker or a coupon cleans it. Pay and dirt are
 * tracked apart, so uncollected money does not keep the next family out.
 */
#include "buildings/accommodation_building.h"

#include "buildings/takings.h"
#include "characters/family.h"
#include "characters/guest.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_manager.h"

bool AccommodationBuilding::IsEmpty() const { return !HasGuests() && !isDirty && !tryDemolish && isBuildEnd; }

void AccommodationBuilding::RegisterGuests(Family* family) {
  // This pointer shares ownership of the family but points at its `members`, so a change made
  // through either is seen by both.
  refGuests = std::shared_ptr<GuestList>(family->shared_from_this(), &family->members);
  family->SetHome(this);
}

void AccommodationBuilding::DeregisterGuests() {
  // This empties the family's own list too. The pointer stays, so the family is kept alive until
  // the next one registers.
  refGuests->clear();
  isDirty = true;
  MakeCleaningBubble();
  StartRoutine(AutoClean());
}

void AccommodationBuilding::DeregisterGuestsWithoutClean(Guest* guest) {
  std::erase_if(*refGuests, [guest](const Ref<Guest>& member) { return member.Get() == guest; });
}

void AccommodationBuilding::EnterGuest(Guest* guest) { guest->HideAnimation(); }

void AccommodationBuilding::ExitGuest(Guest* guest) { guest->ShowAnimation(); }

bool AccommodationBuilding::CountExit() { return ++earnCount >= capacity; }

void AccommodationBuilding::EarnMoney(int amount, bool isPineCone) {
  if (CountExit()) Hold(amount, ConeType::PineOrGold(isPineCone));
}

void AccommodationBuilding::EarnMoney(int amount, int type) {
  const bool holdsRareCone = refMoneyBubble && coneType != ConeType::kPine;
  // CountExit must come first: the exit is then counted even when a rare cone already held keeps
  // this payment out.
  if (CountExit() && !holdsRareCone) Hold(amount, type);
}

// What was held before is replaced, not added to.
void AccommodationBuilding::Hold(int amount, int type) {
  currentStoredMoney = amount;
  // The new type is stored while the old one is compared. A bubble with the right picture stays,
  // and another is replaced.
  const bool sameCone = std::exchange(coneType, type) == type;
  if (refMoneyBubble && sameCone) return;
  if (refMoneyBubble) refMoneyBubble->Object().Destroy();
  refMoneyBubble = ResourceLoader::instance->GetEventBubble(Object().Position() + bubbleOffset, &Object());
  refMoneyBubble->Init(Bind(this, &AccommodationBuilding::GetMoney), ResourceLoader::instance->LoadConeSprite(type));
}

void AccommodationBuilding::GetMoney() {
  earnCount = 0;
  // The store is emptied as it is read, so a second call hands over 0.
  CollectTakings(std::exchange(currentStoredMoney, 0), coneType, Object().Position() + Vec3(0, 1, 0));
}

void AccommodationBuilding::MakeCleaningBubble() {
  cleaningBubble = ResourceLoader::instance->GetEventBubble(Object().Position(), &Object());
  cleaningBubble->Init(Bind(this, &AccommodationBuilding::OnClickCleaning),
                       ResourceLoader::instance->LoadActionIcon(ActionIconType::Cleaning));
  cleaningBubble->SetPriority(1);
}

void AccommodationBuilding::OnClickCleaning() {
  m_isCleaning = WorkerManager::instance->TryCleaning(this);
  // No worker took the job, so a new bubble lets the player ask again.
  if (!m_isCleaning) MakeCleaningBubble();
}

void AccommodationBuilding::CleaningSuccess() {
  m_isCleaning = false;
  isDirty = false;
}

Routine AccommodationBuilding::AutoClean() {
  co_await WaitForWorldTime(1);
  // The loop also ends once a worker has started, so no coupon is spent on a lodging already being
  // cleaned.
  while (isDirty && !m_isCleaning) {
    if (PlayerData::GetCleanCouponCount() > 0) {
      PlayerData::ConsumeCleanCoupon();
      if (cleaningBubble) cleaningBubble->HideAndDestroy();
      CleaningSuccess();
      co_return;
    }
    co_await NextFrame();
  }
}

void AccommodationBuilding::Reinstall() {
  if (HasGuests() || tryDemolish) return BookReinstall();
  BuildingObject::Reinstall();
}

void AccommodationBuilding::TryDemolish() {
  if (!IsEmpty()) return UIManager::instance->Refuse(NoticeCode::BuildingInUse);
  // From here IsEmpty is false, so a second request is refused until CancelDemolish clears the
  // flag.
  tryDemolish = true;
  AskToDemolish(Bind(this, &AccommodationBuilding::CancelDemolish));
}

void AccommodationBuilding::ShowEventBubble(bool isShow) {
  if (refMoneyBubble) refMoneyBubble->Object().SetActive(isShow);
  if (cleaningBubble) cleaningBubble->Object().SetActive(isShow);
}
