/*
 * Keeps the ticket counts and the four buttons in step with the save, and redraws them after each
 * ticket gained. Spending a ticket is left to the worker manager's rest action.
 */
#include "panels/ui_rest_panel.h"

#include <fmt/core.h>

#include "ads/ad_system.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

namespace {
// Resting and getting a ticket exclude each other: at 0 tickets the buy button works, and from 1
// upwards the rest button does.
void ShowTickets(int tickets, Button& rest, Button& buy, Text& count) {
  rest.interactable = tickets > 0;
  buy.interactable = tickets <= 0;
  count.text = fmt::format("x{}", tickets);
}
}  // namespace

void UI_RestPanel::UpdateTicketIcon() const {
  ShowTickets(PlayerData::GetNormalTicketCount(), *normalRest, *normalTicketBuy, *txt_NormalTickets);
  ShowTickets(PlayerData::GetVIPTicketCount(), *vipRest, *vipTicketBuy, *txt_VipTickets);
}

void UI_RestPanel::OnClickShowAd() { AdSystem::ShowAd(Bind(this, &UI_RestPanel::AddNormalTicket)); }

void UI_RestPanel::AddNormalTicket() {
  PlayerData::AddNormalTicketCount(1);
  UpdateTicketIcon();
}

void UI_RestPanel::OnClickBuyVIPTicket() {
  if (PlayerData::GoldCone() < kVipTicketPrice) return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  PlayerData::AddGoldCone(-kVipTicketPrice);
  PlayerData::AddVIPTicketCount(1);
  PlayUISound(&SoundManager::sfx_UI_Common);
  UpdateTicketIcon();
}

void UI_RestPanel::Rest(bool vip) {
  // A refused rest keeps the panel open and must not reach the lock below.
  if (!WorkerManager::instance->TryRestAction(vip)) return PlayUISound(&SoundManager::sfx_Warning);
  UIManager::instance->LockRest();
  PlayUISound(&SoundManager::sfx_UI_Common);
  DestroyWithoutSound();
}
