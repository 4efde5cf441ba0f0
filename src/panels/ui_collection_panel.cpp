/*
 * Fills three pages of cells, shows one at a time, and pays a bonus as the number of item kinds
 * grows. The item cells add to the panel's count while they are being filled, and RefreshBonus
 * compares that count with a target derived from the stored number of claims. Clicks on guest
 * cells come back here, where the guest's collection state decides the hint shown in a bubble.
 */
#include "panels/ui_collection_panel.h"

#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "core/text_manager.h"
#include "panels/ui_collection_slot.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "ui/ui_explain_bubble.h"

namespace {

constexpr int kKindsPerBonus = 5;
// The rows of "collection/text".
enum CollectionText { kNeedsReputation, kBonusCaption };

int ClaimsMade() { return ReadCount(PrefKeys::kItemCollectionBonus); }

// Empty for a guest about whom there is nothing to say yet.
std::string HintAbout(int look) {
  // An owned guest gives its type, and an unlocked one a random line that depends on whether it
  // can visit now. A locked guest gives a hint only if it is special, namely the reputation it
  // needs.
  const TextManager& texts = TextManager::instance();
  const bool special = PlayerData::IsSpecialGuestID(look);
  switch (PlayerData::GetCurrentCollectState(look)) {
    case CollectType::Own:
      return special ? texts.GetSpecialCatType(look) : texts.GetCatType(look);
    case CollectType::Unlock:
      return PlayerData::Visitable(look)
                 ? texts.GetGuestSoonText(Random::Range(0, texts.GuestSoonTextLength()))
                 : texts.GetGuestConditionText(Random::Range(0, texts.GuestConditionTextLength()));
    case CollectType::Lock:
      break;
  }
  if (!special) return {};
  return FormatText(texts.GetUIText("collection/text", kNeedsReputation),
                    NumericDB::needSpecialReputation[PlayerData::IndexToSpecialGuestID(look)]);
}

}  // namespace

// The items must be filled before the tab is chosen, because choosing a tab refreshes the bonus
// from the count that filling produces.
void UI_CollectionPanel::OnBegin() {
  FillGuests(kGuestsTab, 0);
  FillGuests(kSpecialGuestsTab, PlayerData::kFirstSpecialLook);
  FillItems();
  OnClickCollectionTab(kGuestsTab);
}

void UI_CollectionPanel::DestroySelf() {
  UI_ExplainBubble::instance->Hide();
  UI_SaveMemoryPanel::DestroySelf();
}

// Cells take consecutive looks, so the order of the page's elements decides which guest each one
// shows.
void UI_CollectionPanel::FillGuests(Tab tab, int firstLook) {
  int look = firstLook;
  for (const Ref<UI_CollectionSlot>& cell : collectionCategory[tab]->elements) {
    cell->Init(PlayerData::GetCurrentCollectState(look), look, *this);
    ++look;
  }
}

void UI_CollectionPanel::FillItems() {
  const auto& cells = collectionCategory[kItemsTab]->elements;
  for (int id = 0; id < std::ssize(cells); ++id) {
    // Each owned item raises itemCollectionCount, so a second fill would count the same kinds
    // again.
    if (cells[id]->Object().IsActive()) cells[id]->Init(id, PrefsStore::GetInt(PrefKeys::kItemSeen(id)), *this);
  }
}

void UI_CollectionPanel::OnClickCollectionTab(int tabIndex) {
  if (!tabs.Select(tabIndex)) return;
  scrollRect->ShowOnly(collectionCategory[tabIndex]->Object());
  UI_ExplainBubble::instance->Hide();
  itemCollectionBonusObj->SetActive(tabIndex == kItemsTab);
  guestAdvice->SetActive(tabIndex != kItemsTab);
  RefreshBonus();
}

void UI_CollectionPanel::OnClickCollection(int index) {
  std::string hint = HintAbout(index);
  if (hint.empty()) return UI_ExplainBubble::instance->Hide();
  // Looks of special guests start at kFirstSpecialLook while their cells start at 0, so the look
  // is converted before it indexes the page. The page is that of the current tab, which must be
  // the one the clicked guest is on.
  const int cell = PlayerData::IsSpecialGuestID(index) ? PlayerData::IndexToSpecialGuestID(index) : index;
  tooltip_.Show(collectionCategory[tabs.Current()]->elements[cell]->Object(), std::move(hint));
}

void UI_CollectionPanel::RefreshBonus() const {
  // Claims raise the target and leave the count alone: after two claims the next bonus needs (2 +
  // 1) * 5 = 15 kinds.
  const int target = SaturatingMul(SaturatingAdd(ClaimsMade(), 1), kKindsPerBonus);
  txt_ItemCollectionBonus->text = TextManager::instance().GetUIText("collection/text", kBonusCaption);
  txt_guage->text = fmt::format("{}/{}", itemCollectionCount, target);
  img_gauge->fillAmount = Clamp01(static_cast<float>(itemCollectionCount) / static_cast<float>(target));
  btn_ItemCollectionBonus->interactable = itemCollectionCount >= target;
}

void UI_CollectionPanel::OnClickGetItemCollectionBonus() {
  PlayerData::AddGoldCone(kBonusGoldCones);
  PrefsStore::SetInt(PrefKeys::kItemCollectionBonus, ClaimsMade() + 1);
  // The refresh moves the target on and sets the button again: with 12 kinds and one earlier
  // claim, the target goes from 10 to 15 and the button turns off.
  RefreshBonus();
}
