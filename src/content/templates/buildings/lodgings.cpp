// The templates of the lodgings that have seats, smoke or a sub-kind.
#include "buildings/kinds/b_cave_tent.h"
#include "buildings/kinds/b_igloo.h"
#include "buildings/kinds/b_mountain_villa.h"
#include "buildings/kinds/b_spa_villa.h"
#include "content/templates/buildings/kind_parts.h"
#include "platform/render/particle_emitter.h"

namespace {
// Fits any kind with the fields tentClass, tentColor and seatPos. The row's numbers are read as a
// tent's, whichever kind it is.
template <class Kind>
Kind& AddTent(SceneObject& root, const KindRow& row) {
  Kind& tent = AddKind<Kind>(root, row);
  tent.tentClass = static_cast<TentClass>(row.first);
  tent.tentColor = static_cast<TentColor>(row.second);
  tent.seatPos = AddSeats(BuildingPicture(root));
  ShrinkSitters(tent.seatPos);
  return tent;
}
}  // namespace

void BuildTent(SceneObject& root, const KindRow& row) {
  B_Tent& tent = AddTent<B_Tent>(root, row);
  tent.closeRenderer = &AddBuildingPart(root, "closed");
  SceneObject& snores = BuildingPicture(root).AddChild("Snores", {0.7f, 1});
  // At 0.8 a second and 2.4 seconds each, about two are in the air at a time. Order -1 puts them
  // behind whatever has order 0 in that layer.
  snores.Add<ParticleEmitter>(ParticleSettings{.sprite = "Effect/Sleep",
                                               .perSecond = 0.8f,
                                               .playOnCreate = true,
                                               .seconds = {2.4f, 2.4f},
                                               .direction = {55, 70},
                                               .speed = {0.6f, 0.7f},
                                               .scale = {0.5f, 0.6f},
                                               .growth = 1.8f},
                              Sorting{SortingLayer::WorldUI, -1});
  tent.sleepEffect = &snores;
}

void BuildCaveTent(SceneObject& root, const KindRow& row) { AddTent<B_CaveTent>(root, row); }

void BuildIgloo(SceneObject& root, const KindRow& row) {
  B_Igloo& igloo = AddTent<B_Igloo>(root, row);
  // AddTent has already stored the same two numbers as a tent's class and colour. Here they are
  // kept again under the igloo's own enums, so HighIceIgloo gets Big and Ice.
  igloo.iglooClass = static_cast<IglooClass>(row.first);
  igloo.iglooColor = static_cast<IglooColor>(row.second);
}

void BuildMountainVilla(SceneObject& root, const KindRow& row) {
  AddKind<B_MountainVilla>(root, row).villaClass = static_cast<VillaClass>(row.first);
  AddChimneyWisp(BuildingPicture(root));
}

void BuildSpaVilla(SceneObject& root, const KindRow& row) {
  B_SpaVilla& villa = AddKind<B_SpaVilla>(root, row);
  // Its front half is a deck that guests walk on, so it is sorted by the house's wall.
  BuildingBody(root).localPosition.z = 0;
  SceneObject& picture = BuildingPicture(root);
  const std::vector<Ref<SceneObject>> seats = AddSeats(picture);
  // Sits at the picture's origin, so points can be placed in it unshifted. It gathers the
  // chimney's wisp and all the steam under one object, which smokeEffect then refers to.
  SceneObject& vapour = picture.AddChild("Vapour");
  AddChimneyWisp(vapour);
  for (std::size_t i = 0; i < seats.size(); ++i) {
    // The drawing decides how many seats there are, and at() throws if the villa has fewer slots.
    // Each seat also needs its own part and point: seat1 goes with water1 and steam1.
    villa.seatPos.at(i) = seats[i];
    villa.waterOverlay.at(i) = &AddHiddenPart(root, "water" + std::to_string(i), kCoverDepth);
    AddSteam(AddAtPoint(vapour, "steam" + std::to_string(i)), 1.2f);
  }
  villa.smokeEffect = &vapour;
  villa.closedLook = &AddForSaleLook(root, {-2.7f, -3.9f});
}
