/*
 * Runs two kinds of sale through one list of cells. Fixed goods take their quantity from the
 * slider, while event offers are read from the save with their own amount and can sell out. Every
 * change of tab, row or slider ends in ShowSelection, and the purchase uses the same Selection, so
 * the price charged is the price shown. A countdown restocks the event offers when it runs out,
 * and a video does so early.
 */
#include "panels/ui_shop_panel.h"

#include "ads/ad_system.h"
#include "buildings/kinds/b_center.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "panels/stored_countdown.h"
#include "panels/ui_shop_element.h"
#include "platform/routines/waits.h"
#include "platform/text/strings.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/text_emitter.h"
#include "ui/ui_manager.h"

namespace {

constexpr StoredCountdown kRestockClock("shop_quit_");
}

void UI_ShopPanel::OnCreate() {
  UI_SaveMemoryPanel::OnCreate();
  // The cap keeps a stored clock from exceeding one full period: 20000 seconds left would become
  // 10800.
  remainSeconds = std::min(kRestockClock.Remaining(), adCoolTime);
  if (remainSeconds > 0) {
    timer_.Restart(*this, TimerRoutine());
  } else {
    LoadNewItems();
  }
  // Comes after any restocking, so that an event tab opened first reads the new offers.
  OnClickTab(firstTab);
}

void UI_ShopPanel::DestroySelf() {
  // remainSeconds counts down in memory, so the clock has to be stored before the panel goes.
  kRestockClock.Save(remainSeconds);
  UI_SaveMemoryPanel::DestroySelf();
}

// Reached from an expired clock, the end of the countdown and a finished video. The full period is
// saved at once, along with the new offers, and does not wait for the panel to close.
void UI_ShopPanel::LoadNewItems() {
  remainSeconds = adCoolTime;
  kRestockClock.Save(remainSeconds);
  EventOffers::Restock();
  if (OnEventTab()) SetElementsEventTap();
  timer_.Restart(*this, TimerRoutine());
}

Routine UI_ShopPanel::TimerRoutine() {
  // The label is written before each wait, so the full time is visible immediately. At 3725
  // seconds the hour part is 1 and the remaining 125 seconds go to MinutesAndSeconds.
  for (; remainSeconds > 0; --remainSeconds) {
    txt_RemainTime->text = fmt::format("{}:{}", remainSeconds / 3600, MinutesAndSeconds(remainSeconds % 3600));
    co_await Seconds(1);
  }
  LoadNewItems();
}

void UI_ShopPanel::OnClickReset() { AdSystem::ShowAd(Bind(this, &UI_ShopPanel::AdCallback)); }

void UI_ShopPanel::OnClickTab(int tabIndex) {
  if (!tabs.SelectUnlessInTutorial(tabIndex)) return;
  // Must precede LoadElements, which ends by reading the selected row: the old row may lie past
  // the end of the new tab's offers.
  currentSelected = 0;
  LoadElements();
  list->ScrollToTop();
}

void UI_ShopPanel::LoadElements() {
  timeObject->SetActive(OnEventTab());
  sliderObject->SetActive(!OnEventTab());
  if (OnEventTab()) return SetElementsEventTap();
  // The camp tab sells the goods of the world the player is in; the main tab has the same goods
  // everywhere.
  ShowOffers(FixedGoods(tabs.Current() == kCampGoodsTab ? World::instance->worldType : World::WorldType::Main));
}

void UI_ShopPanel::SetElementsEventTap() {
  std::vector<ShopOffer> offers;
  offers.reserve(EventOffers::kCount);
  for (int slot = 0; slot < EventOffers::kCount; ++slot) offers.push_back(EventOffers::Read(slot));
  ShowOffers(offers);
}

void UI_ShopPanel::ShowOffers(std::span<const ShopOffer> offers) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    elements[i]->Object().SetActive(i < offers.size());
    // Hidden cells are not refilled and keep their last offer.
    if (i < offers.size()) elements[i]->SetItem(offers[i], OnEventTab());
  }
  ShowSelection();
}

void UI_ShopPanel::OnClickItem(int index) {
  // Stores the new row and compares the old one with it, so a second click on the same row does
  // not reset the quantity.
  if (std::exchange(currentSelected, index) == index) return;
  PlayUISound(&SoundManager::sfx_UI_Item);
  slider->Reset(1, slider->Max());
  ShowSelection();
}

void UI_ShopPanel::OnSliderChange() {
  PlayUISound(&SoundManager::sfx_UI_Finger);
  ShowSelection();
}

// An event offer is sold as it stands. For fixed goods the price is per piece: 30 cones at slider
// value 4 gives a count of 4 and a price of 120.
ShopOffer UI_ShopPanel::Selection() const {
  ShopOffer offer = elements[currentSelected]->Offer();
  if (OnEventTab()) return offer;
  const int purchaseAmount = Truncate(slider->Value());
  offer.item.SetCount(purchaseAmount);
  offer.price *= purchaseAmount;
  return offer;
}

void UI_ShopPanel::ShowSelection() const {
  for (int i = 0; i < std::ssize(elements); ++i) elements[i]->SetHighlight(i == currentSelected);
  const ShopOffer offer = Selection();
  const std::string label = TextManager::instance().GetUIText(OnEventTab() ? "buymap/button" : "shop/button", 0);
  txt_Purchase->text = FormatText(label, offer.item.Count());
  img_ConeIcon->sprite = ResourceLoader::instance->LoadConeSprite(offer.coneType);
  txt_Price->text = UI_ShopElement::PriceText(offer.price);
}

void UI_ShopPanel::OnClickPurchase() {
  // A copy, so the redraw after the purchase cannot change what is charged and handed out.
  const ShopOffer offer = Selection();
  if (offer.soldOut) return PlayUISound(&SoundManager::sfx_Warning);
  if (ConeType::Balance(offer.coneType) < offer.price) return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  ConeType::Add(offer.coneType, -offer.price);
  PlayerData::AddItem(offer.item);
  PlayUISound(&SoundManager::sfx_UI_Common);

  const Vec3 centre = B_Center::uniqueInstance->Object().Position();
  if (OnEventTab()) {
    TextEmitter::instance->EmitItemTextOnOverlay(centre, offer.item);
    EventOffers::MarkSoldOut(currentSelected);
    // Reads the offers again to show the sold-out mark; the panel stays open for the other offers,
    // while a purchase of fixed goods closes it.
    SetElementsEventTap();
  } else {
    TextEmitter::instance->EmitItemText(centre, offer.item);
    DestroyWithoutSound();
  }
}
