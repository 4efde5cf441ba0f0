// The names of the saved preferences that more than one class reads or that belong to the player's save state. They
// are the save format: renaming one loses what is stored under it.
#pragma once

#include <string>
#include <string_view>

namespace PrefKeys {

// A family of keys: a prefix followed by a number. kItemCount(7) is "iv7".
struct Family {
  std::string operator()(int number) const { return std::string(prefix) + std::to_string(number); }
  std::string_view prefix;
};

inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kMusicOn = "bgmOn";
inline constexpr std::string_view kEffectsOn = "fxOn";
inline constexpr std::string_view kDebug = "debug";
inline constexpr std::string_view kVersionSeen = "version_update";

inline constexpr std::string_view kIntroDone = "intro";
inline constexpr std::string_view kTutorialProgress = "tutoprg";
inline constexpr std::string_view kTutorialEnded = "tutoend";
inline constexpr std::string_view kWorldIsNew = "wo_first";
// By PlacableObjectID.
inline constexpr Family kBuildObjectiveClaimed{"quest_mini"};

inline constexpr std::string_view kCampName = "camp_name";
// 1 while a rename has been paid for and no name has been confirmed. Absent otherwise.
inline constexpr std::string_view kRenameOwed = "camp_name_owed";
inline constexpr std::string_view kCampLevel = "cp_lv";
inline constexpr std::string_view kCampExp = "cp_exp";
inline constexpr std::string_view kReputation = "reputation";
inline constexpr std::string_view kDonation = "donation";

inline constexpr Family kGuestState{"cl_cs"};
inline constexpr Family kSpecialGuestState{"cl_scs"};
inline constexpr Family kItemSeen{"ic"};
inline constexpr std::string_view kItemCollectionBonus = "itemcollectionbonus";

inline constexpr std::string_view kPineCones = "iv_pc";
inline constexpr std::string_view kGoldCones = "iv_gc";
inline constexpr std::string_view kDiaCones = "iv_dc";
inline constexpr std::string_view kInventoryIsNew = "iv_first";
inline constexpr Family kItemCount{"iv"};
inline constexpr Family kCraftingItem{"craftingItem"};

inline constexpr std::string_view kWorkerCount = "wk_ct";
inline constexpr std::string_view kWorkerSlotsBought = "wk_sp";
inline constexpr Family kWorkerRecord{"wk_"};
inline constexpr Family kWorkerLook{"wkl_"};
inline constexpr Family kWorkerBaseLook{"wkbl_"};

// Each is followed by the research's code.
inline constexpr std::string_view kResearchLevel = "research_";
inline constexpr std::string_view kResearchProgress = "researchp_";

inline constexpr Family kSkinsOwned{"skinHave_"};
inline constexpr Family kSkinsWorn{"skinUse_"};
inline constexpr Family kJewelryCycle{"jw_cycle"};

inline constexpr std::string_view kCleanCoupons = "clean_coupon";
inline constexpr std::string_view kNormalTickets = "normal_ticket";
inline constexpr std::string_view kVipTickets = "vip_ticket";
inline constexpr std::string_view kAutoCollectCoupons = "coupon_autocollect";
inline constexpr std::string_view kAutoGetItemCoupons = "coupon_autogetitem";
inline constexpr std::string_view kGatherBoost = "coupon_gatherboost";
inline constexpr std::string_view kPineConeBoost = "coupon_pineconeboost";
inline constexpr std::string_view kExpBoost = "coupon_expboost";
inline constexpr std::string_view kGuestBoost = "coupon_guestboost";

inline constexpr std::string_view kTripCamp = "bt_name";
inline constexpr std::string_view kTripWorker = "bt_worker";
inline constexpr std::string_view kTripGuests = "bt_guest";
inline constexpr std::string_view kCampYield = "bt_yield";
inline constexpr std::string_view kTripReward = "bt_reward";
// Follows a map's key.
inline constexpr std::string_view kMapAnnounced = "_opened";

// The prefix of a StoredClock.
inline constexpr std::string_view kGlobalClock = "global_";
// The seconds played on the camps since that clock was last written, which are no time away.
inline constexpr std::string_view kSecondsPlayedSinceClock = "global_played";
// Since that clock, the seconds away that each use has been given.
inline constexpr std::string_view kAwayGivenToBoosts = "away_boosts";
inline constexpr std::string_view kAwayGivenToEarnings = "away_earnings";
inline constexpr std::string_view kAwayGivenToEnergy = "away_energy";
// The offline earnings that have been shown and not yet paid. Absent while none are owed.
inline constexpr std::string_view kOwedEarnings = "lb_owed";
// Seconds away that have earned offline earnings not yet drawn, because owed ones are to be paid first. Unlike the
// counts above they outlast a write of the clock. Absent while there are none.
inline constexpr std::string_view kOwedAbsence = "lb_away";
// The prefix of a StoredClock: when the cats that stay at home were put away for a trip. Absent while none is under
// way.
inline constexpr std::string_view kHomeCatsLeftClock = "bt_left_";
// By main-camp slot: of the seconds since that clock, those that the cat was not at home for, having travelled.
inline constexpr Family kTripSecondsNotHome{"bt_out"};

}  // namespace PrefKeys
