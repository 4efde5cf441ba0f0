/*
 * Turns game events into brief effects over the map: texts with icons, gauges, flying cones and
 * sparks. Single texts go through MakeElement, which copies a template under this object, and the
 * copy then rises and removes itself. Donations and login bonuses first gather their lines, and
 * SequenceRoutine emits them in turn. Cones fly in a routine of their own, while gauges are handed
 * back to the caller.
 */
#include "ui/text_emitter.h"

#include "buildings/kinds/b_center.h"
#include "core/cone_type.h"
#include "core/resource_loader.h"
#include "items/donation_manager.h"
#include "items/item.h"
#include "platform/render/particle_emitter.h"
#include "platform/routines/waits.h"
#include "platform/scene/object_template.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/text_element.h"
#include "ui/ui_action_info.h"
#include "world/world.h"

namespace {

const ResourceLoader& Icons() { return *ResourceLoader::instance; }

// The sign comes from `minus` alone and is put before the count as it stands.
std::string SignedCount(const Item& item, bool minus) { return (minus ? "-" : "+") + std::to_string(item.Count()); }

}  // namespace

TextElement& TextEmitter::MakeElement(const Sprite* icon, std::string text) {
  TextElement& element = *template_Element->Instantiate(&Object()).Get<TextElement>();
  element.icon->sprite = icon;
  // Without a sprite the icon's object is switched off, which is how EmitTextOnly gets a bare
  // text.
  element.icon->Object().SetActive(icon != nullptr);
  element.msg->text = std::move(text);
  return element;
}

void TextEmitter::Emit(Vec3 worldPos, const Sprite* icon, std::string text, float timeDelay) {
  MakeElement(icon, std::move(text)).Emit(worldPos, timeDelay);
}

void TextEmitter::EmitTextOnly(Vec3 worldPos, std::string text, float timeDelay) {
  Emit(worldPos, nullptr, std::move(text), timeDelay);
}

void TextEmitter::EmitItemText(Vec3 worldPos, const Item& item, bool minus, float timeDelay) {
  Emit(worldPos, item.GetSprite(), SignedCount(item, minus), timeDelay);
}

void TextEmitter::EmitItemTextOnOverlay(Vec3 worldPos, const Item& item, float timeDelay) {
  MakeElement(item.GetSprite(), SignedCount(item, false)).EmitOnOverlay(worldPos, timeDelay);
}

void TextEmitter::EmitEnergyText(Vec3 worldPos, int amount) {
  // Nothing floats up while the world is being edited.
  if (!World::isEdit) Emit(worldPos, Icons().LoadEnergySprite(), std::to_string(amount));
}

// The type of the last argument picks the overload: a bool chooses between pine and gold, an int
// is a cone type already.
void TextEmitter::EmitMoneyText(Vec3 worldPos, int amount, bool isPineCone) {
  EmitMoneyText(worldPos, amount, ConeType::PineOrGold(isPineCone));
}

void TextEmitter::EmitMoneyText(Vec3 worldPos, int amount, int coneType) {
  Emit(worldPos, Icons().LoadConeSprite(coneType), std::to_string(amount));
}

void TextEmitter::EmitDonationText(Vec3 worldPos, const DonationInfo& info, int count) {
  // The product stops at the integer limit instead of wrapping round to a wrong number.
  const auto total = [count](int amount) { return std::to_string(SaturatingMul(amount, count)); };
  std::vector<Line> lines{{Icons().LoadReputationSprite(), total(info.reputation)}};
  if (info.goldCone > 0) lines.push_back({Icons().LoadGoldConeSprite(), total(info.goldCone)});
  if (info.pineCone > 0) lines.push_back({Icons().LoadPineConeSprite(), total(info.pineCone)});
  if (info.donation > 0) lines.push_back({Icons().LoadDonationPointSprite(), total(info.donation)});
  // Reputation is the first line in any case, so a size of 1 means that the donation gave nothing
  // else. Only then is the experience shown, with the same amount: 5 reputation for each of 3
  // items gives 15 and 15.
  if (lines.size() == 1) lines.push_back({Icons().LoadXpSprite(), total(info.reputation)});
  StartRoutine(SequenceRoutine(worldPos, std::move(lines)));
}

