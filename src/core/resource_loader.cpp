/*
 * Turns ids, types and names into sprites and scene objects, mostly by building a resource path
 * and passing it to Sprites or Instantiate. The paths are the link to the stored resources, so a
 * changed table entry or format string must match the resource's name. A worker look without art
 * falls back to look 0, and an unknown map code to a weed, so that a bad number still gives
 * something to show. DropItem puts items into the world, except while it is being edited.
 */
#include "core/resource_loader.h"

#include <fmt/core.h>

#include "buildings/building_ids.h"
#include "buildings/kinds/crop_type.h"
#include "characters/character_renderer.h"
#include "characters/guest.h"
#include "characters/worker.h"
#include "core/cone_type.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "items/item.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_text_bubble.h"
#include "world/nature/collectable.h"
#include "world/nature/world_drop_item.h"
#include "world/world.h"

namespace {

// Indexed by the value of ActionIconType without a check, so the order must follow that enum and a
// new icon needs an entry here.
constexpr std::string_view kActionIcons[] = {
    "Cancel",   "Cleaning",  "Collect", "Collection", "Cook",    "Craft",     "Demolish", "Eat",   "Farm",
    "Research", "Inventory", "Okay",    "Recruit",    "LevelUp", "Reinstall", "Shop",     "InApp", "Skin",
};

// From NatureObjectType::None on.
constexpr std::string_view kNatureTypes[] = {"None", "Rock",   "Tree",       "BerryBush",
                                             "Weed", "Leaves", "Playground", "Snow"};

// Ties a number used in map data to the path of the template it stands for.
struct MapObjectRow {
  int code;
  std::string_view path;
};

// The codes have gaps, so they are searched for and not used as an index. Several codes may share
// a path, as 8 and 201 do. The first row is also the fallback of ParseToObject and must stay a
// harmless object.
constexpr MapObjectRow kMapObjects[] = {
    {1, "NatureObject/Weed0"},
    {2, "NatureObject/Weed1"},
    {3, "NatureObject/Weed2"},
    {4, "NatureObject/Weed3"},
    {5, "NatureObject/Weed4"},
    {6, "NatureObject/Rock0"},
    {7, "NatureObject/Rock1"},
    {8, "NatureObject/Tree"},
    {9, "NatureObject/BerryBush"},
    {10, "NatureObject/Leaves"},
    {11, "Building/FlowerY"},
    {12, "Building/FlowerR"},
    {13, "Building/FlowerB"},
    {14, "Building/FlowerS"},
    {15, "NatureObject/TreeApple"},
    {101, "NatureObject/Cave_Rock0"},
    {102, "NatureObject/Cave_Rock1"},
    {103, "NatureObject/Cave_IronRock"},
    {104, "NatureObject/Cave_SilverRock"},
    {105, "NatureObject/Cave_DiaRock"},
    {201, "NatureObject/Tree"},
    {202, "NatureObject/BerryBush"},
    {203, "NatureObject/Leaves"},
    {204, "NatureObject/TreeApple"},
    {205, "NatureObject/Playground_Corn"},
    {206, "NatureObject/Playground_Sunflower"},
    {207, "Building/FlowerY"},
    {208, "Building/FlowerR"},
    {209, "Building/FlowerB"},
    {210, "Building/FlowerS"},
    {301, "NatureObject/SnowMountain_Snow0"},
    {302, "NatureObject/SnowMountain_Snow1"},
    {303, "NatureObject/SnowMountain_SnowTree"},
    {304, "NatureObject/SnowMountain_SnowWeed"},
};

constexpr Vec3 kEventBubbleOffset{0, 2, 0};
constexpr Vec3 kTextBubbleOffset{0, 4, 0};

void PlayBubbleSound(Vec3 at) { SoundManager::instance->PlaySpatialFx(SoundManager::instance->sfx_UI_Bubble, at); }

}  // namespace

// Any type but kDia and kGold gives the pine cone.
const Sprite* ResourceLoader::LoadConeSprite(int type) const {
  if (type == ConeType::kDia) return diaCone;
  return type == ConeType::kGold ? goldCone : pineCone;
}

const Sprite* ResourceLoader::LoadItemSprite(int itemId) const {
  // The save has room for a few more ids than there are items.
  return itemId >= 0 && itemId < kItemKindCount ? Sprites::Load(fmt::format("Item/{}", itemId)) : nullptr;
}

// The name has a letter after the number, so LoadItemSprite cannot reach this picture.
const Sprite* ResourceLoader::LoadFishRodToolSprite() const { return Sprites::Load("Item/14t"); }

// The last number is 0 while growing and 1 when grown. Only a grown flower also uses flowerIndex:
// index 2 ends in "_2_1", while the growing plant ends in "_0" whatever its index.
const Sprite* ResourceLoader::LoadCropSprite(CropType cType, int flowerIndex, bool isGrowed) const {
  const int crop = static_cast<int>(cType);
  if (cType == CropType::Flower && isGrowed) return Sprites::Load(fmt::format("Farm/{}_{}_1", crop, flowerIndex));
  return Sprites::Load(fmt::format("Farm/{}_{}", crop, isGrowed ? 1 : 0));
}

