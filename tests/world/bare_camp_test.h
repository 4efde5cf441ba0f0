// The main camp with no nature on it, for tests that put down their own.
#pragma once

#include "core/resource_loader.h"
#include "platform/scene/scene_object.h"
#include "support/game_test.h"
#include "world/world.h"
#include "world/world_object.h"

class BareCampTest : public GameTest {
 protected:
  static constexpr int kWeed = 1;
  static constexpr int kRock = 6;
  static constexpr int kTree = 8;
  static constexpr int kBush = 9;

  void EnterBareCamp() {
    Play("set wo_first 0");
    EnterCamp();
  }

  template <class T = WorldObject>
  static T& Grow(int code, Vec2Int zero) {
    T& object = *ResourceLoader::instance->ParseToObject(code).Get<T>();
    object.parseID = code;
    object.Place(ToVec3(Vec2(zero) + Vec2(object.objectSize) / 2.0f));
    World::instance->OnRegenNature(&object);
    return object;
  }
};
