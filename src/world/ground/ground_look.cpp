/*
 * Builds a camp's ground once, as children and components of one new object. The flat layers
 * become shapes traced from the terrain, the scatter rules become decal fields, and letters in the
 * scenery text become single props. Scattering draws from fixed seeds, so the order and number of
 * random draws decide where everything lands. Standing things carry their height on the map in z,
 * as rows of decals or as single props.
 */
#include "world/ground/ground_look.h"

#include <map>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"
#include "world/night_mask_controller.h"

namespace {
using Height = GroundLook::Height;

constexpr Sorting kSoil{SortingLayer::Background, 0};
constexpr Sorting kLayers{SortingLayer::Background, 1};
constexpr Sorting kFlat{SortingLayer::Background, 2};
constexpr Sorting kFlatProps{SortingLayer::Background, 3};
constexpr Sorting kStanding{SortingLayer::WorldObject, 0};
constexpr Sorting kAir{SortingLayer::Night, -1};
// By Height.
constexpr Sorting kPlaces[] = {kSoil, kFlat, kStanding, kAir, NightMaskController::kLights};

// Trees that stand just below the map reach up into it.
constexpr int kOverhang = 2;
constexpr float kJitter = 0.32f;

// Looks for a letter in the cell's own row and the four above it, up to two cells to either side.
// Something standing here would be in front of such a prop and could cover it.
bool IsBeforeProp(const Terrain& terrain, Vec2Int cell) {
  bool found = false;
  WorldRule::ForEachCell(cell - Vec2Int(2, 0), {5, 5},
                         [&](Vec2Int near) { found |= std::isalpha(terrain.Mark(near)) != 0; });
  return found;
}

std::vector<Decal> Strew(const GroundLook::Scatter& rule, const Terrain& terrain, RandomStream random) {
  const auto oneOf = [&random](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
  std::vector<Decal> decals;
  const auto isCrowded = [&](Vec2 position) {
    for (auto other = decals.rbegin(); other != decals.rend(); ++other) {
      // This counts on cells coming row by row from the bottom. Jitter spreads one row over at
      // most 0.64, so with a slack of 1 everything placed earlier is out of range too and the
      // search can stop.
      if (position.y - other->position.y > rule.spacing + 1) break;
      if (glm::distance(position, other->position) < rule.spacing) return true;
    }
    return false;
  };
  WorldRule::ForEachCell(Vec2Int(-kOverhang), Vec2Int(World::gridSize + 2 * kOverhang), [&](Vec2Int cell) {
    if (random.Value() > rule.chance || !terrain.IsAllAround(rule.area, cell, Vec2Int(rule.margin))) return;
    const bool standing = rule.height == Height::Standing;
    const Vec2 position = Vec2(cell) + 0.5f + Vec2{random.Range(-kJitter, kJitter), random.Range(-kJitter, kJitter)};
    if (isCrowded(position) || (standing && IsBeforeProp(terrain, cell))) return;
    const Sprite* sprite = Sprites::Load(oneOf(rule.sprites));
    const float scale = rule.scale * random.Range(0.84f, 1.16f);
    // What stands has its shade on the right, and so cannot be mirrored.
    const float facing = standing || random.Value() < 0.5f ? 1 : -1;
    if (sprite)
      decals.push_back({sprite, position, {facing * scale, scale}, oneOf(rule.tints), rule.motion, random.Value()});
  });
  return decals;
}

void AddScatter(SceneObject& ground, const GroundLook& look, const Terrain& terrain) {
  // One field for each height, except that what stands needs one for each row to be sorted by.
  std::map<std::pair<Height, int>, std::vector<Decal>> fields;
  // A rule's seed is its place in the list, starting at 1. Inserting a rule therefore moves the
  // pictures of those after it, while appending one leaves the others where they were.
  std::uint64_t seed = 0;
  for (const GroundLook::Scatter& rule : look.scatter) {
    for (const Decal& decal : Strew(rule, terrain, RandomStream(++seed))) {
      const int row = rule.height == Height::Standing ? static_cast<int>(std::floor(decal.position.y)) : 0;
      fields[{rule.height, row}].push_back(decal);
    }
  }
  for (auto& [key, decals] : fields) {
    const auto [height, row] = key;
    // Higher ones come first, so that those further down, being nearer to the viewer, are painted
    // over them.
    if (height == Height::Standing) std::ranges::stable_sort(decals, {}, [](const Decal& d) { return -d.position.y; });
    SceneObject& field = ground.AddChild("Scatter");
    field.localPosition.z = static_cast<float>(row) + 0.5f;
    field.Add<DecalField>(std::move(decals), kPlaces[static_cast<int>(height)]);
  }
}

void AddProp(SceneObject& ground, const GroundLook::Prop& prop, Vec2Int cell) {
  SceneObject& object = ground.AddChild("Prop", Vec2(cell) + 0.5f + prop.offset);
  object.localPosition.z = object.localPosition.y;
  if (const Sprite* sprite = object.Add<SpriteRenderer>(prop.sprite, prop.flat ? kFlatProps : kStanding).sprite) {
    AddNightLights(object, *sprite, prop.light);
  }
}
}  // namespace

void GroundLook::Build(World::WorldType camp, SceneObject& camera) const {
  const Terrain terrain(camp);
  camera.Get<Camera>()->background = base;
  SceneObject& ground = SceneObject::Create("Ground");
  for (const Layer& layer : layers) {
    // This refers to locals of this call and must not outlive it. GroundShape calls it only while
    // being constructed and does not keep it.
    const auto inside = [&](Vec2Int cell) { return terrain.Is(layer.area, cell); };
    ground.Add<GroundShape>(inside, layer.style).sorting = kLayers;
  }
  AddScatter(ground, *this, terrain);
  WorldRule::ForEachCell([&](Vec2Int cell) {
    for (const Prop& prop : props) {
      if (prop.mark == terrain.Mark(cell)) AddProp(ground, prop, cell);
    }
  });
}
