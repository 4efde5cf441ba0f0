// The quest lines and the achievements: what each asks for and what it pays.
#include "buildings/building_ids.h"
#include "quests/quest_kinds.h"
#include "quests/quest_manager.h"
#include "world/nature/collectable.h"

namespace {

// Where a count starts: at nothing, or at what the player has already.
constexpr bool kFromNowOn = true;
// With this, a goal that the player already meets can be complete as soon as the quest opens.
constexpr bool kHeld = false;
constexpr int kWoodFuel = 0;

// A reward is in gold cones unless it says so.
constexpr int PineCones(int amount) { return -amount; }

// Builds a quest as its concrete kind, so that each kind can have a SetObjective with parameters
// of its own, and only then hands it over as a plain Quest that the caller owns. The objective is
// set before Init, so that Init runs with the goal in place.
template <class Kind, class... Objective>
std::unique_ptr<Quest> Make(int id, int reward, bool isAchieve, Objective... objective) {
  auto quest = std::make_unique<Kind>(id, reward, isAchieve);
  quest->SetObjective(objective...);
  quest->Init();
  return quest;
}

// Carries the objective in the template arguments, which leaves a plain function of id and reward
// that a constexpr table can point to. Asks<ItemQuest, Item(kLog, 5), kFromNowOn> with id 0 and
// reward 10 calls Make<ItemQuest>(0, 10, false, Item(kLog, 5), true). No quest exists until the
// row's function is called.
template <class Kind, auto... kObjective>
std::unique_ptr<Quest> Asks(int id, int reward) {
  return Make<Kind>(id, reward, false, kObjective...);
}

struct LineRow {
  // Must be unique in the table, since MakeQuest takes the first row that matches.
  int id;
  // Positive for gold cones and negative for pine cones: PineCones(100) is stored as -100.
  int reward;
  std::unique_ptr<Quest> (*make)(int id, int reward);
};

// No line leads to 320, 401 or 402 any more, but an old save may still hold them.
constexpr LineRow kQuests[] = {
    {0, 10, Asks<ItemQuest, Item(kLog, 5), kFromNowOn>},
    {1, 10, Asks<ItemQuest, Item(kCloth, 5), kFromNowOn>},
    {2, 10, Asks<BuildQuest, BuildingObjectType::Tent, 1>},
    {3, 10, Asks<ItemQuest_Cook, Item(kNoodleBowl, 1), kHeld>},
    {4, 10, Asks<ItemQuest_Craft, Item(kRope, 5), kHeld>},
    {5, 10, Asks<BuildQuest, BuildingObjectType::Hammock, 1>},
    {6, 10, Asks<ItemQuest_Craft, Item(kPlank, 5), kHeld>},
    {7, 10, Asks<ItemQuest_Craft, Item(kBucket, 1), kHeld>},
    {8, 10, Asks<ItemQuest_Water, Item(kWater, 1), kFromNowOn>},
    {9, 10, Asks<CampLevelQuest, 3, kHeld>},
    {10, 10, Asks<RecruitQuest, 2>},

    {100, 20, Asks<BuildQuest, BuildingObjectType::Farm, 1>},
    {101, 20, Asks<BuildQuest, BuildingObjectType::Tent, 2>},
    {102, 20, Asks<BuildQuest, BuildingObjectType::CampCar, 1>},
    {103, 20, Asks<BuildQuest, BuildingObjectType::OakHouse, 1>},
    {104, 20, Asks<BuildQuest, BuildingObjectType::Cafe, 1>},
    {105, 20, Asks<BuildQuest, BuildingObjectType::Library, 1>},
    {106, 20, Asks<BuildQuest, BuildingObjectType::Spa, 1>},
    {107, 20, Asks<BuildQuest, BuildingObjectType::Museum, 1>},

    {200, 10, Asks<ItemQuest_Cook, Item(kNoodleBowl, 1), kHeld>},
    {201, 10, Asks<CollectQuest, NatureObjectType::BerryBush, 1>},
    {202, 10, Asks<ItemQuest_Craft, Item(kMortar, 1), kHeld>},
    {203, 10, Asks<ItemQuest_Cook, Item(kBerryJuice, 1), kFromNowOn>},
    {204, 10, Asks<ItemQuest_Craft, Item(kFishingRod, 1), kHeld>},
    {205, 10, Asks<ItemQuest_Fish, Item(kMinnow, 1), kFromNowOn>},
    {206, 10, Asks<ItemQuest_Cook, Item(kGrilledMinnow, 1), kFromNowOn>},
    {207, 10, Asks<ItemQuest_Craft, Item(kFishOil, 1), kFromNowOn>},
    {208, 10, Asks<ItemQuest_Craft, Item(kVarnishedPlank, 1), kFromNowOn>},
    {209, 10, Asks<ItemQuest_Craft, Item(kVarnishedPlank, 1), kHeld>},
    {210, 10, Asks<ItemQuest_Cook, Item(kBerryJam, 1), kHeld>},
    {211, 10, Asks<ItemQuest_Cook, Item(kStrawberryJam, 1), kHeld>},

    {300, 10, Asks<ItemQuest_Craft, Item(kKnife, 1), kHeld>},
    {301, 20, Asks<ItemQuest_Buy, Item(kCoffeePot, 1), kHeld>},
    {302, 10, Asks<ItemQuest_Buy, Item(kCoffeeBeans, 1), kHeld>},
    {303, 10, Asks<ItemQuest_Coffee, Item(kEspresso, 1), kHeld>},
    {304, 10, Asks<ItemQuest_Coffee, Item(kBlackCoffee, 1), kHeld>},
    {305, 10, Asks<ItemQuest_Coffee, Item(kLatte, 1), kHeld>},
    {306, 10, Asks<ItemQuest_Coffee, Item(kSweetPotatoLatte, 1), kHeld>},
    {307, 10, Asks<ItemQuest_Coffee, Item(kCatnipLatte, 1), kHeld>},
    {308, 10, Asks<ItemQuest_Cook, Item(kBread, 1), kHeld>},
    {309, 10, Asks<ItemQuest_Cook, Item(kToast, 1), kHeld>},
    {310, 10, Asks<ItemQuest_Cook, Item(kStrawberryToast, 1), kHeld>},
    {311, 10, Asks<ItemQuest_Cook, Item(kBerryToast, 1), kHeld>},
    {312, 10, Asks<ItemQuest_Buy, Item(kMilk, 5), kHeld>},
    {313, 10, Asks<ItemQuest_Cook, Item(kButter, 1), kHeld>},
    {314, 10, Asks<ItemQuest_Syrup, Item(kSyrup, 1), kHeld>},
    {315, 10, Asks<ItemQuest_Cook, Item(kYoghurt, 1), kHeld>},
    {316, 10, Asks<ItemQuest_Cook, Item(kYoghurtCake, 1), kHeld>},
    {317, 10, Asks<ItemQuest_Cook, Item(kCheesecake, 1), kHeld>},
    {318, 10, Asks<ItemQuest_Cook, Item(kStrawberryCake, 1), kHeld>},
    {319, 10, Asks<ItemQuest_Cook, Item(kBerryCake, 1), kHeld>},
    {320, PineCones(100), Asks<CollectQuest, NatureObjectType::Tree, 100>},

    {400, PineCones(100), Asks<CollectQuest, NatureObjectType::Tree, 1>},
    {401, PineCones(200), Asks<CampFireQuest, kWoodFuel>},
    {402, PineCones(200), Asks<CollectQuest, NatureObjectType::Tree, 1>},
};

// Levels start at 0, and each case works out the goal for its level. A level read from a save may
// be any non-negative int, so the sums saturate where plain ones could overflow. The ids 0 to 10
// match kAchievementCount, and LoadAchievements uses the id as an index without a further check,
// so a new case needs a higher count as well.
std::unique_ptr<Quest> AchievementAt(int id, int level) {
  const int rank = SaturatingAdd(level, 1);
  switch (id) {
    case 0:
      // The goal is 2 at level 0 and 3 at level 1. It counts what the player holds, so progress
      // carries over from one level to the next.
      return Make<CampLevelQuest>(id, 30, true, SaturatingAdd(level, 2), kHeld);
    case 1:
      return Make<MoneyQuest>(id, 20, true, SaturatingDoubled(100, level), /*pineCones=*/true);
    case 2:
      return Make<ItemQuest_Fish>(id, 20, true, Item(kMinnow, SaturatingDoubled(10, level)), kFromNowOn);
    case 3:
      return Make<RecruitQuest>(id, 30, true, rank);
    case 4:
      // The goal stays at 10 for every level. Counting from now on makes each level ask for new
      // syrup, where a held count could let one stock pay repeatedly.
      return Make<ItemQuest_Syrup>(id, 10, true, Item(kSyrup, 10), kFromNowOn);
    case 5:
      return Make<VisitQuest>(id, 20, true, rank, /*isSpecial=*/false, /*visitNewGuest=*/true);
    case 6:
      return Make<VisitQuest>(id, 30, true, rank, /*isSpecial=*/true, /*visitNewGuest=*/true);
    case 7:
      // Level 0 asks for 5000 and level 2, whose rank is 3, for 15000.
      return Make<ReputationQuest>(id, 50, true, SaturatingMul(5000, rank));
    case 8:
      return Make<SkinQuest>(id, 30, true, rank);
    case 9:
      return Make<DonationQuest>(id, 50, true, SaturatingDoubled(200, level));
    case 10:
      // The level plays no part here: each one asks for 20 views and pays the same.
      return Make<AdWatchQuest>(id, 10, true, 20);
    default:
      // LoadAchievements treats a null as a damaged record and drops it.
      return nullptr;
  }
}

}  // namespace

// The placeholder has no row, so it is dealt with before the search. It is a bare Quest with no
// reward, and Init is not called on it.
std::unique_ptr<Quest> QuestManager::MakeQuest(int questId) {
  if (questId == kPlaceholderQuest) {
    auto placeholder = std::make_unique<Quest>(questId, 0, false);
    placeholder->SetNeverCompleteObjective();
    return placeholder;
  }
  // The ids have gaps between the lines, so the rows are searched and not indexed.
  for (const LineRow& row : kQuests) {
    if (row.id == questId) return row.make(row.id, row.reward);
  }
  return nullptr;
}

std::unique_ptr<Quest> QuestManager::MakeAchieve(int achieveId, int achieveLevel) {
  std::unique_ptr<Quest> achievement = AchievementAt(achieveId, achieveLevel);
  // The level is kept on the quest because OnClickFinishAchieve reads it to make the next one. For
  // an old record with id 1023, AchievementOf asks for achievement 3 at level 2, which gives a
  // RecruitQuest with a goal of 3.
  if (achievement) achievement->SetLevel(achieveLevel);
  return achievement;
}
