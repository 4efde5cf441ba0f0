// Shows the energy and the gifts that a rest has given, from the end of the rest until the player closes it.
#pragma once

#include <vector>

#include "items/item.h"
#include "ui/ui_save_memory_panel.h"

class UI_RestResultElement;

class UI_RestResultPanel final : public UI_SaveMemoryPanel {
 public:
  // The gifts are in the inventory already.
  void Init(int energy, std::vector<Item> itemList);
  void DestroySelf() override;

  // The energy, then a cell for each gift.
  std::vector<Ref<UI_RestResultElement>> restResultElemetList;

 private:
  std::vector<Item> m_itemList;
};
