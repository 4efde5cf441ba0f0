/*
 * Walks a character over the grid and passes poses on to its renderer. MoveTo sets the move
 * animation, asks FindRoute for the points and follows them with PathMove, or goes straight with
 * SimpleMove when there are none. Both walks measure their steps with StepThisFrame, so a change
 * of speed or world time scale takes effect in the middle of a walk. charRenderer has to be set
 * before a walk or a pose, since these use it directly.
 */
#include "characters/character_object.h"

#include "characters/character_renderer.h"
#include "core/debug_manager.h"
#include "core/resource_loader.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "world/a_star_path_finder.h"
#include "world/path_renderer.h"
#include "world/world.h"
#include "world/world_object.h"

namespace {
// Nearer than this, a character walks straight whatever lies between.
constexpr float kStraightDistance = 1.5f;
// A path's first or last cell centre is left out when the next one is nearer than this to the real end.
constexpr float kTrimDistance = 2;

// The passable cell at `point`, or else the first one on the way to `towards`.
Node* PassableNode(Vec2 point, Vec2 towards) {
  World& world = *World::instance;
  if (Node* near = world.FindNearestPassableNode(ToVec3(point))) return near;
  Node* origin = world.FindNearestNode(ToVec3(point));
  return origin ? world.FindNearestPassableNode(origin, towards - point) : nullptr;
}

void BrushPast(Vec2 point) {
  const Node* node = World::instance->FindNearestNode(ToVec3(point));
  if (node && node->refObject) node->refObject->PassingReaction();
}
}  // namespace

void CharacterObject::SetLookID(int id) {
  lookID = id;
  if (charRenderer) charRenderer->Object().Destroy();
  charRenderer = ResourceLoader::instance->LoadCharacterRenderer(id, &Object());
  // The hidden state is handed on, or a change of look inside a building would bring the character
  // into view.
  if (!isShowing) charRenderer->Hide();
}

Vec3 CharacterObject::Position() const { return Object().Position(); }

void CharacterObject::SetPosition(Vec2 worldPos) { Object().SetPosition(ToVec3(worldPos, worldPos.y)); }

std::vector<Vec2> CharacterObject::FindRoute(Vec2 dest) const {
  const Vec2 here = Position();
  if (glm::distance(here, dest) < kStraightDistance) return {};
  // The search goes from the goal back towards the walker, so a blocked goal gives way to a cell
  // on the near side.
  Node* goal = PassableNode(dest, here);
  if (!goal) return {};
  std::vector<Vec2> path = AStarPathFinder::FindVectorPath(PassableNode(here, dest), goal);
  if (DebugManager::ShowGrid() && PathRenderer::instance) PathRenderer::instance->RenderPath(path);
  if (path.empty()) return {};

  // From x = 0.4 with cells at 0 and 1, the cell at 1 is only 0.6 away, so cell 0 is dropped and
  // the walker does not step back first. The size is tested again for the far end, so at least one
  // cell stays.
  if (path.size() >= 2 && glm::distance(path[1], here) < kTrimDistance) path.erase(path.begin());
  if (path.size() >= 2 && glm::distance(path[path.size() - 2], dest) < kTrimDistance) path.pop_back();
  path.push_back(dest);
  return path;
}

float CharacterObject::StepThisFrame() const {
  return Time::Delta() * TimeManager::instance->worldTimeScale * characterMoveSpeed;
}

Routine CharacterObject::MoveTo(Vec2 dest, MoveType moveType) {
  charRenderer->Move(moveType);
  std::vector<Vec2> route = FindRoute(dest);
  if (route.empty()) {
    co_await SimpleMove(dest);
  } else {
    co_await PathMove(std::move(route));
  }
}

Routine CharacterObject::SimpleMove(Vec2 dest) {
  const Vec2 start = Position();
  const float distance = glm::distance(start, dest);
  SetDirection(dest - start);
  // A walk of no length would divide by zero, so it goes straight to the final placing.
  if (distance > 0) {
    for (float t = StepThisFrame() / distance; t < 1; t += StepThisFrame() / distance) {
      SetPosition(Lerp(start, dest, t));
      co_await NextFrame();
    }
  }
  SetPosition(dest);
}

Routine CharacterObject::PathMove(std::vector<Vec2> path) {
  if (path.empty()) {
    Log::Error("Can't move - Null path");
    co_return;
  }
  Vec2 from = Position();
  // How far the last frame went past the point it reached.
  float carry = 0;
  for (const Vec2 point : path) {
    const float distance = glm::distance(from, point);
    if (distance == 0) continue;
    SetDirection(point - from);
    // If t ended at 1.2 on a leg of 1 cell, 0.2 is carried over and a leg of 2 cells starts at t =
    // 0.1. Without this the walker would lose a little speed at each point.
    float t = carry / distance;
    do {
      SetPosition(Lerp(from, point, t));
      co_await NextFrame();
      t += StepThisFrame() / distance;
    } while (t < 1);
    from = point;
    carry = distance * (t - 1);
    BrushPast(point);
  }
  // The last position set in the loop usually falls short of the point, so the exact end is set
  // here.
  SetPosition(from);
}

void CharacterObject::ShowAnimation() {
  charRenderer->Show();
  isShowing = true;
}

void CharacterObject::HideAnimation() {
  charRenderer->Hide();
  isShowing = false;
}

void CharacterObject::SwingAnimation(AnimationDirection direction) {
  SetDirection(direction);
  charRenderer->Swing();
}

void CharacterObject::IdleAnimation(AnimationDirection direction) {
  SetDirection(direction);
  IdleAnimationLastDirection();
}

void CharacterObject::IdleAnimationLastDirection() {
  charRenderer->Idle();
  charRenderer->SetFace(CharacterFace::kNormal);
}

void CharacterObject::EatAnimation(const Sprite* food) {
  SetDirection(AnimationDirection::Front);
  charRenderer->Eat(food);
}

void CharacterObject::SeatAnimation() { charRenderer->Seat(); }

void CharacterObject::SkiAnimation() {
  SetDirection(AnimationDirection::Front);
  charRenderer->Ski();
}

void CharacterObject::RideAnimation() {
  SetDirection(AnimationDirection::Front);
  charRenderer->OnlyHead();
}

// Splits the plane along its diagonals. An exact diagonal takes a side view: (1, 1) and (1, -1)
// give Right, (-1, 1) and (-1, -1) give Left, and so does a heading of zero.
void CharacterObject::SetDirection(Vec2 heading) {
  using enum AnimationDirection;
  if (heading.y > heading.x) {
    SetDirection(heading.y > -heading.x ? Back : Left);
  } else if (heading.y < heading.x) {
    SetDirection(heading.y >= -heading.x ? Right : Front);
  } else {
    SetDirection(heading.x > 0 ? Right : Left);
  }
}

void CharacterObject::SetDirection(AnimationDirection direction) { charRenderer->SetDirection(direction); }
