/*
 * Keeps guests in slots and their pay in a store until the player taps the bubble. A guest gets a
 * slot from RegisterGuest and gives it up in ExitGuest; a null entry in serviceGuest is a free
 * slot. Both EarnMoney overloads fill stored_ and raise the bubble, whose tap pays out through
 * GetMoney or GetMoneyVer2 and sets the count of payments back to zero.
 */
#include "buildings/service_building.h"

#include "buildings/takings.h"
#include "characters/guest.h"
#include "core/resource_loader.h"
#include "platform/widgets/image.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_manager.h"

int ServiceBuilding::GetGuestServiceIndex(const Guest* guest) const {
  // Only slots below the capacity are searched: with a capacity of 2 and four entries, slots 2 and
  // 3 are not handed out. A null guest finds the first free slot.
  const int slots = std::min(capacity, static_cast<int>(serviceGuest.size()));
  for (int slot = 0; slot < slots; ++slot) {
    if (serviceGuest[slot].Get() == guest) return slot;
  }
  return -1;
}

bool ServiceBuilding::HaveEmptySlot() const { return isBuildEnd && !tryDemolish && GetGuestServiceIndex(nullptr) >= 0; }

bool ServiceBuilding::IsEmpty() const {
  return isBuildEnd && std::none_of(serviceGuest.begin(), serviceGuest.end(), [](const Guest* guest) { return guest; });
}

bool ServiceBuilding::RegisterGuest(Guest* guest) {
  const int slot = GetGuestServiceIndex(nullptr);
  if (slot >= 0) serviceGuest[slot] = guest;
  return slot >= 0;
}

void ServiceBuilding::ExitGuest(Guest* guest) {
  if (const int slot = GetGuestServiceIndex(guest); slot >= 0) serviceGuest[slot] = nullptr;
  guest->SetPosition(GetEnterPosition());
}

void ServiceBuilding::EarnMoney(int amount, bool isPineCone) {
  // With maxEarnCount at 5, a sixth payment before a tap is not added to the store.
  if (earnCount < maxEarnCount) {
    int& held = stored_[ConeType::PineOrGold(isPineCone)];
    held = SaturatingAdd(held, amount);
    earnCount += 1;
  } else if (refMoneyBubble) {
    return;
  }
  ShowMoneyBubble(ConeType::PineOrGold(stored_[ConeType::kGold] == 0), Bind(this, &ServiceBuilding::GetMoney));
}

void ServiceBuilding::EarnMoney(int amount, int type) {
  if (coneType != ConeType::kPine && refMoneyBubble) return;
  coneType = type;
  // The comparison gives a bool, so this calls the other overload and not itself.
  if (type != ConeType::kDia) return EarnMoney(amount, type == ConeType::kPine);
  stored_[type] = amount;
  earnCount += 1;
  ShowMoneyBubble(type, Bind(this, &ServiceBuilding::GetMoneyVer2));
}

void ServiceBuilding::ShowMoneyBubble(int type, ActionCallback onTap) {
  if (!refMoneyBubble) {
    refMoneyBubble = ResourceLoader::instance->GetEventBubble(Object().Position() + Vec3(0, bubblePosY, 0), &Object());
  }
  refMoneyBubble->Init(std::move(onTap), ResourceLoader::instance->LoadConeSprite(type));
}

void ServiceBuilding::GetMoney() {
  const Vec3 from = (refMoneyBubble ? refMoneyBubble->iconRenderer->Object() : Object()).Position();
  for (const int type : {ConeType::kPine, ConeType::kGold}) {
    // The store is emptied as it is paid out, and the gold sum floats one cell higher so that the
    // two texts do not overlap.
    if (stored_[type] > 0) CollectTakings(std::exchange(stored_[type], 0), type, from, type == ConeType::kGold ? 1 : 0);
  }
  earnCount = 0;
}

void ServiceBuilding::GetMoneyVer2() {
  CollectTakings(std::exchange(stored_[coneType], 0), coneType, Object().Position() + Vec3(0, 1, 0));
  earnCount = 0;
}

void ServiceBuilding::Reinstall() {
  if (!IsEmpty()) return BookReinstall();
  BuildingObject::Reinstall();
}

void ServiceBuilding::TryDemolish() {
  if (!IsEmpty()) return UIManager::instance->Refuse(NoticeCode::BuildingInUse);
  // From here until CancelDemolish, HaveEmptySlot reports no room for new guests.
  tryDemolish = true;
  AskToDemolish(Bind(this, &ServiceBuilding::CancelDemolish));
}

void ServiceBuilding::ShowEventBubble(bool isShow) {
  if (refMoneyBubble) refMoneyBubble->Object().SetActive(isShow);
}
