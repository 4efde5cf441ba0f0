/*
 * Shows one offer and keeps a copy of it, from which the panel later works out the selection and
 * the purchase.
 */
#include "panels/ui_shop_element.h"

#include <fmt/core.h>

#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "panels/cell_highlight.h"
#include "platform/widgets/text.h"

void UI_ShopElement::SetItem(const ShopOffer& offer, bool showAmount) {
  offer_ = offer;
  const Item& item = offer.item;
  txt_Name->text = showAmount ? fmt::format("{} x{}", item.Name(), item.Count()) : item.Name();
  img_Item->sprite = item.GetSprite();
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(offer.coneType);
  txt_Price->text = PriceText(offer.price);
  // The mark uses the same limit as PriceText: a price of 0 shows the mark and the free label, a
  // price of 1 shows "1".
  txt_FreePrice->Object().SetActive(offer.price <= 0);
  SetSoldout(offer.soldOut);
}

void UI_ShopElement::SetHighlight(bool selected) const { HighlightCell(*this, selected); }

// Changes the mark alone; the stored offer keeps its own soldOut value.
void UI_ShopElement::SetSoldout(bool soldOut) const { soldoutObj->SetActive(soldOut); }

std::string UI_ShopElement::PriceText(int price) {
  return price > 0 ? std::to_string(price) : TextManager::instance().GetUIText("shop/free", 0);
}
