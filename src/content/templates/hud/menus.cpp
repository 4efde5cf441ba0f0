// The buttons in the screen's corners. They keep clear of the middle 600 by 600 units, where the tutorial taps.
#include "content/templates/hud/hud_parts.h"
#include "panels/ui_worker_slot.h"
#include "platform/tween/animator.h"
#include "ui/ui_manager.h"

namespace hud {
namespace {

constexpr float kPitch = 88;
// Of the workers, and of the round buttons under them.
constexpr float kWidePitch = 112;
constexpr Vec2 kActionSize{138, 132};

// The empty track name stands for the object that has the Animator, so one clip serves badges, the
// mode's glow and the worker's halo. Both axes get the same keys, which keeps the proportions.
const AnimationSet kPulse{{{.state = "Pulse",
                            .seconds = 1.2f,
                            .tracks = {{"", Channel::ScaleX, {{0, 1}, {0.5f, 1.07f}, {1, 1}}},
                                       {"", Channel::ScaleY, {{0, 1}, {0.5f, 1.07f}, {1, 1}}}}}}};

// Groups made here are also listed in ui.mainMenu, so the UI manager can treat them as one. The
// workers and the relocation controls are made without it and are not in that list.
SceneObject& MenuGroup(SceneObject& area, UIManager& ui, Vec2 anchor, Vec2 at) {
  SceneObject& group = area.AddChild("Menu", at).Anchor(anchor);
  ui.mainMenu.emplace_back(&group);
  return group;
}

CanvasGroup* OwnLock(SceneObject& control) {
  CanvasGroup& group = control.Add<CanvasGroup>();
  // The control then follows its own group and not those around it, so it can be locked or left
  // usable separately from the rest of its menu.
  group.ignoreParentGroups = true;
  return &group;
}

SceneObject* Badge(SceneObject& button) {
  // The offset is taken from the button's size at this moment, so the button must have its final
  // size. For one of 138 by 132 the badge is centred on (57, 54), near the upper right corner.
  SceneObject& badge = kit::Icon(button, "UI/Badge", button.size / 2.0f - 12.0f, 36).Object();
  badge.name = "NewBadge";
  badge.Add<Animator>(kPulse);
  // Badges start hidden. The caller keeps the returned pointer, through which one can be shown.
  badge.SetActive(false);
  return &badge;
}

kit::ButtonParts ActionButton(SceneObject& parent, kit::Handler handler, std::string_view icon, int caption, float x,
                              kit::Face face) {
  kit::ButtonParts parts = kit::BlankButton(parent, std::move(handler), {x, 0}, kActionSize, face);
  kit::Icon(parts.root, "UI/Disc", {0, 16}, 84).color = Palette::kCream.WithAlpha(0.3f);
  kit::Icon(parts.root, icon, {0, 32}, 100);
  Text& label = kit::Label(parts.root, "", {0, -33}, {kActionSize.x - 20, 38}, 29);
  label.wrap = false;
  Localise(label, "hud/button", caption);
  return parts;
}

void AddUpperMenus(SceneObject& area, UIManager& ui) {
  SceneObject& right = MenuGroup(area, ui, {1, 1}, {-50, -184});
  SceneObject& quest = kit::RoundButton(right, HANDLER(ui, ShowQuest), "Icon/Quest", {}).root;
  ui.go_QuestNew = Badge(quest);
  ui.groups.quest = OwnLock(quest);
  // Steps of kPitch go inwards from the anchored corner: down from the top here, and up from the
  // bottom in AddLowerMenus.
  ui.go_CollectionNew =
      Badge(kit::RoundButton(right, HANDLER(ui, ShowCollection), "Icon/Collection", {0, -kPitch}).root);

  SceneObject& left = MenuGroup(area, ui, {0, 1}, {50, -184});
  ui.go_MapNew = Badge(kit::RoundButton(left, HANDLER(ui, ShowMap), "Icon/Map", {}).root);
  kit::RoundButton(left, HANDLER(ui, ShowSetting), "Icon/Settings", {0, -kPitch});
}

void AddActionButtons(SceneObject& area, UIManager& ui) {
  SceneObject& group = MenuGroup(area, ui, {1, 0}, {-82, 80});
  ui.actionSelectEffect = &group.AddChild("ModeMark");
  Image& glow = kit::Picture(*ui.actionSelectEffect, "UI/Selected", {}, kActionSize + 20.0f);
  glow.Object().Add<Animator>(kPulse);

  // A button 138 wide at -148 ends 10 units short of the one at 0.
  const kit::ButtonParts build =
      ActionButton(group, HANDLER(ui, OnClickBuild), "Icon/Build", 0, -148, kit::Face::Amber);
  const kit::ButtonParts collect =
      ActionButton(group, HANDLER(ui, OnClickCollect), "Icon/Collect", 1, 0, kit::Face::Green);
  // The mark was created before the buttons and would lie behind them, so it is brought forward
  // once both exist.
  ui.actionSelectEffect->MoveToFront();
  // The order is build, then collect, and code that indexes this list depends on it.
  ui.img_actionBtn = {&build.face, &collect.face};
  ui.go_BuildNew = Badge(build.root);
  ui.groups.build = OwnLock(build.root);
  ui.groups.collect = OwnLock(collect.root);
}

void AddRestButton(SceneObject& group, UIManager& ui, Vec2 at) {
  const kit::ButtonParts rest = kit::RoundButton(group, HANDLER(ui, OnClickRest), "Icon/Rest", at);
  // A faint icon stays underneath as the background of a gauge. The picture added to it below has
  // the same size and sprite and fills from the bottom, so the part not yet filled shows through
  // pale.
  rest.icon->color = Palette::kInk.WithAlpha(0.35f);
  ui.restButton = &rest.button;
  ui.restButtonImage = &kit::Picture(rest.icon->Object(), "Icon/Rest", {}, rest.icon->Object().size);
  ui.restButtonImage->fillFrom = Image::FillFrom::Bottom;
}

void AddLowerMenus(SceneObject& area, UIManager& ui) {
  SceneObject& right = MenuGroup(area, ui, {1, 0}, {-50, 208});
  kit::RoundButton(right, HANDLER(ui, OnClickHome), "Icon/Home", {});
  AddRestButton(right, ui, {0, kPitch});

  // The origin is the rightmost button, and the others step left from it: 288, 176 and 64. Those
  // are the x positions of the first three workers too, who start at 64 with the same pitch.
  SceneObject& row = MenuGroup(area, ui, {0, 0}, {64 + 2 * kWidePitch, 74});
  kit::RoundButton(row, HANDLER(ui, OnClickClean), "Icon/Cleaning", {});
  kit::RoundButton(row, HANDLER(ui, OnClickCoupon), "Icon/Coupon", {-kWidePitch, 0});
  kit::RoundButton(row, HANDLER(ui, OnClickMinigame), "Icon/Minigame", {-2 * kWidePitch, 0});
}

void AddRelocationControls(SceneObject& area, UIManager& ui) {
  SceneObject& controls = area.AddChild("Relocation").Stretch();
  const kit::ButtonParts okay = kit::TextButton(controls, HANDLER(ui, OnClickReinstallOkay), "", {0, 74}, {280, 104},
                                                kit::Face::Green, "UI/Check");
  Localise(*okay.label, "hud/relocate", 0);
  okay.root.Anchor({0.5f, 0});
  SceneObject& note = kit::Picture(controls, "UI/Bubble", {0, -200}, {560, 108}).Object().Anchor({0.5f, 1});
  Localise(kit::InkLabel(note, "", {0, 2}, {504, 76}, 26), "hud/relocate", 1);
  controls.SetActive(false);
  // Despite the name, this is the parent of both the button and the note, so switching it shows or
  // hides them together.
  ui.reinstallOkButton = &controls;
}

}  // namespace

void AddMenus(SceneObject& area, UIManager& ui) {
  // The order of these calls is also the order of ui.mainMenu: upper right, upper left, lower
  // right, lower row, actions.
  AddUpperMenus(area, ui);
  AddLowerMenus(area, ui);
  AddActionButtons(area, ui);
  AddRelocationControls(area, ui);
}

void AddWorkerColumn(SceneObject& area, UIManager& ui) {
  constexpr int kSlots = 5;
  SceneObject& column = area.AddChild("Workers").Anchor({0, 0});
  // It runs sideways: upright, the third worker would already stand in the middle of the screen.
  ui.workerUiFirstPos = {64, 206};
  // With a first position of 64 and a step of 112, five workers in a row stand at 64, 176, 288,
  // 400 and 512.
  ui.workerUiInterval = {kWidePitch, 0};
  ui.workerExpandButtonOffset = {84, 6};
  // Added ahead of the slots, so that the halo is drawn behind the worker it marks.
  ui.workerSelectEffect = &column.AddChild("SelectedMark");
  Image& halo = kit::Icon(*ui.workerSelectEffect, "UI/Disc", {0, 6}, 120);
  halo.color = Palette::kSun;
  halo.Object().Add<Animator>(kPulse);

  for (int i = 0; i < kSlots; ++i)
    ui.workerSlot.emplace_back(Instantiate("UI/WorkerSlot", &column).Get<UI_WorkerSlot>());
  // Has to follow the loop, since front() needs a list that is not empty. The first slot is the
  // one that gets a lock of its own.
  ui.groups.chief = OwnLock(ui.workerSlot.front()->Object());

  SceneObject& arrow = column.AddChild("", {}, {64, 64});
  kit::Pressable(arrow, HANDLER(ui, OnClickWorkerExpandButton));
  kit::Icon(arrow, "UI/Disc", {}, 56).color = Palette::kInk;
  // Being 7 units smaller than the dark disc under it, this one leaves a rim of 3.5 all round.
  kit::Icon(arrow, "UI/Disc", {}, 49).color = Palette::kHoney;
  // It points the way the buttons will slide.
  kit::Icon(arrow, "UI/Arrow", {}, 42).Object().localScale.x = -1;
  ui.workerExpandButton = &arrow;
}

}  // namespace hud
