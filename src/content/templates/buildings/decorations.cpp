// The templates of the statues, lights, flowers and trees.
#include "buildings/decorations/c_flower.h"
#include "buildings/decorations/c_tree.h"
#include "buildings/decorations/plain_decorations.h"
#include "content/templates/buildings/building_parts.h"
#include "platform/scene/object_template.h"

namespace {

using enum PlacableObjectID;

void BuildStatue(SceneObject& root, PlacableObjectID id, int type) {
  const auto statueType = static_cast<StatueType>(type);
  const bool isTall = statueType == StatueType::LongCat || statueType == StatueType::GoldLongCat;
  AddBuilding<B_Statue>(root, id, {isTall ? 2 : 3, 2}).statueType = statueType;
}

void BuildLight(SceneObject& root, PlacableObjectID id, int type) {
  AddBuilding<B_Light>(root, id, {1, 1}).lightType = static_cast<LightType>(type);
}

void BuildFlower(SceneObject& root, PlacableObjectID id, int type) {
  AddBuilding<C_Flower>(root, id, {1, 1}).flowerType = static_cast<FlowerType>(type);
}

void BuildTree(SceneObject& root, PlacableObjectID id, int type) {
  AddBuilding<C_Tree>(root, id, {1, 1}).species = static_cast<TreeSpecies>(type);
}

// Consecutive ids with consecutive types.
struct DecorationRow {
  void (*build)(SceneObject&, PlacableObjectID, int);
  PlacableObjectID first;
  PlacableObjectID last;
  int firstType;
};

constexpr DecorationRow kDecorations[] = {
    {BuildStatue, StatueN, StatueGB, static_cast<int>(StatueType::NyanCat)},
    {BuildStatue, Pot, Wagon, static_cast<int>(StatueType::Pot)},
    {BuildStatue, Balloons, ChristmasRide, static_cast<int>(StatueType::Balloons)},
    // The snow mountain's records store its two under the numbers of the Christmas pair.
    {BuildStatue, Snowman, Tree, static_cast<int>(StatueType::ChristmasSnowMan)},
    {BuildLight, LightW, LightB, static_cast<int>(LightType::White)},
    {BuildFlower, FlowerY, Flower_Sunflower, static_cast<int>(FlowerType::Yellow)},
    {BuildFlower, Flower_Nyangson, Flower_Nyangbal, static_cast<int>(FlowerType::Nyangson)},
    {BuildTree, SakuraR, Tree_Heart, static_cast<int>(C_Tree::kFirstPlanted)},
};

void RegisterDecorations() {
  for (const DecorationRow& row : kDecorations) {
    for (int i = 0; row.first + i <= row.last; ++i) {
      ObjectTemplate::Register(BuildingPath(row.first + i),
                               [&row, i](SceneObject& root) { row.build(root, row.first + i, row.firstType + i); });
    }
  }
}

const TemplateRegistration kRegistration(RegisterDecorations);

}  // namespace
