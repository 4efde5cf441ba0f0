// The player's whole save state. It lasts as long as the process, is read afresh at the start of every camp scene,
// and writes each change through to the store. The bodies are in player_data_*.cpp, one file for each concern.
#pragma once

#include <array>
#include <string>

#include "core/player_research.h"

class Item;
class ItemBundle;
class Worker;
enum class PlacableObjectID;

// How far the player has got with a kind of guest. The values are stored in the save.
enum class CollectType { Lock, Unlock, Own };

class PlayerData : public PlayerResearch {
 public:
  static constexpr int maxLevel = 30;
  static constexpr int itemIdMax = 215;
  static constexpr int collectionCount = 24;
  static constexpr int specialCollectionCount = 16;
  static constexpr int kFirstSpecialLook = 100;
  static constexpr int kMaxWorkers = 5;

  // Reads the save and builds the camp from it.
  static void LoadData();
  // Forgets what a load does not overwrite, as a new process has.
  static void ResetForLaunch();
  static void SetCampName(std::string name);

  // A lower value is a spend, which earns camp experience. The caller checks the balance first.
  static int PineCone() { return pineCone; }
  static int GoldCone() { return goldCone; }
  static int DiaCone() { return diaCone; }
  static void SetPineCone(int value);
  static void SetGoldCone(int value);
  static void SetDiaCone(int value);
  // The setters with a saturating sum; a negative amount spends.
  static void AddPineCone(int amount);
  static void AddGoldCone(int amount);
  static void AddDiaCone(int amount);

  static int Level() { return level; }
  static int CampExp() { return currentExp; }
  static void OnConsumePineCone(int amount);
  static void OnConsumeGoldCone(int amount);
  static void OnConsumeDiaCone(int amount);
  static void OnConsumeEnergy(int amount) { GainCampExp(amount); }
  // At most one level for each call.
  static void GainCampExp(int amount);
  static void LevelUp();
  static void Debug_LevelUp();

  static constexpr int ItemIdMax() { return itemIdMax; }
  static ItemBundle& ItemList();
  static void AddItem(const Item& item);
  static bool HaveItem(const Item& item);
  static bool HaveItems(const ItemBundle& items);
  static bool ConsumeItem(const Item& item);
  static bool BorrowItem(const Item& item);
  static void ReturnBorrow(const Item& item);

  // Guests go by their look: 0 to 23, and 100 to 115 for the special kinds 0 to 15.
  static constexpr int GetCollectionCount() { return collectionCount; }
  static constexpr bool IsSpecialGuestID(int id) { return id >= kFirstSpecialLook; }
  static constexpr int IndexToSpecialGuestID(int index) { return index - kFirstSpecialLook; }
  static constexpr int SpecialGuestIDToIndex(int id) { return id <= 0 ? kFirstSpecialLook : id + kFirstSpecialLook; }
  // Chooses who comes next, and counts that as a visit.
  static int GetNewGuestID();
  static void OnGuestVisit(int guestLookID);
  static void UpdateSpecialGuestCollect();
  static CollectType GetCurrentCollectState(int index);
  static bool Visitable(int guestIndex);
  // Without the first kind, which every camp has.
  static int GetOwnGuestCount();
  static int GetOwnSpecialGuestCount();
  static int GetNewWorkerID();

  // With the buildings, the workers and the marketing counted in.
  static int Reputation() { return finalReputation; }
  static void ResetReputation();
  static void AddReputation(int value);
  static int Donation() { return donation; }
  static void AddDonation(int value);
  static int DonationProgress(int needDonation, int cycle);
  // Raises the building caps that the level brings; `newCheck` also lights the badges.
  static void UnLock(int thisLevel, bool newCheck);
  static int GetUnlockLevel(PlacableObjectID id);
  static void CheckMapOpen(int campLevel);

  // By look id.
  static int SkinHave(int id);
  static int SkinUse(int id);
  static void BuySkin(int id);
  // False when every copy is worn already.
  static bool UseSkin(int id);
  static void UnuseSkin(int id);
  static bool IsToMuchHaveSkin(int id) { return SkinHave(id) >= workerSlot; }
  static int GetHaveSkinKindsCount();
  static void SynchronizeSkinUse();

  static int GetJewelryCycle(int id);
  static void AddJewelryCycle(int id);

