// The templates of the services in which guests sit, lie, bathe or eat.
#include "buildings/kinds/b_bed.h"
#include "buildings/kinds/b_cafe.h"
#include "buildings/kinds/b_cat_box.h"
#include "buildings/kinds/b_cat_tower.h"
#include "buildings/kinds/b_small_spa.h"
#include "buildings/kinds/b_spa.h"
#include "buildings/kinds/b_store.h"
#include "buildings/kinds/b_table.h"
#include "content/templates/buildings/kind_parts.h"

namespace {
template <class Kind>
Kind& AddSeated(SceneObject& root, const KindRow& row, std::string_view part = {}) {
  Kind& service = AddKind<Kind>(root, row, part);
  // The seat points are read from the whole drawing even when the picture shows only one part of
  // it, as with the spa's "base".
  service.seatPos = AddSeats(BuildingPicture(root));
  // Over low furniture the money bubble comes down to just above the guests' heads.
  if (DrawingOf(root).ink.max.y < 2 * kPixelsPerUnit) service.bubblePosY = 1;
  return service;
}

// Its part "front" is drawn over its guests.
template <class Kind>
Kind& AddCovered(SceneObject& root, const KindRow& row) {
  Kind& service = AddSeated<Kind>(root, row);
  // At -0.3 against the seats' -0.1, this part covers the lower z of the guests and still leaves
  // room for steam in front.
  AddBuildingPart(root, "front", kCoverDepth);
  return service;
}
}  // namespace

void BuildCafe(SceneObject& root, const KindRow& row) {
  AddKind<B_Cafe>(root, row);
  // Unlike AddChimneyWisp, this does not test for the point first, so the drawing has to have
  // "smoke".
  AddSteam(AddAtPoint(BuildingPicture(root), "smoke"), 0.8f);
}

void BuildSpa(SceneObject& root, const KindRow& row) {
  B_Spa& spa = AddSeated<B_Spa>(root, row, "base");
  spa.houseObject = &AddBuildingPart(root, "house");
  spa.statueObject = &AddBuildingPart(root, "statue");
  // Here the component fixes the number of overlays, not the drawing as in the spa villa. The
  // drawing must supply a part for each of them, counted from water0.
  for (std::size_t i = 0; i < spa.waterOverlay.size(); ++i) {
    spa.waterOverlay[i] = &AddHiddenPart(root, "water" + std::to_string(i), kCoverDepth);
  }
  AddSteam(AddAtPoint(BuildingPicture(root), "smoke"), 4.5f);
}

void BuildTable(SceneObject& root, const KindRow& row) {
  B_Table& table = AddCovered<B_Table>(root, row);
  // The world is the row's first number and the class its second; BuildBed reads its row in the
  // same order.
  table.tableWorld = static_cast<TableWorld>(row.first);
  table.tableClass = static_cast<TableClass>(row.second);
}

void BuildBed(SceneObject& root, const KindRow& row) {
  B_Bed& bed = AddCovered<B_Bed>(root, row);
  bed.bedWorld = static_cast<BedWorld>(row.first);
  bed.bedClass = static_cast<BedClass>(row.second);
}

void BuildCatBox(SceneObject& root, const KindRow& row) { AddCovered<B_CatBox>(root, row); }

void BuildCatTower(SceneObject& root, const KindRow& row) { AddSeated<B_CatTower>(root, row); }

void BuildStore(SceneObject& root, const KindRow& row) {
  B_Store& store = AddKind<B_Store>(root, row);
  store.storeClass = static_cast<StoreClass>(row.first);
  // The food's path hangs on the id, not on storeClass, so each store id needs a "food" drawing of
  // its own.
  store.foodSpr = Sprites::Load(BuildingPath(row.id) + "/food");
}

void BuildSmallSpa(SceneObject& root, const KindRow& row) {
  B_SmallSpa& tub = AddSeated<B_SmallSpa>(root, row);
  // One tub has one overlay, so the part is called "water" without a number. It starts hidden, as
  // the spa's overlays do.
  tub.waterOverlay = &AddHiddenPart(root, "water", kCoverDepth);
  AddSteam(AddAtPoint(BuildingPicture(root), "steam"), 1.6f);
}
