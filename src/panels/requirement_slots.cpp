/*
 * Puts the tool and the materials into one list and fills the slots from it. Explain reads the
 * same list, so it names what the last Show put up.
 */
#include "panels/requirement_slots.h"

#include <fmt/core.h>

#include "core/player_data.h"
#include "items/item_bundle.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_explain_bubble.h"

void RequirementSlots::Show(const ItemBundle& materials, const std::optional<Item>& tool) {
  shown_ = materials.containItems;
  if (tool) shown_.insert(shown_.begin(), *tool);
  // Runs over the slots and not the items, so that cells left from a longer list are switched off.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    slot.cell->SetActive(i < shown_.size());
    if (i >= shown_.size()) continue;
    const Item& item = shown_[i];
    slot.icon->sprite = item.GetSprite();
    slot.name->text = item.Name();
    slot.count->text = fmt::format("x{}", item.Count());
    slot.count->color = PlayerData::HaveItem(item) ? Colors::kGreen : Colors::kRed;
  }
}

void RequirementSlots::Explain(int index) const {
  // A slot past the last item has nothing to name.
  if (index < std::ssize(shown_)) UI_ExplainBubble::instance->Show(slots[index].cell->Position(), shown_[index].Name());
}