  // None of these counters goes below 0. The four boosts are seconds left.
  enum class Counter {
    Clean,
    NormalTicket,
    VipTicket,
    AutoCollect,
    AutoGetItem,
    GatherBoost,
    PineConeBoost,
    ExpBoost,
    GuestBoost
  };
  static int Count(Counter counter) { return counters_[static_cast<int>(counter)]; }
  static void SetCount(Counter counter, int value);
  static void AddCount(Counter counter, int amount);

  static int GetCleanCouponCount() { return Count(Counter::Clean); }
  static int GetNormalTicketCount() { return Count(Counter::NormalTicket); }
  static int GetVIPTicketCount() { return Count(Counter::VipTicket); }
  static void AddCleanCouponCount(int amount) { AddCount(Counter::Clean, amount); }
  static void AddNormalTicketCount(int amount) { AddCount(Counter::NormalTicket, amount); }
  static void AddVIPTicketCount(int amount) { AddCount(Counter::VipTicket, amount); }
  static void ConsumeCleanCoupon() { AddCount(Counter::Clean, -1); }
  static void ConsumeNormalTicket() { AddCount(Counter::NormalTicket, -1); }
  static void ConsumeVIPTicket() { AddCount(Counter::VipTicket, -1); }
  static int AutoCollectCoupon() { return Count(Counter::AutoCollect); }
  static int AutoGetItemCoupon() { return Count(Counter::AutoGetItem); }
  static int GatherBoostCoupon() { return Count(Counter::GatherBoost); }
  static int PineConeBoostCoupon() { return Count(Counter::PineConeBoost); }
  static int ExpBoostCoupon() { return Count(Counter::ExpBoost); }
  static int GuestBoostCoupon() { return Count(Counter::GuestBoost); }
  static void SetAutoCollectCoupon(int value) { SetCount(Counter::AutoCollect, value); }
  static void SetAutoGetItemCoupon(int value) { SetCount(Counter::AutoGetItem, value); }
  static void SetGatherBoostCoupon(int value) { SetCount(Counter::GatherBoost, value); }
  static void SetPineConeBoostCoupon(int value) { SetCount(Counter::PineConeBoost, value); }
  static void SetExpBoostCoupon(int value) { SetCount(Counter::ExpBoost, value); }
  static void SetGuestBoostCoupon(int value) { SetCount(Counter::GuestBoost, value); }

  static int WorkerSlotByPurchase() { return workerSlotByPurchase; }
  // Leaves `workerSlot` to the caller.
  static void SetWorkerSlotByPurchase(int value);
  static void SaveWorker(const Worker& worker);
  static void RecruitSave(const Worker& worker);
  static void FireSave(int firedIndex);
  static void ResetCEO();

  static inline std::string campName;
  // How many workers the camp may employ.
  static inline int workerSlot = 1;
  // How many kinds of item were ever in the inventory.
  static inline int itemCollectionCount = 0;

 private:
  // The camp level that gives a worker place for free.
  static constexpr int kLevelOfSecondPlace = 3;

  static void FirstSetting();
  static void LoadCampRegion();
  static void LoadCollectionRegion();
  static void LoadWorldRegion();
  static void LoadWorkerRegion();
  static void LoadInventoryRegion();
  static void StartingItem();
  static void LoadBuildingRegion();
  static void LoadSkinRegion();
  static void LoadMuseumRegion();
  static void LoadCounters(Counter first, Counter last);
  static void LoadCleanRegion();
  static void LoadRestRegion();
  static void LoadCouponRegion();

  static inline int level = 1;
  static inline int currentExp = 0;
  // The saved bonus from donations, skins and decorations.
  static inline int reputation = 0;
  static inline int finalReputation = 0;
  // -1 until this process has worked one out.
  static inline int prevReputation = -1;
  static inline int donation = 0;
  static inline int workerSlotByPurchase = 0;
  static inline int pineCone = 0, goldCone = 0, diaCone = 0;
  // Spending that has not yet made a whole point of experience. Never saved.
  static inline int consumeRemainPCone = 0, consumeRemainGCone = 0, consumeRemainDCone = 0;
  static inline std::array<CollectType, collectionCount> currentCollectState{};
  static inline std::array<CollectType, specialCollectionCount> currentSpecialCollectState{};
  // By Counter.
  static inline std::array<int, static_cast<int>(Counter::GuestBoost) + 1> counters_{};
};
