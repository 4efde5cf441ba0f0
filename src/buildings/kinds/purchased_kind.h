// A building that stands in its camp from the start, boarded up until the player buys it. It is in no registry: its
// level has a preference key of its own, and is 0 while it is for sale.
#pragma once

#include <string_view>

#include "buildings/kinds/paying_kind.h"
#include "core/stored_value.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"

// Opens the panel that sells it.
void OfferForSale(std::string_view levelKey, int goldCones);

template <class Base>
class PurchasedKind : public PayingKind<Base> {
 public:
  PurchasedKind(std::string_view levelKey, int goldCones) : levelKey_(levelKey), goldCones_(goldCones) {}

  bool ShowInterface() override {
    if (this->level > 0) return PayingKind<Base>::ShowInterface();
    OfferForSale(levelKey_, goldCones_);
    return false;
  }

  void LevelUp() override {
    const bool rises = this->level < Base::buildingLevelMax;
    PrefsStore::SetInt(levelKey_, this->level + (rises ? 1 : 0));
    SetValueWithLevel();
    if (rises) this->OnLevelUp();
  }

  // Takes its level from the save, and looks the part.
  virtual void SetValueWithLevel() {
    this->level = ReadIntInRange(levelKey_, 0, 0, Base::buildingLevelMax);
    closedLook->SetActive(this->level == 0);
    smokeEffect->SetActive(this->level > 0);
  }

  // The boards and the sale sign.
  Ref<SceneObject> closedLook;
  Ref<SceneObject> smokeEffect;

 protected:
  bool IsOnFixedSite() const override { return true; }

 private:
  std::string_view levelKey_;
  int goldCones_;
};
