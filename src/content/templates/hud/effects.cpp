// What the text emitter makes: floating texts, gauges, flying cones and the level-up burst.
#include "content/templates/hud/hud_parts.h"
#include "platform/render/particle_emitter.h"
#include "platform/widgets/canvas.h"
#include "ui/text_element.h"
#include "ui/text_emitter.h"
#include "ui/ui_action_info.h"

namespace {

void BuildFloatingText(SceneObject& root) {
  TextElement& element = root.Add<TextElement>();
  // Order 2 puts the texts over the gauges, which have order 1 in the same layer.
  element.canvas = &root.Add<SortingGroup>(Sorting{SortingLayer::WorldUI, 2}, SortingGroup::Inside::ByHierarchy);
  // One group over the icon and the text lets them fade together.
  element.fader = &root.Add<CanvasGroup>();
  const kit::Amount amount = kit::IconAmount(root, "", "", {}, 30);
  // The world scale is put on the inner object, which leaves the root's own scale untouched.
  amount.root.SetScale(Canvas::kWorldScale);
  element.icon = &amount.icon;
  element.msg = &amount.text;
}

void BuildGauge(SceneObject& root) {
  root.Add<SortingGroup>(Sorting{SortingLayer::WorldUI, 1}, SortingGroup::Inside::ByHierarchy);
  Image& bar = kit::Gauge(root, {}, {112, 28}, Palette::kLime);
  // The bar's parent is scaled, not the bar alone, so the whole gauge shrinks in proportion: 112
  // by 28 becomes 84 by 21 at the map's usual scale.
  bar.Object().Parent()->SetScale(Canvas::kWorldScale * 0.75f);
  root.Add<UI_ActionInfo>().gauge = &bar;
}

void BuildFlyingCone(SceneObject& root) {
  root.size = {56, 56};
  root.Add<Image>();
}

const TemplateRegistration kFloatingText("UI/FloatingText", BuildFloatingText);
const TemplateRegistration kGauge("UI/Gauge", BuildGauge);
const TemplateRegistration kFlyingCone("UI/FlyingCone", BuildFlyingCone);

}  // namespace

void hud::AddEffects(SceneObject& root, TextEmitter& emitter) {
  // These names must match the registrations above.
  emitter.template_Element = ObjectTemplate::Load("UI/FloatingText");
  emitter.template_Gauge = ObjectTemplate::Load("UI/Gauge");
  emitter.template_Money = ObjectTemplate::Load("UI/FlyingCone");
  // Stars fly upwards in a fan 70 degrees to either side of vertical, then fall. Leaving drag
  // aside, one shot straight up at speed 10 against a pull of 9 peaks after about 1.1 seconds,
  // some 5.6 units up, within the longest life of 1.4. No rate is set, nor is playOnCreate.
  const ParticleSettings burst{.sprite = "Effect/Star",
                               .seconds = {0.8f, 1.4f},
                               .area = {1.5f, 1},
                               .direction = {20, 160},
                               .speed = {4, 10},
                               .acceleration = {0, -9},
                               .drag = 0.6f,
                               .scale = {0.6f, 1.2f},
                               .growth = 0.4f,
                               .spin = {-240, 240}};
  emitter.buildingLvUp = &root.AddChild("LevelUpBurst").Add<ParticleEmitter>(burst, Sorting{SortingLayer::WorldUI});
}
