// Gets rest tickets, for a video or for gold cones, and sends the selected worker to rest on one. It lives until a
// rest starts or it is closed.
#pragma once

#include "ui/ui_save_memory_panel.h"

class Button;
class Text;

class UI_RestPanel final : public UI_SaveMemoryPanel {
 public:
  static constexpr int kVipTicketPrice = 30;

  void OnBegin() override { UpdateTicketIcon(); }

  void OnClickShowAd();
  void OnClickBuyVIPTicket();
  void OnClickRestNormal() { Rest(false); }
  void OnClickRestVIP() { Rest(true); }

  Ref<Button> normalRest, vipRest;
  Ref<Button> normalTicketBuy, vipTicketBuy;
  Ref<Text> txt_NormalTickets, txt_VipTickets;

 private:
  void AddNormalTicket();
  void UpdateTicketIcon() const;
  void Rest(bool vip);
};
