// The templates of wild nature, the leaves that fall from a tree being felled, and the dropped item.
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/tween/animator.h"
#include "world/nature/n_berry_bush.h"
#include "world/nature/n_leaves.h"
#include "world/nature/n_rock.h"
#include "world/nature/n_tree.h"
#include "world/nature/n_weed.h"
#include "world/nature/world_drop_item.h"
#include "world/night_light.h"

namespace {
// Gives the new component back as its base, so that BuildNature can read its footprint without
// knowing the kind.
template <class Kind>
NatureObject& Plain(SceneObject& root) {
  return root.Add<Kind>();
}

// The member and its value are template arguments, not parameters, so each instantiation has the
// same signature as Plain and can stand in the table as a bare function pointer.
template <class Kind, auto Field, auto Species>
NatureObject& OfSpecies(SceneObject& root) {
  Kind& kind = root.Add<Kind>();
  kind.*Field = Species;
  return kind;
}

template <RockSpecies Species>
constexpr auto kCaveRock = OfSpecies<N_CaveRock, &N_CaveRock::species, Species>;
template <PGSpecies Species>
constexpr auto kCrop = OfSpecies<N_Playground, &N_Playground::pgSpecies, Species>;

// The name serves twice: after "NatureObject/" it is both the path the template is registered
// under and the path of the sprite it shows. Rows that share a kind, such as the five weeds,
// therefore differ only in their picture.
constexpr struct NatureRow {
  const char* name;
  NatureObject& (*addKind)(SceneObject&);
} kNature[] = {
    {"Weed0", Plain<N_Weed>},
    {"Weed1", Plain<N_Weed>},
    {"Weed2", Plain<N_Weed>},
    {"Weed3", Plain<N_Weed>},
    {"Weed4", Plain<N_Weed>},
    {"Rock0", Plain<N_Rock>},
    {"Rock1", Plain<N_Rock>},
    {"Tree", Plain<N_Tree>},
    {"TreeApple", OfSpecies<N_Tree, &N_Tree::species, TreeSpecies::Apple>},
    {"BerryBush", Plain<N_BerryBush>},
    {"Leaves", Plain<N_Leaves>},
    {"Cave_Rock0", Plain<N_CaveRock>},
    {"Cave_Rock1", Plain<N_CaveRock>},
    {"Cave_IronRock", kCaveRock<RockSpecies::Iron>},
    {"Cave_SilverRock", kCaveRock<RockSpecies::Silver>},
    {"Cave_DiaRock", kCaveRock<RockSpecies::Dia>},
    {"Playground_Corn", kCrop<PGSpecies::Corn>},
    {"Playground_Sunflower", kCrop<PGSpecies::Sunflower>},
    {"SnowMountain_Snow0", Plain<N_Snow>},
    {"SnowMountain_Snow1", Plain<N_Snow>},
    {"SnowMountain_SnowTree", Plain<N_SnowTree>},
    {"SnowMountain_SnowWeed", Plain<N_SnowWeed>},
};

// Key times run from 0 to 1 whatever the clip's length, so 0.15 in the half-second Shake comes
// after 0.075 seconds. Shake and Pass end on rotation 0 (and scale 1), which lets them hand over
// to Idle without a jump. Destroy names no next state and ends at scale 0, so the object stays
// shrunk away.
const AnimationSet kNatureAnimations{{
    {.state = "Idle"},
    {.state = "Shake",
     .seconds = 0.5f,
     .loop = false,
     .tracks = {{"", Channel::Rotation, {{0, 0}, {0.15f, -4}, {0.4f, 3}, {0.7f, -1.5f}, {1, 0}}},
                {"", Channel::ScaleY, {{0, 1}, {0.15f, 0.93f}, {0.45f, 1.03f}, {1, 1}}}},
     .next = "Idle"},
    {.state = "Pass",
     .seconds = 0.7f,
     .loop = false,
     .tracks = {{"", Channel::Rotation, {{0, 0}, {0.2f, 9}, {0.5f, -7}, {0.75f, 3}, {1, 0}}}},
     .next = "Idle"},
    {.state = "Destroy",
     .seconds = 0.6f,
     .loop = false,
     .tracks = {{"", Channel::ScaleX, {{0, 1}, {0.25f, 1.15f}, {1, 0}}},
                {"", Channel::ScaleY, {{0, 1}, {0.25f, 0.85f}, {0.5f, 1.05f}, {1, 0}}}}},
}};

// Body is lowered to the foot and Picture is raised by the same amount inside it, so the sprite
// stays centred on the root while turning and scaling about the foot. With two rows the offsets
// are -0.62 and +0.62; changing one without the other would shift the picture off its footprint.
void BuildNature(SceneObject& root, const NatureRow& row, const std::string& path) {
  // It sways and shrinks about its foot, which lies this far below the middle of each row of its footprint.
  constexpr float kFootPerRow = 0.31f;
  // The footprint is known only once the kind's component exists, so this must come before the
  // children are placed.
  const auto rows = static_cast<float>(row.addKind(root).objectSize.y);
  SceneObject& body = root.AddChild("Body", {0, -kFootPerRow * rows});
  // Whoever stands on the lower row of a weed is in front of it, and on the upper row behind.
  body.localPosition.z = -0.3f * (rows - 1);
  // The animator belongs on the body, whose origin is the foot; on the picture it would turn the
  // sprite about its own middle.
  body.Add<Animator>(kNatureAnimations);
  SceneObject& picture = body.AddChild("Picture", {0, kFootPerRow * rows});
  // The lights are worked out from the sprite, so a picture that has none gets no lights.
  if (const Sprite* sprite = picture.Add<SpriteRenderer>(path).sprite) {
    AddNightLights(picture, *sprite, {.radius = 1.6f, .color = Color::Hex(0x8fe3ff)});
  }
}

void RegisterNature() {
  for (const NatureRow& row : kNature) {
    const std::string path = std::string("NatureObject/") + row.name;
    // The row can be captured by reference because the table is static, but the path is a local of
    // this loop pass and must be copied into the builder, which runs later.
    ObjectTemplate::Register(path, [&row, path](SceneObject& root) { BuildNature(root, row, path); });
  }
}

void BuildFallingLeaves(SceneObject& root) {
  ParticleSettings leaves{.sprite = "Effect/Leaf", .perSecond = 5, .playOnCreate = true, .seconds = {1.4f, 2}};
  leaves.area = {2.2f, 1.6f};
  leaves.direction = {220, 320};
  leaves.speed = {0.6f, 1.4f};
  leaves.acceleration = {0, -0.5f};
  leaves.scale = {0.7f, 1.1f};
  leaves.spin = {-160, 160};
  root.Add<ParticleEmitter>(leaves);
}

// Builds a drop that has no item yet and hands the component pointers to the parts that it works
// with.
void BuildDrop(SceneObject& root) {
  root.tag = WorldDropItem::kTag;
  WorldDropItem& drop = root.Add<WorldDropItem>();
  drop.myCollider = &root.Add<Collider>(0.8f);
  // The component gets the "Ground" parent and not the sprite below it, so the shadow's own offset
  // and scale survive whatever is done to the parent.
  drop.shadow = &root.AddChild("Ground");
  SceneObject& shade = drop.shadow->AddChild("Shadow", {0.05f, -0.3f});
  shade.SetScale(0.75f);
  shade.Add<SpriteRenderer>("Effect/Shadow", Sorting{SortingLayer::Floor, 1});
  SceneObject& icon = root.AddChild("Icon", {0, 0.1f});
  icon.SetScale(0.55f);
  // No sprite is given here, since the same template serves for every item.
  drop.spriteRenderer = &icon.Add<SpriteRenderer>();
  drop.spriteRenderer->material = Material::AddColor;
}

// These objects register the templates as they are constructed during static initialisation; the
// first runs a function that registers the whole table.
const TemplateRegistration kNatureFamily(RegisterNature);
const TemplateRegistration kLeaf("Effect/Leaf", BuildFallingLeaves);
const TemplateRegistration kDrop("Item/ItemObject", BuildDrop);
}  // namespace
