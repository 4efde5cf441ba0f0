// What the constant recipe tables share: a row's materials and tool, and how they become a recipe's.
#pragma once

#include <optional>

#include "items/item_bundle.h"

// The places that a row leaves out have a count of 0.
using MaterialList = Item[4];

inline ItemBundle BundleOf(const MaterialList& materials) {
  ItemBundle bundle;
  for (const Item& material : materials) {
    if (material.Count() > 0) bundle.containItems.push_back(material);
  }
  return bundle;
}

inline std::optional<Item> ToolOf(std::optional<ItemId> tool) {
  return tool ? std::optional(Item(*tool, 1)) : std::nullopt;
}
