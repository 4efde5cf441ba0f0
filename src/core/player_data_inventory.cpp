// The inventory: its load, the starter kit, and the album's count of item kinds.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "items/item_bundle.h"
#include "items/item_ids.h"
#include "items/pending_output.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

constexpr Item kStarterKit[] = {{kHammer, 1}, {kAxe, 1}, {kMattock, 1}, {kDryNoodles, 10}, {kWater, 10}};
constexpr int kStartingDiaCones = 100;
constexpr int kKindsPerAlbumReward = 5;

// What was being made when the game last stopped is the player's: its materials are spent.
void GrantPendingCrafts() {
  for (int slot = 0; slot < PlayerData::kMaxWorkers; ++slot) PendingOutput::Grant(PrefKeys::kCraftingItem(slot));
}

}  // namespace

ItemBundle& PlayerData::ItemList() {
  static ItemBundle itemList;
  return itemList;
}

void PlayerData::LoadInventoryRegion() {
  // The stored counts include what is lent, so a tool still out when the last scene ended is not kept as well.
  ItemList() = {};

  pineCone = ReadCount(PrefKeys::kPineCones);
  goldCone = ReadCount(PrefKeys::kGoldCones);
  diaCone = ReadIntInRange(PrefKeys::kDiaCones, kStartingDiaCones, 0, std::numeric_limits<int>::max());
  UIManager& ui = *UIManager::instance;
  ui.SetPineConeText(pineCone);
  ui.SetGoldConeText(goldCone);
  if (!World::IsMainCamp()) ui.SetDiaConeText(diaCone);

  itemCollectionCount = 0;
  for (int id = 0; id <= itemIdMax; ++id) {
    if (PrefsStore::GetInt(PrefKeys::kItemSeen(id)) == 1) ++itemCollectionCount;
  }

  if (PrefsStore::GetInt(PrefKeys::kInventoryIsNew, 1) == 1) {
    StartingItem();
    WriteNow(PrefKeys::kInventoryIsNew, 0);
  } else {
    for (int id = 0; id <= itemIdMax; ++id) {
      if (const int count = ReadCount(PrefKeys::kItemCount(id)); count > 0) AddItem(Item(id, count));
    }
  }

  ItemList().bundleID = PrefKeys::kItemCount.prefix;
  ItemList().needSave = true;
  GrantPendingCrafts();
}

void PlayerData::StartingItem() {
  for (const Item& item : kStarterKit) {
    AddItem(item);
    PrefsStore::SetInt(PrefKeys::kItemCount(item.ID()), item.Count());
  }
  SetPineCone(GameManager::instance->cone);
  SetGoldCone(GameManager::instance->goldcone);
  PrefsStore::SetInt(PrefKeys::kDiaCones, kStartingDiaCones);
}

void PlayerData::AddItem(const Item& item) {
  // A payment never takes a count down.
  if (item.Count() < 0) {
    Log::Error("{} of item {} cannot be added", item.Count(), item.ID());
    return;
  }
  // `item` may be one of the inventory's own stacks, which adding moves.
  const Item added = item;
  ItemList().AddItem(added);
  if (const std::string seen = PrefKeys::kItemSeen(added.ID()); PrefsStore::GetInt(seen) == 0) {
    PrefsStore::SetInt(seen, 1);
    itemCollectionCount += 1;
    if (itemCollectionCount / kKindsPerAlbumReward > PrefsStore::GetInt(PrefKeys::kItemCollectionBonus)) {
      UIManager::instance->CollectionNewSetActive(true);
    }
  }
  QuestManager::OnGetItem(added);
}

bool PlayerData::HaveItem(const Item& item) { return ItemList().HaveItem(item); }

bool PlayerData::HaveItems(const ItemBundle& items) { return std::all_of(items.begin(), items.end(), HaveItem); }

bool PlayerData::ConsumeItem(const Item& item) { return ItemList().ConsumeItem(item); }

bool PlayerData::BorrowItem(const Item& item) { return ItemList().BorrowItem(item); }

void PlayerData::ReturnBorrow(const Item& item) { ItemList().ReturnBorrow(item); }
