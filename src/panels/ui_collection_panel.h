// The album of guests, special guests and items, with a bonus for every five kinds of item. It is filled once, and
// lives while it is open.
#pragma once

#include <array>

#include "panels/cell_tooltip.h"
#include "panels/panel_tabs.h"
#include "ui/ui_save_memory_panel.h"

class Button;
class ScrollView;
class Text;
class UI_CollectionCategory;

class UI_CollectionPanel final : public UI_SaveMemoryPanel {
 public:
  enum Tab { kGuestsTab, kSpecialGuestsTab, kItemsTab };
  static constexpr int kBonusGoldCones = 20;

  void OnBegin() override;
  void DestroySelf() override;

  void OnClickCollectionTab(int tabIndex);
  // Shows a hint about the guest of that look.
  void OnClickCollection(int index);
  void OnClickGetItemCollectionBonus();
  void OnScrollValueChanged() const { tooltip_.HideIfScrolledAway(); }

  // By tab. Each is on the object that the list scrolls.
  std::array<Ref<UI_CollectionCategory>, 3> collectionCategory;
  PanelTabs tabs;
  Ref<ScrollView> scrollRect;
  // The guest tabs show a word of advice where the item tab shows its bonus.
  Ref<SceneObject> itemCollectionBonusObj, guestAdvice;
  Ref<Text> txt_ItemCollectionBonus, txt_guage;
  Ref<Button> btn_ItemCollectionBonus;
  Ref<Image> img_gauge;
  // The kinds ever owned, which the item cells count as they are filled.
  int itemCollectionCount = 0;

 private:
  void FillGuests(Tab tab, int firstLook);
  void FillItems();
  void RefreshBonus() const;

  CellTooltip tooltip_;
};
