// One offer in the shop's list. It lives with the panel and is refilled at every change of tab.
#pragma once

#include "panels/shop_goods.h"
#include "platform/scene/scene_component.h"

class Image;
class Text;

class UI_ShopElement final : public SceneComponent {
 public:
  void SetItem(const ShopOffer& offer, bool showAmount);
  void SetHighlight(bool selected) const;
  void SetSoldout(bool soldOut) const;
  const ShopOffer& Offer() const { return offer_; }
  static std::string PriceText(int price);

  Ref<Text> txt_Name, txt_Price;
  Ref<Image> img_Item, img_Cone;
  // Marks the free offer.
  Ref<Text> txt_FreePrice;
  Ref<SceneObject> soldoutObj;

 private:
  ShopOffer offer_{};
};
