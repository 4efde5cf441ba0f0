/*
 * Runs a guest's stay as routines, from popping up at the entrance to the walk out, after which
 * the guest is destroyed. Evening, night and departure stop whatever routine is running, so what
 * the guest holds has to be given back apart from it, by LeaveService and LeaveLodging.
 * serviceBuilding and isResting record what is held. ResetAll gives it back at once, while
 * ExitCamp leaves that to ExitRoutine.
 */
#include "characters/guest.h"

#include "buildings/accommodation_building.h"
#include "buildings/building_manager.h"
#include "buildings/service_building.h"
#include "characters/character_renderer.h"
#include "characters/guest_manager.h"
#include "core/player_data.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"
#include "world/world.h"

namespace {
constexpr float kGuestSpeed = 3;
// The entrance can be in view, so a guest pops up and shrinks away there.
constexpr float kPopSeconds = 0.25f;

float IncomeRateOf(int look) {
  constexpr int kFirstDearerLook = 4;
  constexpr int kSpecialLookShift = 80;
  if (look < kFirstDearerLook) return 1;
  // Look 4 gives 1.0 and look 10 gives 1.6; a special look of 90 would count as 10.
  return 0.6f + 0.1f * static_cast<float>(PlayerData::IsSpecialGuestID(look) ? look - kSpecialLookShift : look);
}

Vec2 ExitPoint() {
  const Vec2 entry = World::guestEnterPos();
  if (World::IsMainCamp()) return entry - Vec2(3, 0);
  return World::instance->worldType == World::WorldType::Cave ? entry : entry - Vec2(0, 2);
}

// How long a guest stays in a building that serves it, in world-seconds.
float ServiceTime(const ServiceBuilding& building) {
  constexpr float kPlainStay = 12;
  const BuildingObjectType type = building.BuildingType();
  if (type == BuildingObjectType::Spa || type == BuildingObjectType::Bed) return 15;
  return type == BuildingObjectType::Store ? 2.5f : kPlainStay;
}
}  // namespace

void Guest::SetLookID(int id) {
  CharacterObject::SetLookID(id);
  charRenderer->ScarfSetActive(false);
  incomeRate = IncomeRateOf(id);
}

void Guest::Init() {
  characterMoveSpeed = kGuestSpeed;
  Object().SetScale(0.1f);
  Tween::Scale(Object(), 1, kPopSeconds).With(Ease::OutBack);
  StartRoutine(World::IsMainCamp() ? DayRoutine() : MiniCampAiRoutine());
}

void Guest::OnEvening() {
  ResetAll();
  StartRoutine(EveningRoutine());
}

void Guest::OnNight() {
  ResetAll();
  StartRoutine(NightRoutine());
}

void Guest::ExitCamp(float delay) {
  // A slot or lodging is kept through the delay; ExitRoutine gives it back afterwards.
  StopAllRoutines();
  StartRoutine(ExitRoutine(delay));
}

void Guest::ResetAll() {
  LeaveService();
  LeaveLodging();
  StopAllRoutines();
  ShowAnimation();
}

void Guest::LeaveService() {
  if (serviceBuilding) serviceBuilding->ExitGuest(this);
  serviceBuilding = nullptr;
}

void Guest::LeaveLodging() {
  // The flag is cleared even without a home, and a second call does nothing.
  if (std::exchange(isResting, false) && home) home->ExitGuest(this);
}

Routine Guest::GoHomeRoutine() {
  if (home) co_await MoveTo(home->GetEnterPosition(), MoveType::Walk);
  IdleAnimationLastDirection();
}

void Guest::EnterLodging() {
  if (!home) return;
  home->EnterGuest(this);
  isResting = true;
}

Routine Guest::RestRoutine(float seconds) {
  EnterLodging();
  co_await WaitForWorldTime(seconds);
  LeaveLodging();
}

Routine Guest::SitRoutine() {
  SetDirection(Random::Value() > 0.5f ? AnimationDirection::Left : AnimationDirection::Right);
  SeatAnimation();
  co_await WaitForWorldTime(5);
}

Routine Guest::StrollRoutine(int tries, std::function<Vec2()> drawSpot) {
  constexpr float kScatter = 0.3f;
  Vec2 spot{};
  for (int i = 0; i < tries; ++i) {
    spot = drawSpot();
    Vec2Int cell;
    // If no try finds a passable cell, the last spot drawn is used all the same.
    if (WorldRule::GetNodeIndex(spot, cell) && World::instance->NodeAt(cell)->Passable()) break;
  }
  spot += Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
  co_await MoveTo(spot, MoveType::Walk);
  IdleAnimationLastDirection();
  co_await WaitForWorldTime(2);
}

Routine Guest::ServiceRoutine() {
  serviceBuilding = BuildingManager::instance->GetEmptyServiceBuilding();
  if (!serviceBuilding) {
    if (World::IsMainCamp() && Random::Value() < 0.2f) co_await TrailRoutine();
    co_return;
  }
  // Read now, because serviceBuilding may be empty by the time the type is needed.
  const BuildingObjectType type = serviceBuilding->BuildingType();
  // Registered before the walk, so that the slot is not given to another guest meanwhile.
  serviceBuilding->RegisterGuest(this);
  co_await MoveTo(serviceBuilding->GetEnterPosition(), MoveType::Walk);
  IdleAnimationLastDirection();
  if (serviceBuilding) serviceBuilding->ActionGuest(this);
  // A building that has no room after all pays the guest and lets it go at once.
  if (!serviceBuilding) co_return;

  if (serviceWaiting) {
    // Such a stay has no fixed length: it lasts until serviceWaiting is cleared.
    co_await Until([this] { return !serviceWaiting; });
  } else {
    co_await WaitForWorldTime(ServiceTime(*serviceBuilding));
  }
  if (type == BuildingObjectType::Store) IdleAnimationLastDirection();
  LeaveService();
}

Routine Guest::ExitRoutine(float delay) {
  co_await WaitForWorldTime(delay);
  // Leaving a service puts the guest at its door, so this comes before the walk to the exit.
  LeaveService();
  LeaveLodging();
  ShowAnimation();
  // The callback is cleared as it is called, so that it runs only once.
  if (m_exitCallback) std::exchange(m_exitCallback, nullptr)();
  co_await MoveTo(ExitPoint(), MoveType::Walk);
  Tween::Scale(Object(), 0.1f, kPopSeconds).With(Ease::InQuad);
  // Lasts as long as the shrinking; destroyed sooner, the guest would vanish halfway through it.
  co_await Seconds(kPopSeconds);
  if (!World::IsMainCamp()) GuestManager::instance->OnExitMiniCamp();
  Object().Destroy();
}
