// One stack of one item kind. It is a plain value: what drops on the map, what a bundle holds, what a recipe asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/item_database.h"
#include "items/item_ids.h"

struct Sprite;

class Item {
 public:
  constexpr Item() = default;
  constexpr Item(int id, int count) : itemId(id), itemCount(count) {}

  constexpr int ID() const { return itemId; }
  constexpr int Count() const { return itemCount; }
  int ItemPower() const { return ItemDatabase::GetItemPower(itemId); }
  // One of the PowerType values.
  int ItemPowerType() const { return ItemDatabase::Derivate(itemId).powerType; }
  ItemType TypeOfItem() const { return ItemDatabase::GetItemType(itemId); }

  void SetCount(int value) { itemCount = value; }
  void AddCount(int value);
  // True when that uses the stack up. Taking more than there is, is the caller's error.
  bool Remove(int amount);

  std::string Name() const;
  const Sprite* GetSprite() const;
  // What a worker holds while using it.
  const Sprite* GetToolSprite() const;
  // What eating it does, a line for each effect: after its name, alone, and in a few letters.
  std::string GetExplain() const;
  std::string GetExplainWithoutName() const;
  std::string GetSimpleExplain() const;

  // As the save keeps one: "21:3".
  std::string ToSaveText() const;
  // None unless the text names an item kind and a count above 0.
  static std::optional<Item> FromSaveText(std::string_view text);

  bool operator==(const Item&) const = default;

  int itemId = 0;
  int itemCount = 0;
};
