// A list of item stacks: the materials of a recipe, or the player's inventory. The inventory keeps one stack for each
// id in rising order, writes every change to the save, and remembers the tools that are lent to workers.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "items/item.h"

class ItemBundle {
 public:
  ItemBundle() = default;
  // The stacks stay in the order given.
  ItemBundle(std::initializer_list<Item> items) : containItems(items) {}
  explicit ItemBundle(std::vector<Item> items) : containItems(std::move(items)) {}

  void AddItem(Item item);
  // False when there is no stack of that kind, even for a count of 0.
  bool HaveItem(Item item) const;
  // These two change nothing and give false when too few are held.
  bool ConsumeItem(Item item);
  bool BorrowItem(Item item);
  void ReturnBorrow(Item item);

  // What is at hand, what is lent, and both together.
  int GetHeldCount(int id) const;
  int GetBorrowCount(int id) const;
  int GetItemCountForQuest(int id) const;

  auto begin() const { return containItems.begin(); }
  auto end() const { return containItems.end(); }

  // A stack that is lent out entirely stays here with a count of 0.
  std::vector<Item> containItems;
  // When set, the total owned of an id is written under `bundleID` + id whenever it changes.
  bool needSave = false;
  std::string bundleID = "none";
  std::vector<Item> borrowList;

 private:
  void Save(int id) const;
};