void TextEmitter::EmitLoginBonusText(int pineCone, int goldCone, const std::vector<Item>& items) {
  std::vector<Line> lines;
  if (pineCone > 0) lines.push_back({Icons().LoadPineConeSprite(), std::to_string(pineCone)});
  if (goldCone > 0) lines.push_back({Icons().LoadGoldConeSprite(), std::to_string(goldCone)});
  for (const Item& item : items) lines.push_back({item.GetSprite(), SignedCount(item, false)});
  // The bonus floats up over the centre. Without one there is no place to show it, and the lines
  // are dropped.
  if (B_Center* centre = B_Center::uniqueInstance) {
    StartRoutine(SequenceRoutine(centre->Object().Position(), std::move(lines)));
  }
}

// The lines are taken by value because the routine outlives the call that made them. They start
// 0.4 s apart, so three of them appear at 0, 0.4 and 0.8 s.
Routine TextEmitter::SequenceRoutine(Vec3 worldPos, std::vector<Line> lines) {
  constexpr float kGapSeconds = 0.4f;
  for (const Line& line : lines) {
    Emit(worldPos, line.icon, line.text);
    co_await Seconds(kGapSeconds);
  }
}

UI_ActionInfo& TextEmitter::MakeGauge(Vec3 worldPos) {
  return *template_Gauge->Instantiate(worldPos + Vec3(0, 3, 0), &Object()).Get<UI_ActionInfo>();
}

UI_ActionInfo* TextEmitter::EmitGauge(Vec3 worldPos, float time, float startProgress) {
  UI_ActionInfo& gauge = MakeGauge(worldPos);
  // `startProgress` is a share of the whole and is turned into time here: 10 seconds and 0.25 pass
  // on 2.5.
  gauge.WorkStart(time, time * startProgress);
  return &gauge;
}

UI_ActionInfo* TextEmitter::EmitReverseGauge(Vec3 worldPos, float time) {
  UI_ActionInfo& gauge = MakeGauge(worldPos);
  gauge.CounterStart(time);
  return &gauge;
}

void TextEmitter::EmitMoneyEffect(Vec3 fromPos, bool isPineCone) {
  EmitMoneyEffect(fromPos, ConeType::PineOrGold(isPineCone));
}

void TextEmitter::EmitMoneyEffect(Vec3 fromPos, int coneType) {
  // A cone type with no target in ConeTr sends off no cone.
  if (ConeTr.at(coneType)) StartRoutine(MoneyEffectRoutine(fromPos, coneType));
}

Routine TextEmitter::MoneyEffectRoutine(Vec3 fromPos, int coneType) {
  constexpr float kFlightSeconds = 1.5f;
  constexpr float kShareEachFrame = 0.1f;
  const Ref cone = &template_Money->Instantiate(fromPos, cameraSpace);
  cone->Get<Image>()->sprite = Icons().LoadConeSprite(coneType);
  // The destruction is set before the flight, and the loop runs until the reference turns null.
  // Arriving does not end it.
  cone->Destroy(kFlightSeconds);
  while (cone) {
    // Each frame covers a tenth of what is left, so the cone slows down as it nears, with about
    // 35% of the way to go after 10 frames. The target's position is read afresh each time, in
    // case it moves.
    cone->SetPosition(Lerp(cone->Position(), ConeTr[coneType]->Position(), kShareEachFrame));
    co_await NextFrame();
  }
}

void TextEmitter::EmitBuildingLevelUpEffect(Vec3 worldPos) {
  constexpr int kSparks = 30;
  // One emitter serves all the buildings and is moved to each in turn. The z passed in is not
  // used: (12, 30, 5) puts it at (12, 30, 29).
  buildingLvUp->Object().SetPosition(Vec3(worldPos.x, worldPos.y, worldPos.y - 1));
  buildingLvUp->Emit(kSparks);
}
