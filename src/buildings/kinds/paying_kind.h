// What the lodgings and the services have in common: the ring menu, a priced level-up and a fee for each guest. A kind
// gives its two tables, LevelUpPrice and Fee.
#pragma once

#include "buildings/kinds/guest_fee.h"
#include "buildings/kinds/level_up_offer.h"
#include "buildings/kinds/level_up_text.h"

template <class Base>
class PayingKind : public Base {
 public:
  bool ShowInterface() override {
    ShowLevelMenu(*this, IsOnFixedSite() ? std::vector<MenuButton>() : MoveAndDemolishButtons(*this));
    return true;
  }
  void HideInterface() override { HideBuildingMenu(); }
  void TryLevelUp() override { OfferLevelUp(*this, LevelUpPrice()); }

  std::string LevelUpExplainText() const override {
    const GuestFee fee = Fee();
    if (fee.percentage == 0) return Base::LevelUpExplainText();
    const LevelUpGain chance = fee.prize == ConeType::kDia ? LevelUpGain::DiaChance : LevelUpGain::GoldChance;
    return Base::LevelUpExplainText() + "\n" + GainText(chance);
  }

  virtual LevelUpOffer LevelUpPrice() const = 0;
  virtual GuestFee Fee() const = 0;

 protected:
  // It can be neither moved nor demolished.
  virtual bool IsOnFixedSite() const { return false; }
  bool IsAtOddLevel() const { return this->level % 2 == 1; }

  void Charge(float incomeRate) {
    const GuestFee fee = Fee();
    if (fee.percentage == 0) {
      this->EarnMoney(fee.PineCones(incomeRate, this->level), true);
    } else if (GuestChanceRoll(fee.percentage, this->level)) {
      this->EarnMoney(1, fee.prize);
    } else {
      this->EarnMoney(fee.PineCones(incomeRate, this->level), ConeType::kPine);
    }
  }
};
