/*
 * Lets the player pick a stack or pine cones, choose an amount with the slider and trade it for
 * rewards. Both kinds of click go through Choose, which stores the reward for one unit and sets
 * the slider's limit. The slider's value then drives the displayed totals and the final payment,
 * so the two agree. An empty currentItemId stands for pine cones throughout.
 */
#include "panels/ui_donation_panel.h"

#include "buildings/kinds/b_museum.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "items/item_bundle.h"
#include "panels/cell_highlight.h"
#include "platform/scene/object_template.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/text_emitter.h"
#include "ui/ui_explain_bubble.h"
#include "ui/ui_manager.h"

namespace {
constexpr int kMostItems = 10;
constexpr int kMostPineConeUnits = 100;
constexpr DonationInfo kPineConeReward{.reputation = 1};
}  // namespace

void UI_DonationPanel::OnBegin() {
  RefreshInventoryUI(PlayerData::ItemList());
  // Nothing is chosen at first: no cell is highlighted and zero units keep the button off.
  Choose(nullptr, {}, 0);
}

void UI_DonationPanel::DestroySelf() {
  UI_ExplainBubble::instance->Hide();
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_DonationPanel::RefreshInventoryUI(const ItemBundle& items) {
  // Empty cells fill the window and the last row. The pine cones have the first place.
  const int stacks = static_cast<int>(items.containItems.size());
  // The extra row leaves room for the pine cones' place. With 5 columns and 12 stacks there are 3
  // rows, or 15 places, of which 14 are made here; 15 stacks need a fourth row.
  const int places = std::max(visibleRows, stacks / columns + 1) * columns;
  for (int i = 0; i < places - 1; ++i) {
    UI_ItemSlot& cell = *itemSlotTemplate->Instantiate(itemSlotParent).Get<UI_ItemSlot>();
    cell.Init(i, this);
    cell.Clear();
    itemSlotList.emplace_back(&cell);
    if (i >= stacks) continue;
    cell.ShowItem(items.containItems[i]);
    // Entries are added in stack order, so a cell's index also finds its units. A stack of 25
    // offers 10, and a count below 1 still offers 1.
    unitsOnOffer_.push_back(Clamp(items.containItems[i].Count(), 1, kMostItems));
  }
}

void UI_DonationPanel::OnClickSlot(int slotIndex, std::optional<int> itemId) {
  PlayUISound(itemId ? &SoundManager::sfx_UI_Item : &SoundManager::sfx_Warning);
  if (!itemId) return;
  currentItemId = itemId;
  Choose(itemSlotList[slotIndex], DonationManager::instance->GetItemDonationInfo(*itemId), unitsOnOffer_[slotIndex]);
}

void UI_DonationPanel::OnClickPineCone() {
  PlayUISound(&SoundManager::sfx_UI_Item);
  currentItemId.reset();
  // Only whole units count: 350 pine cones offer 3 units, and anything from 10000 up offers 100.
  Choose(pineConeSlot, kPineConeReward, std::min(PlayerData::PineCone() / kPineConesPerUnit, kMostPineConeUnits));
}

void UI_DonationPanel::Choose(const UI_ItemSlot* cell, DonationInfo info, int units) {
  for (const Ref<UI_ItemSlot>& each : itemSlotList) HighlightCell(*each->img, each == cell);
  HighlightCell(*pineConeSlot->img, pineConeSlot == cell);
  // Reputation is left out because both kinds of donation earn it.
  for (const Reward reward : {kPineCones, kGoldCones, kDonationPoints}) {
    img_Rewards[reward]->SetActive(pineConeSlot != cell);
  }
  m_info = info;
  btn_Donation->interactable = units > 0;
  // The slider starts at one unit, or at 0 when there is nothing to give.
  donationSlider->Reset(units > 0 ? 1 : 0, static_cast<float>(units));
  ShowRewards();
}

void UI_DonationPanel::OnSliderValueChanged() {
  PlayUISound(&SoundManager::sfx_UI_Finger);
  ShowRewards();
}

// The slider's value is cut to a whole number, and both the display and the payment read it
// through here.
int UI_DonationPanel::DonationAmount() const { return Truncate(donationSlider->Value()); }

void UI_DonationPanel::ShowRewards() const {
  const int units = DonationAmount();
  txt_Donation->text = FormatText(TextManager::instance().GetUIText("donation/button", 0), units);
  const int perUnit[kRewardCount] = {m_info.reputation, m_info.pineCone, m_info.goldCone, m_info.donation};
  for (int reward = 0; reward < kRewardCount; ++reward) {
    txt_RewardCount[reward]->text = std::to_string(perUnit[reward] * units);
  }
}

void UI_DonationPanel::OnClickDonation() {
  const int units = DonationAmount();
  // The list may be out of date: a worker can have taken the items, or borrowed the tool, since it was made.
  if (currentItemId && !PlayerData::HaveItem({*currentItemId, units})) {
    return UIManager::instance->Refuse(NoticeCode::MaterialsMissing);
  }
  // The balance is checked again at the moment of payment: 3 units need 300 pine cones.
  if (!currentItemId && PlayerData::PineCone() < units * kPineConesPerUnit) {
    return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  }

  // Every check comes before this point, so a refusal neither pays a reward nor takes anything.
  PlayerData::AddReputation(units * m_info.reputation);
  PlayerData::AddGoldCone(units * m_info.goldCone);
  PlayerData::AddPineCone(units * m_info.pineCone);
  PlayerData::AddDonation(units * m_info.donation);
  if (currentItemId) {
    PlayerData::ConsumeItem({*currentItemId, units});
  } else {
    PlayerData::AddPineCone(-units * kPineConesPerUnit);
  }
  TextEmitter::instance->EmitDonationText(B_Museum::uniqueInstance->Object().Position(), m_info, units);
  PlayUISound(&SoundManager::sfx_UI_Common);
  // The click has already had its sound, so the panel closes without another.
  DestroyWithoutSound();
}
