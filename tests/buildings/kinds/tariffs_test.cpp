// What each kind asks for its next level and is paid by its guests.
#include "buildings/accommodation_building.h"
#include "buildings/kinds/b_farm.h"
#include "buildings/kinds/paying_kind.h"
#include "buildings/service_building.h"
#include "platform/scene/object_template.h"
#include "support/guest_test.h"

namespace {

using enum PlacableObjectID;
using ConeType::Balance, ConeType::kPine, ConeType::kDia;
constexpr int kGoldCone = ConeType::kGold;
using Lodging = PayingKind<AccommodationBuilding>;
using Service = PayingKind<ServiceBuilding>;

// Builds each kind from its template at a chosen level, without a stored record or a place in the
// camp, and reads its prices and takings directly.
class TariffsTest : public GuestTest {
 protected:
  // Writes the level field alone. Nothing that LevelUp does besides is run, so a result may depend
  // only on the level.
  static BuildingObject& Make(PlacableObjectID id, int level) {
    BuildingObject& building = *Instantiate("Building/" + std::string(NameOf(id))).Get<BuildingObject>();
    building.level = level;
    return building;
  }

  // Lodgings and services share the paying template but have different bases, so each is tried in
  // turn. The farm is neither and comes last; the cast to a reference throws for a kind that fits
  // none of the three.
  static LevelUpOffer PriceOf(BuildingObject& building) {
    if (auto* lodging = dynamic_cast<Lodging*>(&building)) return lodging->LevelUpPrice();
    if (auto* service = dynamic_cast<Service*>(&building)) return service->LevelUpPrice();
    return dynamic_cast<B_Farm&>(building).LevelUpPrice();
  }

