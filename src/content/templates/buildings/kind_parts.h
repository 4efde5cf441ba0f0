// What the templates of the building kinds are put together from: seats, smoke and steam at the points of a drawing.
#pragma once

#include <vector>

#include "content/templates/buildings/building_parts.h"

class ParticleEmitter;

// One row of the table of kinds.
struct KindRow {
  PlacableObjectID id;
  Vec2Int footprint;
  void (*build)(SceneObject& root, const KindRow& row);
  // The numbers of its sub-kind, as its save record has them.
  int first = 0;
  int second = 0;
};

template <class Kind>
Kind& AddKind(SceneObject& root, const KindRow& row, std::string_view part = {}) {
  Kind& kind = AddBuilding<Kind>(root, row.id, row.footprint, part);
  // A lodging's pay floats clear above its cleaning bubble.
  if constexpr (requires { kind.bubbleOffset; }) kind.bubbleOffset = {0, 2.2f, 0};
  return kind;
}

// A seated guest is drawn over the building, and under the parts that cover it.
inline constexpr float kSeatDepth = -0.1f;
inline constexpr float kCoverDepth = -0.3f;

// The whole drawing of the building that `object` is a part of.
const Sprite& DrawingOf(const SceneObject& object);
// A child of `parent` at a point of the drawing. The parent is the picture, or a part directly on it.
SceneObject& AddAtPoint(SceneObject& parent, std::string_view point, float depth = 0);
// One for each of the points seat0, seat1, ...
std::vector<Ref<SceneObject>> AddSeats(SceneObject& parent);
// For seats so close together that guests of full size would overlap.
void ShrinkSitters(const std::vector<Ref<SceneObject>>& seats);
// A part that starts unseen.
SceneObject& AddHiddenPart(SceneObject& root, std::string_view part, float depth = 0);

// A thin wisp from the point "smoke", if the drawing has one.
SceneObject* AddChimneyWisp(SceneObject& parent);
// Rises from hot water of that width.
void AddSteam(SceneObject& at, float width);
// The boards over a building that is for sale, and the sign at that spot.
SceneObject& AddForSaleLook(SceneObject& root, Vec2 signSpot);

// The builders of the table's rows.
void BuildTent(SceneObject& root, const KindRow& row);
void BuildCaveTent(SceneObject& root, const KindRow& row);
void BuildIgloo(SceneObject& root, const KindRow& row);
void BuildMountainVilla(SceneObject& root, const KindRow& row);
void BuildSpaVilla(SceneObject& root, const KindRow& row);

void BuildCafe(SceneObject& root, const KindRow& row);
void BuildSpa(SceneObject& root, const KindRow& row);
void BuildTable(SceneObject& root, const KindRow& row);
void BuildBed(SceneObject& root, const KindRow& row);
void BuildCatBox(SceneObject& root, const KindRow& row);
void BuildCatTower(SceneObject& root, const KindRow& row);
void BuildStore(SceneObject& root, const KindRow& row);
void BuildSmallSpa(SceneObject& root, const KindRow& row);

void BuildHammock(SceneObject& root, const KindRow& row);
void BuildSeeSaw(SceneObject& root, const KindRow& row);
void BuildViking(SceneObject& root, const KindRow& row);
void BuildSkiResort(SceneObject& root, const KindRow& row);

void BuildStatue(SceneObject& root, const KindRow& row);
void BuildLight(SceneObject& root, const KindRow& row);
void BuildFlower(SceneObject& root, const KindRow& row);
void BuildTree(SceneObject& root, const KindRow& row);

void BuildCenter(SceneObject& root, const KindRow& row);
void BuildCampFire(SceneObject& root, const KindRow& row);
void BuildFarm(SceneObject& root, const KindRow& row);
