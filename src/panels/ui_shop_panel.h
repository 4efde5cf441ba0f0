// The shop: fixed goods in a chosen quantity, and event offers that are restocked every three hours or for a video.
// It lives while it is open; the offers and their clock are in the save.
#pragma once

#include <span>
#include <vector>

#include "panels/panel_tabs.h"
#include "ui/ui_save_memory_panel.h"

class ScrollView;
class Slider;
class Text;
class UI_ShopElement;
struct ShopOffer;

class UI_ShopPanel final : public UI_SaveMemoryPanel {
 public:
  enum Tab { kMainGoodsTab, kCampGoodsTab, kEventTab };
  static constexpr int adCoolTime = 10800;

  void OnCreate() override;
  void DestroySelf() override;

  void OnClickTab(int tabIndex);
  void OnClickItem(int index);
  void OnSliderChange();
  void OnClickPurchase();
  void OnClickReset();
  void AdCallback() { LoadNewItems(); }

  int firstTab = kMainGoodsTab;
  PanelTabs tabs;
  Ref<ScrollView> list;
  std::vector<Ref<UI_ShopElement>> elements;
  Ref<Text> txt_Purchase, txt_Price;
  Ref<Image> img_ConeIcon;
  Ref<Slider> slider;
  // The event tab shows the restock timer where the others show the slider.
  Ref<SceneObject> sliderObject, timeObject;
  Ref<Text> txt_RemainTime;

 private:
  bool OnEventTab() const { return tabs.Current() == kEventTab; }
  void LoadElements();
  void SetElementsEventTap();
  void ShowOffers(std::span<const ShopOffer> offers);
  void ShowSelection() const;
  // The selected row, in the chosen quantity.
  ShopOffer Selection() const;
  void LoadNewItems();
  Routine TimerRoutine();

  int currentSelected = 0;
  int remainSeconds = 0;
  RoutineHandle timer_;
};
