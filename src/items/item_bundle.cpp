/*
 * Keeps the stacks at hand and a second list of what is lent out; the total owned is the sum of
 * both. Lending moves a count from one list to the other, while adding and consuming change the
 * stacks and then save the total.
 */
#include "items/item_bundle.h"

#include <algorithm>

#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

namespace {

auto FirstStack(auto& stacks, int id) {
  return std::find_if(stacks.begin(), stacks.end(), [id](const Item& stack) { return stack.ID() == id; });
}

}  // namespace

void ItemBundle::AddItem(Item item) {
  if (const auto stack = FirstStack(containItems, item.ID()); stack != containItems.end()) {
    stack->AddCount(item.Count());
  } else {
    // Walks back from the end past larger ids: 7 goes into 2, 5, 9 just before the 9.
    auto place = containItems.end();
    while (place != containItems.begin() && item.ID() < std::prev(place)->ID()) --place;
    containItems.insert(place, item);
  }
  Save(item.ID());
}

bool ItemBundle::HaveItem(Item item) const {
  const auto stack = FirstStack(containItems, item.ID());
  return stack != containItems.end() && stack->Count() >= item.Count();
}

bool ItemBundle::ConsumeItem(Item item) {
  if (!HaveItem(item)) return false;
  const auto stack = FirstStack(containItems, item.ID());
  if (stack->Remove(item.Count())) containItems.erase(stack);
  Save(item.ID());
  return true;
}

bool ItemBundle::BorrowItem(Item item) {
  if (item.Count() == 0) return true;
  if (!HaveItem(item)) return false;
  // The stack stays even at 0. Nothing is saved, since 3 held become 2 held and 1 lent, still 3 in
  // all.
  FirstStack(containItems, item.ID())->Remove(item.Count());
  borrowList.push_back(item);
  return true;
}

void ItemBundle::ReturnBorrow(Item item) {
  // The loan must go before AddItem saves, or the item would be counted twice.
  if (const auto lent = FirstStack(borrowList, item.ID()); lent != borrowList.end()) borrowList.erase(lent);
  AddItem(item);
}

int ItemBundle::GetHeldCount(int id) const {
  const auto stack = FirstStack(containItems, id);
  return stack == containItems.end() ? 0 : stack->Count();
}

int ItemBundle::GetBorrowCount(int id) const {
  int count = 0;
  for (const Item& lent : borrowList) {
    if (lent.ID() == id) count = SaturatingAdd(count, lent.Count());
  }
  return count;
}

int ItemBundle::GetItemCountForQuest(int id) const { return SaturatingAdd(GetHeldCount(id), GetBorrowCount(id)); }

void ItemBundle::Save(int id) const {
  if (!needSave) return;
  PrefsStore::SetInt(bundleID + std::to_string(id), GetItemCountForQuest(id));
  PrefsStore::Flush();
}
