// An animal guest. It lives from its arrival until it has walked out of the camp, and runs one chain of routines at a
// time: every phase call and the exit first stop the one that runs. It never pays by itself; the buildings it uses do.
#pragma once

#include "characters/character_object.h"

class AccommodationBuilding;
class ServiceBuilding;
class UI_TextBubble;

class Guest final : public CharacterObject {
 public:
  void SetLookID(int id) override;
  float GuestIncomeModifier() const { return incomeRate; }

  void Init();
  void OnEvening();
  void OnNight();
  void ExitCamp(float delay);
  void ResetAll();

  void SetHome(Ref<AccommodationBuilding> lodging) { home = lodging; }
  void SetExitEvent(ActionCallback callback) { m_exitCallback = std::move(callback); }

  void HammockAnimation();
  void BedAnimation();
  void SpaAnimation();
  void SeeSawAnimation();
  void CatTowerAnimation();

  // Until LeaveSeat the guest moves, turns and is sorted with the seat, between the parts of a building's picture.
  void TakeSeat(SceneObject& seat);
  void LeaveSeat();
  // A ride lets its guest go, who then does not leave it a second time.
  void EndRide();

  // None for a single side-camp guest.
  Ref<AccommodationBuilding> home;
  float incomeRate = 1;
  bool isResting = false;
  // Set from the choice of a service until the guest leaves it.
  Ref<ServiceBuilding> serviceBuilding;
  // A ride holds its guest with this until it has carried it.
  bool serviceWaiting = false;

 private:
  // In world-seconds.
  static constexpr float kDoorPause = 0.3f;
  static constexpr float kSitChance = 0.7f;

  void Relax(AnimationDirection direction, void (CharacterRenderer::*pose)());
  void EnterLodging();
  void LeaveService();
  void LeaveLodging();
  void ShareKnowledge();

  Routine DayRoutine();
  Routine EveningRoutine();
  Routine NightRoutine();
  Routine TrailRoutine();
  Routine AroundFireRoutine();

  Routine MiniCampAiRoutine();
  Routine FirstRestRoutine();
  Routine TripRoutine();
  Routine RestRoutineInSpaVilla(float seconds);

  Routine GoHomeRoutine();
  Routine RestRoutine(float seconds);
  Routine SitRoutine();
  // Walks to the first passable spot of that many drawn, or else to the last, and stands there a moment.
  Routine StrollRoutine(int tries, std::function<Vec2()> drawSpot);
  Routine ServiceRoutine();
  Routine ExitRoutine(float delay);

  ActionCallback m_exitCallback;
  Ref<UI_TextBubble> referencedTextBubble;
};
