/*
 * Shows one food and its count. The two are set separately, so emptying a slot takes a call to
 * each without a value.
 */
#include "panels/ui_packing_slot.h"

#include <fmt/core.h>

#include "core/resource_loader.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_PackingSlot::SetItem(std::optional<int> id) {
  itemId = id;
  img_ItemIcon->sprite = id ? ResourceLoader::instance->LoadItemSprite(*id) : nullptr;
}

void UI_PackingSlot::SetCountText(std::optional<int> count) const {
  txt_Count->text = count ? fmt::format("x{}", *count) : "";
}
