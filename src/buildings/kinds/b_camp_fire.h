// The campfire. While it has fuel it lights the camp and every worker is buffed. One for the main camp; it starts cold
// at every scene load.
#pragma once

#include "buildings/building_object.h"

class AudioSource;
class ParticleEmitter;
class UI_ActionInfo;

class B_CampFire final : public BuildingObject {
 public:
  static inline Ref<B_CampFire> uniqueInstance;

  void OnCreate() override;
  void OnFrame() override;
  bool ShowInterface() override;
  void HideInterface() override;

  // These send the selected worker with the fuel, and those below run when it arrives.
  void AddFuelOrder_Wood();
  void AddFuelOrder_Charcoal();
  void AddFuelOrder_Coal();
  void AddFuel_Wood();
  void AddFuel_Charcoal();
  void AddFuel_Coal();

  void AddTime(int seconds);
  void FireOn();
  void FireOff();

  Ref<ParticleEmitter> fireParticle;
  Ref<AudioSource> audioObject;
  // The flames and their glow.
  Ref<SceneObject> lightObject;
  bool isOn = false;
  // In seconds of frame time.
  float remainFuel = 0;

 private:
  void OrderFuel(int itemId, void (B_CampFire::*onDelivery)());
  void AddFuel(int questKind, int seconds);
  Routine FireRoutine();

  Ref<UI_ActionInfo> relatedInfo;
};
