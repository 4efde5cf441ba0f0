// The templates of every building that is not a decoration.
#include "buildings/kinds/b_camp_car.h"
#include "buildings/kinds/b_ice_palace.h"
#include "buildings/kinds/b_library.h"
#include "buildings/kinds/b_museum.h"
#include "buildings/kinds/b_oak_house.h"
#include "content/templates/buildings/kind_parts.h"
#include "platform/scene/object_template.h"

namespace {

// A kind that is its picture and no more.
template <class Kind>
void Plain(SceneObject& root, const KindRow& row) {
  AddKind<Kind>(root, row);
}

template <class First, class Second = int>
constexpr KindRow Row(PlacableObjectID id, Vec2Int footprint, decltype(KindRow::build) build, First first,
                      Second second = 0) {
  return {id, footprint, build, static_cast<int>(first), static_cast<int>(second)};
}

using enum PlacableObjectID;

constexpr KindRow kKinds[] = {
    Row(Center, {6, 4}, BuildCenter, 1),
    {CampFire, {2, 2}, BuildCampFire},
    Row(TentSN, {3, 3}, BuildTent, TentClass::Normal, TentColor::Normal),
    Row(TentSY, {3, 3}, BuildTent, TentClass::Normal, TentColor::Yellow),
    Row(TentSR, {3, 3}, BuildTent, TentClass::Normal, TentColor::Red),
    Row(TentSB, {3, 3}, BuildTent, TentClass::Normal, TentColor::Blue),
    Row(TentBN, {4, 3}, BuildTent, TentClass::Big, TentColor::Normal),
    Row(TentBY, {4, 3}, BuildTent, TentClass::Big, TentColor::Yellow),
    Row(TentBR, {4, 3}, BuildTent, TentClass::Big, TentColor::Red),
    Row(TentBB, {4, 3}, BuildTent, TentClass::Big, TentColor::Blue),
    {OakHouse, {4, 4}, Plain<B_OakHouse>},
    {CampCar, {5, 2}, Plain<B_CampCar>},
    {Cafe, {6, 3}, BuildCafe},
    {Library, {7, 3}, Plain<B_Library>},
    {Hammock, {5, 1}, BuildHammock},
    {Spa, {10, 4}, BuildSpa},
    {Museum, {6, 3}, Plain<B_Museum>},
    {Farm, {13, 7}, BuildFarm},

    {Center_Cave, {6, 4}, BuildCenter},
    Row(CaveTentSY, {3, 3}, BuildCaveTent, TentClass::Normal, TentColor::Yellow),
    Row(CaveTentSR, {3, 3}, BuildCaveTent, TentClass::Normal, TentColor::Red),
    Row(CaveTentSB, {3, 3}, BuildCaveTent, TentClass::Normal, TentColor::Blue),
    Row(CaveTentBY, {4, 3}, BuildCaveTent, TentClass::Big, TentColor::Yellow),
    Row(CaveTentBR, {4, 3}, BuildCaveTent, TentClass::Big, TentColor::Red),
    Row(CaveTentBB, {4, 3}, BuildCaveTent, TentClass::Big, TentColor::Blue),
    Row(TableC1, {4, 2}, BuildTable, TableWorld::Cave, TableClass::CaveTable1),
    Row(TableC2, {4, 2}, BuildTable, TableWorld::Cave, TableClass::CaveTable2),
    Row(TableC3, {4, 2}, BuildTable, TableWorld::Cave, TableClass::CaveTable3),
    Row(BedC1, {3, 2}, BuildBed, BedWorld::Cave, BedClass::CaveBed1),
    Row(BedC2, {3, 2}, BuildBed, BedWorld::Cave, BedClass::CaveBed2),
    Row(BedC3, {3, 2}, BuildBed, BedWorld::Cave, BedClass::CaveBed3),

    {Center_Playground, {6, 4}, BuildCenter},
    {CatBox, {2, 2}, BuildCatBox},
    Row(SeeSawP1, {3, 1}, BuildSeeSaw, SeeSawWorld::Playground, SeeSawClass::SeeSawP1),
    Row(SeeSawP2, {3, 1}, BuildSeeSaw, SeeSawWorld::Playground, SeeSawClass::SeeSawP2),
    Row(SeeSawP3, {3, 1}, BuildSeeSaw, SeeSawWorld::Playground, SeeSawClass::SeeSawP3),
    Row(SeeSawP4, {3, 1}, BuildSeeSaw, SeeSawWorld::Playground, SeeSawClass::SeeSawP4),
    Row(Parasol, {4, 2}, BuildTable, TableWorld::Playground, TableClass::Parasol),
    Row(Store_Popcorn, {3, 2}, BuildStore, StoreClass::Popcorn),
    Row(Store_Hotdog, {3, 2}, BuildStore, StoreClass::Hotdog),
    Row(Store_IceCream, {3, 2}, BuildStore, StoreClass::IceCream),
    {CatTower, {4, 2}, BuildCatTower},
    {Viking, {7, 3}, BuildViking},

    {Center_SnowMountain, {6, 4}, BuildCenter},
    Row(Igloo, {3, 3}, BuildIgloo, IglooClass::Normal, IglooColor::Normal),
    Row(IceIgloo, {3, 3}, BuildIgloo, IglooClass::Normal, IglooColor::Ice),
    Row(HighIgloo, {4, 3}, BuildIgloo, IglooClass::Big, IglooColor::Normal),
    Row(HighIceIgloo, {4, 3}, BuildIgloo, IglooClass::Big, IglooColor::Ice),
    Row(MountainVillaS1, {5, 5}, BuildMountainVilla, VillaClass::S1),
    Row(MountainVillaS2, {5, 5}, BuildMountainVilla, VillaClass::S2),
    Row(MountainVillaS3, {5, 6}, BuildMountainVilla, VillaClass::S3),
    {SpaVilla, {9, 8}, BuildSpaVilla},
    {SmallSpa, {3, 2}, BuildSmallSpa},
    {IcePalace, {6, 4}, Plain<B_IcePalace>},
    {SkiResort, {10, 8}, BuildSkiResort},
};

const TemplateRegistration kTemplates([] {
  for (const KindRow& row : kKinds) {
    ObjectTemplate::Register(BuildingPath(row.id), [&row](SceneObject& root) { row.build(root, row); });
  }
});

}  // namespace
