// The templates of the statues, lights, flowers and trees.
#include "buildings/decorations/c_flower.h"
#include "buildings/decorations/c_tree.h"
#include "buildings/decorations/plain_decorations.h"
#include "content/templates/buildings/kind_parts.h"

// The cast back to the enum is unchecked, and Row accepts a value of another enum just as readily.
// A table row therefore has to pair this builder with a StatueType; the other three builders
// depend on the same agreement.
void BuildStatue(SceneObject& root, const KindRow& row) {
  AddKind<B_Statue>(root, row).statueType = static_cast<StatueType>(row.first);
}

void BuildLight(SceneObject& root, const KindRow& row) {
  AddKind<B_Light>(root, row).lightType = static_cast<LightType>(row.first);
}

void BuildFlower(SceneObject& root, const KindRow& row) {
  AddKind<C_Flower>(root, row).flowerType = static_cast<FlowerType>(row.first);
}

void BuildTree(SceneObject& root, const KindRow& row) {
  AddKind<C_Tree>(root, row).species = static_cast<TreeSpecies>(row.first);
}
