// The steps that the workers' jobs have in common.
#pragma once

#include <optional>

#include "characters/character_types.h"
#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "platform/system/math.h"

class Item;
class ItemBundle;
class Worker;
class WorldObject;

namespace JobSteps {

void BorrowTool(Worker& worker, const std::optional<Item>& tool);
void ReturnTool(Worker& worker);
// The tool goes back and the worker stands idle, in view and facing front.
void Finish(Worker& worker);

// Whether the worker comes to a target from its left.
bool IsLeftOf(const Worker& worker, Vec3 target);
inline AnimationDirection FacingFrom(bool isLeft) {
  return isLeft ? AnimationDirection::Right : AnimationDirection::Left;
}
// Runs to the nearer side of the object and starts swinging.
Routine StartWorkBeside(Ref<Worker> worker, Ref<WorldObject> target);

Routine EnterCentre(Ref<Worker> worker);
// Takes them from the stock in view of the player. When any has gone since the order, it takes none and says so.
bool SpendAtCentre(const ItemBundle& materials);

}  // namespace JobSteps
