// Gives items, or pine cones by the hundred, to the museum. It lists the inventory as it was on opening, and closes
// after one donation.
#pragma once

#include <array>
#include <vector>

#include "items/donation_manager.h"
#include "ui/ui_item_slot.h"
#include "ui/ui_save_memory_panel.h"

class Button;
class ItemBundle;
class ObjectTemplate;
class Slider;

class UI_DonationPanel final : public UI_SaveMemoryPanel, public IHasInventory {
 public:
  // Pine cones earn only the first.
  enum Reward { kReputation, kPineCones, kGoldCones, kDonationPoints, kRewardCount };
  static constexpr int kPineConesPerUnit = 100;

  void OnBegin() override;
  void DestroySelf() override;

  void OnClickSlot(int slotIndex, std::optional<int> itemId) override;
  void OnClickPineCone();
  void OnSliderValueChanged();
  void OnClickDonation();

  const ObjectTemplate* itemSlotTemplate = nullptr;
  Ref<SceneObject> itemSlotParent;
  // The shape of the grid.
  int columns = 1, visibleRows = 1;
  // The first cell of the grid.
  Ref<UI_ItemSlot> pineConeSlot;
  // By Reward.
  std::array<Ref<SceneObject>, kRewardCount> img_Rewards;
  std::array<Ref<Text>, kRewardCount> txt_RewardCount;
  Ref<Slider> donationSlider;
  Ref<Button> btn_Donation;
  Ref<Text> txt_Donation;

 private:
  void RefreshInventoryUI(const ItemBundle& items);
  // Up to `units` can be given; with none the button is off.
  void Choose(const UI_ItemSlot* cell, DonationInfo info, int units);
  void ShowRewards() const;
  int DonationAmount() const;

  std::vector<Ref<UI_ItemSlot>> itemSlotList;
  // What each listed stack held, up to the most that one donation takes.
  std::vector<int> unitsOnOffer_;
  // For one unit of the choice.
  DonationInfo m_info;
  // None for pine cones.
  std::optional<int> currentItemId;
};
