// The templates of every object that can be placed on a camp's grid.
#include "buildings/kinds/b_camp_car.h"
#include "buildings/kinds/b_ice_palace.h"
#include "buildings/kinds/b_library.h"
#include "buildings/kinds/b_museum.h"
#include "buildings/kinds/b_oak_house.h"
#include "content/templates/buildings/kind_parts.h"
#include "platform/scene/object_template.h"
#include "world/nature/tree_species.h"

namespace {

// A kind that is its picture and no more.
template <class Kind>
void Plain(SceneObject& root, const KindRow& row) {
  // The row's two numbers are not read here, and the new component is left with its own defaults.
  // A kind that needs a sub-kind, seats or effects must have a builder of its own instead.
  AddKind<Kind>(root, row);
}

// Scoped enumerators do not turn into int by themselves, so Row does the casting once for the
// whole table. Its parameter types are free: the compiler does not notice an enum that belongs to
// another builder, or two values in the wrong order. The builder casts them back by position. The
// row of TentBY, for example, stores TentClass::Big in `first` and TentColor::Yellow in `second`,
// and AddTent reads them in that order.
template <class First, class Second = int>
constexpr KindRow Row(PlacableObjectID id, Vec2Int footprint, decltype(KindRow::build) build, First first,
                      Second second = 0) {
  // A plain int passes through the cast as well, as the 1 in the row of Center does. Rows written
  // with bare braces skip this function and leave both numbers at 0.
  return {id, footprint, build, static_cast<int>(first), static_cast<int>(second)};
}

using enum PlacableObjectID;

// A row's position is its id's number, so a new row goes exactly where its enumerator stands, not
// at the end of its group. The order of the two numbers depends on the builder: tents and igloos
// put the class first and the colour second, while tables, beds and see-saws put the world first
// and the class second. Two ids may share a sub-kind, as Snowman and ChristmasSnowMan do, so a
// sub-kind does not identify the object; the id does.
constexpr KindRow kKinds[] = {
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

    // The long cats stand on a narrower base than the other statues.
    Row(StatueN, {3, 2}, BuildStatue, StatueType::NyanCat),
    Row(StatueL, {2, 2}, BuildStatue, StatueType::LongCat),
    Row(StatueB, {3, 2}, BuildStatue, StatueType::BongoCat),
    Row(StatueGN, {3, 2}, BuildStatue, StatueType::GoldNyanCat),
    Row(StatueGL, {2, 2}, BuildStatue, StatueType::GoldLongCat),
    Row(StatueGB, {3, 2}, BuildStatue, StatueType::GoldBongoCat),
    Row(LightW, {1, 1}, BuildLight, LightType::White),
    Row(LightB, {1, 1}, BuildLight, LightType::Black),
    Row(FlowerY, {1, 1}, BuildFlower, FlowerType::Yellow),
    Row(FlowerR, {1, 1}, BuildFlower, FlowerType::Red),
    Row(FlowerB, {1, 1}, BuildFlower, FlowerType::Blue),
    Row(FlowerS, {1, 1}, BuildFlower, FlowerType::Sinbi),
    Row(Flower_Peony, {1, 1}, BuildFlower, FlowerType::Peony),
    Row(Flower_Zinnia, {1, 1}, BuildFlower, FlowerType::Zinnia),
    Row(Flower_Conyza, {1, 1}, BuildFlower, FlowerType::Conyza),
    Row(Flower_MorningGlory, {1, 1}, BuildFlower, FlowerType::MorningGlory),
    Row(Flower_SpringFlower, {1, 1}, BuildFlower, FlowerType::SpringFlower),
    Row(Flower_Azalea, {1, 1}, BuildFlower, FlowerType::Azalea),
    Row(Flower_Platycodon, {1, 1}, BuildFlower, FlowerType::Platycodon),
    Row(Flower_LilyOfTheValley, {1, 1}, BuildFlower, FlowerType::LilyOfTheValley),
    Row(Flower_Hydrangea, {1, 1}, BuildFlower, FlowerType::Hydrangea),
    Row(Flower_Sunflower, {1, 1}, BuildFlower, FlowerType::Sunflower),
    Row(SakuraR, {1, 1}, BuildTree, TreeSpecies::SakuraR),
    Row(SakuraB, {1, 1}, BuildTree, TreeSpecies::SakuraB),
    Row(Tree_Orange, {1, 1}, BuildTree, TreeSpecies::Orange),
    Row(Tree_White, {1, 1}, BuildTree, TreeSpecies::White),
    Row(Tree_Purple, {1, 1}, BuildTree, TreeSpecies::Purple),
    Row(Tree_Red, {1, 1}, BuildTree, TreeSpecies::Red),
    Row(Tree_NightSky, {1, 1}, BuildTree, TreeSpecies::NightSky),
    Row(Tree_CatUmbrella, {1, 1}, BuildTree, TreeSpecies::CatUmbrella),
    Row(Tree_CottonCandy, {1, 1}, BuildTree, TreeSpecies::CottonCandy),
    Row(Tree_CatFoot, {1, 1}, BuildTree, TreeSpecies::CatFoot),
    Row(Rattan, {1, 1}, BuildTree, TreeSpecies::Rattan),
    Row(Tree_Heart, {1, 1}, BuildTree, TreeSpecies::Heart),

    Row(Center, {6, 4}, BuildCenter, 1),
    {CampFire, {2, 2}, BuildCampFire},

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
    Row(Pot, {3, 2}, BuildStatue, StatueType::Pot),
    Row(Wagon, {3, 2}, BuildStatue, StatueType::Wagon),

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
    Row(Balloons, {3, 2}, BuildStatue, StatueType::Balloons),
    Row(ChristmasSnowMan, {3, 2}, BuildStatue, StatueType::ChristmasSnowMan),
    Row(ChristmasTree, {3, 2}, BuildStatue, StatueType::ChristmasTree),
    Row(ChristmasRide, {3, 2}, BuildStatue, StatueType::ChristmasRide),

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
    // The snow mountain's records store its two under the numbers of the Christmas pair.
    Row(Snowman, {3, 2}, BuildStatue, StatueType::ChristmasSnowMan),
    Row(Tree, {3, 2}, BuildStatue, StatueType::ChristmasTree),
    Row(Flower_Nyangson, {1, 1}, BuildFlower, FlowerType::Nyangson),
    Row(Flower_Nyangbal, {1, 1}, BuildFlower, FlowerType::Nyangbal),
};

// One row for each placeable object, in the order of their ids.
constexpr bool IsEveryObjectInOrder() {
  // Comparing each id with its index catches a gap, a duplicate and a swap alike. If the rows of
  // LightW and LightB changed places, the first of them would already differ from its index and
  // the build would stop.
  for (int i = 0; i < kPlacableObjectCount; ++i) {
    if (static_cast<int>(kKinds[i].id) != i) return false;
  }
  return true;
}
// The size is compared first, so the loop is never evaluated on a table that is too short for its
// indices. The size check is also what catches surplus rows, since the loop looks at no more than
// kPlacableObjectCount of them.
static_assert(std::size(kKinds) == kPlacableObjectCount && IsEveryObjectInOrder());

// One registration object serves the whole table, so adding a row is enough to get its template.
// The table is constexpr and therefore complete before any dynamic initialisation, whatever the
// order of the source files.
const TemplateRegistration kTemplates([] {
  // The loop must go by reference. With a copy, the lambda below would hold a reference to a loop
  // variable that is gone after each pass, whereas the elements of kKinds last as long as the
  // program.
  for (const KindRow& row : kKinds) {
    // The name comes from BuildingPath, the same function DrawingOf uses to find the sprite, so an
    // object's template and its drawing are looked up under one path. The row is handed back to
    // its own builder, which takes the id, the footprint and the sub-kind from it.
    ObjectTemplate::Register(BuildingPath(row.id), [&row](SceneObject& root) { row.build(root, row); });
  }
});

}  // namespace