const Sprite* ResourceLoader::LoadActionIcon(ActionIconType iconType) const {
  return Sprites::Load(fmt::format("Icon/{}", kActionIcons[static_cast<int>(iconType)]));
}

// Uses Find first, since a look may lack a portrait, and then takes that of look 0.
const Sprite* ResourceLoader::LoadWorkerPortrait(int lookID) const {
  const Sprite* portrait = Sprites::Find(fmt::format("Character/{}/portrait", lookID));
  return portrait ? portrait : Sprites::Load("Character/0/portrait");
}

// Seen from behind there is no face, so the caller gets null. Every direction other than Front and
// Back shares the side view.
const Sprite* ResourceLoader::GetCharacterFace(AnimationDirection direction, int index) const {
  if (direction == AnimationDirection::Back) return nullptr;
  const char* view = direction == AnimationDirection::Front ? "front" : "side";
  return Sprites::Load(fmt::format("Character/Face/{}{}", view, index));
}

// NameOf gives the last part of the path, so the template must bear the same name as the id.
SceneObject& ResourceLoader::GetObject(PlacableObjectID type, Vec3 worldPos) const {
  return Instantiate(fmt::format("Building/{}", NameOf(type)), worldPos);
}

SceneObject& ResourceLoader::GetObject(NatureObjectType type) const {
  // None is -1, so adding 1 makes it entry 0 and moves each later type to its own name.
  return Instantiate(fmt::format("NatureObject/{}", kNatureTypes[static_cast<int>(type) + 1]));
}

SceneObject& ResourceLoader::LoadEffect(std::string_view effectName) const {
  return Instantiate(fmt::format("Effect/{}", effectName));
}

SceneObject& ResourceLoader::ParseToObject(int index) const {
  for (const auto& [code, path] : kMapObjects) {
    if (code == index) return Instantiate(path);
  }
  Log::Warning("{}나와서 위드생성", index);
  return Instantiate(kMapObjects[0].path);
}

CharacterRenderer* ResourceLoader::LoadCharacterRenderer(int lookID, SceneObject* parent) const {
  std::string path = fmt::format("Character/{}", lookID);
  // Checked before anything is created, so that an unknown look becomes look 0 and the character
  // still has a renderer.
  if (!ObjectTemplate::Find(path)) {
    Log::Warning("{}오류나서 기본 냥이로 바꿉니다", lookID);
    path = "Character/0";
  }
  return Instantiate(path, parent).Get<CharacterRenderer>();
}

Worker* ResourceLoader::LoadWorkerObject() const { return Instantiate("Character/Worker").Get<Worker>(); }

Guest* ResourceLoader::LoadGuestObject() const { return Instantiate("Character/Guest").Get<Guest>(); }

// The bubble appears 2 units above worldPos, while its sound plays at worldPos itself.
UI_EventBubble* ResourceLoader::GetEventBubble(Vec3 worldPos, SceneObject* parent) const {
  PlayBubbleSound(worldPos);
  return Instantiate(template_EventBubble, worldPos + kEventBubbleOffset, parent).Get<UI_EventBubble>();
}

UI_TextBubble* ResourceLoader::GetTextBubble(SceneObject* parent, int sortOrder) const {
  PlayBubbleSound(parent->Position());
  auto* bubble = Instantiate(template_TextBubble, parent->Position() + kTextBubbleOffset, parent).Get<UI_TextBubble>();
  // The order is set on the icon's renderer alone, and an icon without one is left as it is.
  if (auto* icon = bubble->icon->GetInChildren<Renderer>()) icon->sorting.order = sortOrder;
  return bubble;
}

SceneObject& ResourceLoader::GetMinigameElement(SceneObject* parent) const {
  return Instantiate("Minigame/Block", parent);
}

// With a gather boost the whole stack is dropped twice as two objects, its count unchanged: a
// stack of 3 gives 6 in all. Callers pass canBoosted as false for items that the boost must not
// double.
void ResourceLoader::DropItem(const Item& itemInfo, Vec3 worldPos, bool isAutoGet, bool canBoosted) const {
  if (World::isEdit) return;
  const int drops = canBoosted && PlayerData::GatherBoostCoupon() > 0 ? 2 : 1;
  for (int i = 0; i < drops; ++i) {
    Instantiate(template_ItemObject).Get<WorldDropItem>()->Drop(itemInfo, worldPos, isAutoGet);
  }
}

// Throws the item towards worldPos + direction, moved at random by up to half a unit in x and y so
// that several drops do not land on one spot. The gather boost has no effect here.
void ResourceLoader::DropItem(const Item& itemInfo, Vec3 worldPos, Vec3 direction) const {
  if (World::isEdit) return;
  const Vec3 scatter{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0};
  Instantiate(template_ItemObject)
      .Get<WorldDropItem>()
      ->Drop(itemInfo, worldPos, worldPos + direction + scatter, false);
}
