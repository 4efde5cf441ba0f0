/*
 * Moves a dropped item from its source to the ground and then into the inventory. Drop places it
 * and starts the hop, which switches the collider on only at landing. Get, called by contact or at
 * once for automatic pickup, adds the item and chains the tweens that carry it away.
 */
#include "world/nature/world_drop_item.h"

#include "buildings/kinds/b_center.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/waits.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace {
constexpr float kRiseSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kTakenLifeSeconds = 2;

// A high hop and then a small bounce, as t goes from 0 to 1.
float HopHeight(float t) {
  constexpr float gravityModifier = -16;
  constexpr float kTouchdown = 0.7f;
  // Two parabolas that meet at zero height: the first peaks at 1.96 when t is 0.35, the second at
  // 0.36 when t is 0.85. Both t = 0 and t = 1 give 0.
  return gravityModifier * (t - kTouchdown) * (t <= kTouchdown ? t : t - 1);
}
}  // namespace

void WorldDropItem::Drop(const Item& item, Vec3 start, bool isAutoGetItem) {
  const Vec3 offset{Random::Range(-2.0f, 2.0f), Random::Range(-0.7f, 0.7f), 0};
  Drop(item, start, start + offset, isAutoGetItem);
}

void WorldDropItem::Drop(const Item& item, Vec3 start, Vec3 landing, bool isAutoGetItem) {
  itemInfo = item;
  spriteRenderer->sprite = item.GetSprite();
  Object().SetPosition(start);
  // The hop lasts about 1.4 to 1.5 seconds, varied so that items dropped together do not move in
  // step.
  const float timeScale = Random::Range(0.67f, 0.73f);
  if (isAutoGetItem) return Get();
  hopRoutine_.Restart(*this, HopRoutine(start, landing, timeScale));
}

Routine WorldDropItem::HopRoutine(Vec2 start, Vec2 landing, float timeScale) {
  myCollider->enabled = false;
  for (float t = 0;;) {
    t = std::min(t + Time::Delta() * timeScale, 1.0f);
    // The last frame uses the landing point itself, free of rounding.
    const Vec2 ground = t < 1 ? Lerp(start, landing, t) : landing;
    Object().SetPosition(ground + Vec2(0, HopHeight(t)));
    // Depth follows the point on the ground, not the height of the hop.
    SetZOrder(ground.y);
    // Cancels the hop's height, which the shadow would otherwise share as a child.
    shadow->localPosition.y = -HopHeight(t);
    spriteRenderer->color = {1 - t, 1 - t, 1 - t, 1};
    if (t == 1) break;
    co_await NextFrame();
  }
  myCollider->enabled = true;
}

void WorldDropItem::SetZOrder(float y) { Object().SetPosition(ToVec3(Object().Position(), y)); }

void WorldDropItem::Get() {
  // Guards against a second pickup, which would add the item twice.
  if (!std::exchange(safeFlag, false)) return;
  // A hop still running would fight the tweens over position and switch the collider back on.
  hopRoutine_.Stop();
  PlayerData::AddItem(itemInfo);
  SoundManager::instance->PlayGetItem(Object().Position());
  myCollider->enabled = false;

  shadow->SetActive(false);
  spriteRenderer->sorting = {SortingLayer::WorldUI};
  Tween::Tint(*spriteRenderer, Colors::kWhite, kRiseSeconds);
  Tween::Scale(Object(), 1.5f, kRiseSeconds);
  Tween::MoveY(Object(), Object().Position().y + 2, kRiseSeconds).Then(this, Bind(this, &WorldDropItem::FlyToCentre));
  // The rise and the flight take 1.5 seconds together, so both finish before the object goes.
  Object().Destroy(kTakenLifeSeconds);
}

void WorldDropItem::FlyToCentre() {
  // With no centre in the scene, the item just shrinks where it is.
  if (B_Center::uniqueInstance) Tween::Move(Object(), B_Center::uniqueInstance->Object().Position(), kFlightSeconds);
  Tween::Scale(Object(), 0, kFlightSeconds);
}