  // The pine, gold and dia cones that one stay or one service brings.
  static std::array<int, 3> Takings(BuildingObject& building, int percent, bool wins) {
    // The order matters: the cone constants index this array further down, so pine, gold and dia
    // must stand at the positions their values name.
    const std::array before{Balance(kPine), Balance(kGoldCone), Balance(kDia)};
    Guest* guest = MakeGuest();
    guest->incomeRate = 1.25f;
    if (auto* lodging = dynamic_cast<Lodging*>(&building)) {
      // A lodging pays for a whole round of exits, as many as its capacity, so one guest goes in
      // and out that many times. Only the last exit may win the roll, which keeps the tip at a
      // single cone.
      for (int exit = 1; exit <= lodging->capacity; ++exit) {
        lodging->EnterGuest(guest);
        RigRoll(percent, wins && exit == lodging->capacity);
        lodging->ExitGuest(guest);
      }
      lodging->GetMoney();
    } else {
      // A service pays for each exit, so one visit is enough. Both ways of collecting are called,
      // and cones from either count towards the result.
      auto& service = dynamic_cast<Service&>(building);
      service.RegisterGuest(guest);
      RigRoll(percent, wins);
      service.ExitGuest(guest);
      service.GetMoney();
      service.GetMoneyVer2();
    }
    return {Balance(kPine) - before[kPine], Balance(kGoldCone) - before[kGoldCone], Balance(kDia) - before[kDia]};
  }
};

TEST_F(TariffsTest, LevelUpPrices) {
  // The price is for the step up from the given level, and an empty material means that cones
  // alone are asked. For instance, a level 1 TentSN asks 700 pine cones and 14 cloth, and a level
  // 1 CampCar asks 750 gold cones and nothing else.
  const struct {
    PlacableObjectID id;
    int level, price, cone;
    std::optional<Item> material;
  } kPrices[] = {
      {TentSN, 1, 700, kPine, Item(kCloth, 14)},
      {TentBR, 1, 1400, kPine, Item(kCloth, 28)},
      {Hammock, 1, 700, kPine, Item(kRope, 14)},
      {Farm, 1, 2800, kPine, Item(kPlank, 11)},
      {CampCar, 1, 750, kGoldCone, {}},
      {CaveTentSY, 1, 450, kGoldCone, Item(kPost, 5)},
      {CaveTentBY, 4, 150, kDia, {}},
      {Igloo, 1, 450, kGoldCone, Item(kSnowBrick, 15)},
      {HighIceIgloo, 1, 550, kGoldCone, Item(kIceBrick, 18)},
      {MountainVillaS1, 1, 650, kGoldCone, Item(kPost, 8)},
      {MountainVillaS3, 1, 650, kGoldCone, Item(kBeam, 7)},
      {IcePalace, 1, 750, kGoldCone, Item(kIceBrick, 37)},
      {Store_Hotdog, 1, 750, kGoldCone, Item(kHotDogSign, 1)},
      {Store_IceCream, 1, 950, kGoldCone, Item(kIceCreamSign, 1)},
      {Store_Popcorn, 2, 700, kGoldCone, Item(kIronPlate, 5)},
      {Parasol, 1, 550, kGoldCone, Item(kPipe, 4)},
      {TableC2, 2, 700, kGoldCone, Item(kPipe, 5)},
      {SeeSawP1, 2, 600, kGoldCone, Item(kBolt, 6)},
      {CatBox, 1, 450, kGoldCone, Item(kPaper, 7)},
      {SkiResort, 4, 300, kDia, {}},
      {OakHouse, 1, 150, kGoldCone, Item(kPlank, 5)},
      {Library, 1, 300, kGoldCone, Item(kPlank, 12)},
      {Cafe, 2, 400, kGoldCone, Item(kPlank, 16)},
      {Spa, 2, 800, kGoldCone, Item(kStone, 40)},
      {SmallSpa, 1, 550, kGoldCone, Item(kBeam, 6)},
      {BedC1, 2, 800, kGoldCone, Item(kBeam, 8)},
      {CatTower, 1, 25, kDia, {}},
      {Viking, 1, 50, kDia, {}},
      {SpaVilla, 1, 25, kDia, {}},
  };
  EnterQuietCamp();
  for (const auto& row : kPrices) {
    SCOPED_TRACE(NameOf(row.id));
    const LevelUpOffer offer = PriceOf(Make(row.id, row.level));
    EXPECT_EQ(offer.price, row.price);
    EXPECT_EQ(offer.cone, row.cone);
    EXPECT_EQ(offer.material, row.material);
  }
  // The material can change with the level: TableC2 asks for pipes at level 2 in the table above,
  // but for lanterns at level 5. The same holds for the Spa, which wants varnished planks at level
  // 1 and stone at level 2.
  EXPECT_EQ(PriceOf(Make(TableC2, 5)).material, Item(kLantern, 2));
  EXPECT_EQ(PriceOf(Make(TableC1, 5)).material->ID(), kStone);
  EXPECT_EQ(PriceOf(Make(BedC3, 3)).material, Item(kCotton, 40));
  EXPECT_EQ(PriceOf(Make(BedC2, 3)).material->ID(), kStone);
  EXPECT_EQ(PriceOf(Make(Spa, 1)).material->ID(), kVarnishedPlank);
}

TEST_F(TariffsTest, AGuestPaysByLevelOrTipsOneRarerCone) {
  // At level 3, from a guest whose rate is 1.25.
  const struct {
    // The pine figure already includes the guest's rate: 75 is 60 times 1.25. Halves are not paid
    // out, so 210 times 1.25, which is 262.5, stands here as 262. A percent of 0 marks a kind that
    // has no roll for a rarer cone.
    PlacableObjectID id;
    int pine;
    int percent = 0;
    int prize = kGoldCone;
  } kFees[] = {
      {TentSN, 75},
      {TentBN, 150},
      {OakHouse, 262},
      {Hammock, 31},
      {Library, 112},
      {Cafe, 112},
      {Spa, 175},
      {CaveTentSR, 175, 7},
      {CaveTentBB, 250, 11, kDia},
      {TableC1, 81, 5},
      {BedC1, 150, 9},
      {CatBox, 112, 5},
      {SeeSawP2, 112, 5},
      {Store_Hotdog, 56, 5},
      {CatTower, 112, 4, kDia},
      {Igloo, 175, 7},
      {HighIgloo, 212, 10},
      {MountainVillaS2, 262, 13},
      {SmallSpa, 125, 7},
      {IcePalace, 112, 8},
      {SpaVilla, 212, 9, kDia},
      {SkiResort, 81, 3, kDia},
  };
  EnterQuietCamp();
  for (const auto& row : kFees) {
    SCOPED_TRACE(NameOf(row.id));
    // A new building is made for each reading, so no exits or takings carry over from the one
    // before.
    EXPECT_EQ(Takings(Make(row.id, 3), row.percent, false), (std::array{row.pine, 0, 0}));
    if (row.percent == 0) continue;
    // A won roll replaces the pine cones: the expected result is one cone of the prize kind and
    // zeros elsewhere.
    std::array<int, 3> tip{};
    tip[row.prize] = 1;
    EXPECT_EQ(Takings(Make(row.id, 3), row.percent, true), tip);
  }
}

TEST_F(TariffsTest, TheCampCarPaysGoldForEveryOtherRoundOfExits) {
  EnterQuietCamp();
  // One car serves all three rounds, because the alternation depends on what the car remembers
  // between them. A new car for each round would pay 5 every time.
  BuildingObject& car = Make(CampCar, 4);
  for (const int gold : {5, 0, 5}) EXPECT_EQ(Takings(car, 0, false), (std::array{0, gold, 0}));
}

}  // namespace
