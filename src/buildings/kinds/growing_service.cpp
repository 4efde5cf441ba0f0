/*
 * Calls SetCapacity after the base's work each time, so that it reads the level as that work
 * leaves it.
 */
#include "buildings/kinds/growing_service.h"

void GrowingService::OnCreate() {
  ServiceKind::OnCreate();
  SetCapacity();
}

void GrowingService::OnLevelUp() {
  ServiceKind::OnLevelUp();
  SetCapacity();
}

void GrowingService::PlaceWithLoadString(const std::string& data) {
  ServiceKind::PlaceWithLoadString(data);
  SetCapacity();
}
