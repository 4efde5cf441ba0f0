/*
 * Runs a bath whose slots open up with the level. SetCapacity turns the level into a number of
 * guests and shows the house and the statue to match. Slot 2 lies in the house and the others
 * bathe, so PoseGuest and ExitGuest both ask WaterOf whether there is water to switch.
 */
#include "buildings/kinds/b_spa.h"

#include "buildings/building_manager.h"
#include "characters/guest.h"
#include "core/numeric_db.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animator.h"

namespace {
constexpr int kHouseSlot = 2;
constexpr int kLastExtensionLevel = 3;
}  // namespace

void B_Spa::LetsBuild() { LetsBuildAt(BuildingManager::spaPosition); }

void B_Spa::OnBuildEnd() {
  GrowingService::OnBuildEnd();
  buildingAnimator->Play("None");
}

Vec3 B_Spa::GetEnterPosition() const { return GrowingService::GetEnterPosition() - Vec3(0, 1, 0); }

void B_Spa::SetCapacity() {
  // Levels 1, 2 and 3 give 2, 3 and 4 guests; higher levels stay at 4.
  capacity = std::clamp(level, 1, kLastExtensionLevel) + 1;
  houseObject->SetActive(capacity > kHouseSlot);
  statueObject->SetActive(capacity == capacityMax);
}

SceneObject* B_Spa::WaterOf(int slot) const {
  // Three overlays serve four slots: the house is skipped, so slot 3 uses overlay 2.
  return slot == kHouseSlot ? nullptr : waterOverlay[slot < kHouseSlot ? slot : slot - 1].Get();
}

void B_Spa::PoseGuest(Guest& guest, int slot) {
  if (SceneObject* water = WaterOf(slot)) {
    water->SetActive(true);
    guest.SpaAnimation();
  } else {
    guest.HammockAnimation();
  }
}

void B_Spa::ExitGuest(Guest* guest) {
  // Looked up before the base exit, while the guest still holds its slot.
  if (SceneObject* water = WaterOf(SlotOf(guest))) water->SetActive(false);
  GrowingService::ExitGuest(guest);
}

std::string B_Spa::LevelUpExplainText() const {
  if (level >= kLastExtensionLevel) return GrowingService::LevelUpExplainText();
  return LevelUpText(LevelUpPattern::TwoGains, level + 1, GainText(LevelUpGain::SpaExtension),
                     GainText(LevelUpGain::MoreGuests)) +
         " " + CapacityGainText(capacity);
}

LevelUpOffer B_Spa::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_Spa(level)};
  return level == 1 ? offer.Or(kVarnishedPlank, 50) : offer.Or(kStone, 20);
}

GuestFee B_Spa::Fee() const { return {.perLevel = 30, .base = 50}; }
