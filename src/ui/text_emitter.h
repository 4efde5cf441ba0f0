// Shows what the camp gains and spends where it happens: floating texts, gauges, cones that fly to their counter and
// the level-up burst. Each effect removes itself. One per camp scene; all positions are world positions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

class Item;
class ObjectTemplate;
class ParticleEmitter;
class TextElement;
class UI_ActionInfo;
struct DonationInfo;
struct Sprite;

class TextEmitter final : public SceneComponent {
 public:
  static inline Ref<TextEmitter> instance;

  void OnCreate() override { instance = this; }

  void Emit(Vec3 worldPos, const Sprite* icon, std::string text, float timeDelay = 0);
  void EmitTextOnly(Vec3 worldPos, std::string text, float timeDelay = 0);
  void EmitItemText(Vec3 worldPos, const Item& item, bool minus = false, float timeDelay = 0);
  // Drawn above the panels.
  void EmitItemTextOnOverlay(Vec3 worldPos, const Item& item, float timeDelay = 0);
  void EmitEnergyText(Vec3 worldPos, int amount);
  // A cone type is 0 for pine, 1 for gold and 2 for dia cones.
  void EmitMoneyText(Vec3 worldPos, int amount, bool isPineCone);
  void EmitMoneyText(Vec3 worldPos, int amount, int coneType);
  void EmitMoneyEffect(Vec3 fromPos, bool isPineCone);
  void EmitMoneyEffect(Vec3 fromPos, int coneType);
  void EmitDonationText(Vec3 worldPos, const DonationInfo& info, int count);
  void EmitLoginBonusText(int pineCone, int goldCone, const std::vector<Item>& items);
  void EmitBuildingLevelUpEffect(Vec3 worldPos);

  // A caller that ends its job early destroys the gauge's object; otherwise the gauge ends on its own.
  UI_ActionInfo* EmitGauge(Vec3 worldPos, float time, float startProgress = 0);
  UI_ActionInfo* EmitReverseGauge(Vec3 worldPos, float time);

  Ref<SceneObject> cameraSpace;
  const ObjectTemplate* template_Element = nullptr;
  const ObjectTemplate* template_Gauge = nullptr;
  const ObjectTemplate* template_Money = nullptr;
  // The counters, by cone type.
  std::array<Ref<SceneObject>, 3> ConeTr;
  Ref<ParticleEmitter> buildingLvUp;

 private:
  struct Line {
    const Sprite* icon;
    std::string text;
  };

  TextElement& MakeElement(const Sprite* icon, std::string text);
  UI_ActionInfo& MakeGauge(Vec3 worldPos);
  Routine SequenceRoutine(Vec3 worldPos, std::vector<Line> lines);
  Routine MoneyEffectRoutine(Vec3 fromPos, int coneType);
};
