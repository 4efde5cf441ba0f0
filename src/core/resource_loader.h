// The gateway to sprites and object templates: it knows the resource path of every id and makes the objects that
// appear in play. One for each camp scene.
#pragma once

#include <string_view>

#include "core/action_icon_type.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class CharacterRenderer;
class Guest;
class Item;
class UI_EventBubble;
class UI_TextBubble;
class Worker;
struct Sprite;
enum class AnimationDirection;
enum class CropType;
enum class NatureObjectType;
enum class PlacableObjectID;

class ResourceLoader final : public SceneComponent {
 public:
  static inline Ref<ResourceLoader> instance;

  void OnCreate() override { instance = this; }

  const Sprite* LoadTileSprite() const { return tileSprite; }
  const Sprite* LoadBuildingSprite() const { return buildingSprite; }
  const Sprite* LoadEnergySprite() const { return energy; }
  const Sprite* LoadPineConeSprite() const { return pineCone; }
  const Sprite* LoadGoldConeSprite() const { return goldCone; }
  const Sprite* LoadDiaConeSprite() const { return diaCone; }
  const Sprite* LoadReputationSprite() const { return reputation; }
  const Sprite* LoadDonationPointSprite() const { return donationPoint; }
  const Sprite* LoadXpSprite() const { return xp; }
  // 1 gold, 2 dia, anything else pine.
  const Sprite* LoadConeSprite(int type) const;
  const Sprite* LoadItemSprite(int itemId) const;
  const Sprite* LoadFishRodToolSprite() const;
  const Sprite* LoadCropSprite(CropType cType, int flowerIndex, bool isGrowed) const;
  const Sprite* LoadActionIcon(ActionIconType iconType) const;
  // An unknown look gives look 0.
  const Sprite* LoadWorkerPortrait(int lookID) const;
  // Null for the back.
  const Sprite* GetCharacterFace(AnimationDirection direction, int index) const;

  SceneObject& GetObject(PlacableObjectID type, Vec3 worldPos) const;
  SceneObject& GetObject(NatureObjectType type) const;
  SceneObject& LoadEffect(std::string_view effectName) const;
  // The object of a map code; an unknown code gives a weed.
  SceneObject& ParseToObject(int index) const;
  // An unknown look gives look 0.
  CharacterRenderer* LoadCharacterRenderer(int lookID, SceneObject* parent) const;
  Worker* LoadWorkerObject() const;
  Guest* LoadGuestObject() const;
  UI_EventBubble* GetEventBubble(Vec3 worldPos, SceneObject* parent) const;
  UI_TextBubble* GetTextBubble(SceneObject* parent, int sortOrder) const;
  SceneObject& GetMinigameElement(SceneObject* parent) const;

  // Nothing drops while a building is being moved. The gather boost doubles what `canBoosted`.
  void DropItem(const Item& itemInfo, Vec3 worldPos, bool isAutoGet, bool canBoosted) const;
  void DropItem(const Item& itemInfo, Vec3 worldPos, Vec3 direction) const;

  const Sprite *tileSprite{}, *buildingSprite{};
  const Sprite *energy{}, *pineCone{}, *goldCone{}, *diaCone{}, *reputation{}, *donationPoint{}, *xp{};
  // Not selected, selected.
  const Sprite* uiTab[2]{};
  // Resource paths.
  std::string_view template_ItemObject, template_EventBubble, template_TextBubble;
};
