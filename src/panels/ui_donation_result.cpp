/*
 * Fills the overlay with a jewel's name, reputation and picture, then pops it in.
 */
#include "panels/ui_donation_result.h"

#include "core/text_manager.h"
#include "items/item.h"
#include "items/jewelry_manager.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_DonationResult::Show(const JewelryInfo& info) {
  // The one-piece item exists only to look up the name and sprite.
  const Item jewel(info.id, 1);
  txt_Result->text =
      FormatText(TextManager::instance().GetUIText("donation_result/text", 1), jewel.Name(), info.reputation);
  jewelry->sprite = jewel.GetSprite();
  PopIn();
}
