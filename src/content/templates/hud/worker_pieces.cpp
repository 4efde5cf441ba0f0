// What the heads-up display shows of the workers: a worker's button, the chief's bust and the level-up pop-up.
#include "characters/ui_character_skin_updater.h"
#include "content/templates/hud/hud_parts.h"
#include "panels/ui_worker_level_up.h"
#include "panels/ui_worker_slot.h"
#include "platform/render/sprite_renderer.h"

namespace {
void BuildWorkerSlot(SceneObject& root) {
  auto& slot = root.Add<UI_WorkerSlot>();
  root.size = {112, 120};
  // The root has no Image, so Pressable gives it a HitArea and the button answers over the whole
  // 112 by 120.
  kit::Pressable(root, HANDLER(slot, OnPointerClick));
  kit::Icon(root, "UI/PortraitRing", {0, 8}, 108);
  slot.img_Portrait = &kit::Icon(root, "", {0, 13}, 92);
  slot.img_WorkInfoIcon = &kit::Icon(root, "", {40, 42}, 36);
  slot.img_EnergyGauge = &kit::Gauge(root, {6, -42}, {98, 28}, Palette::kAmber);
  kit::Icon(root, "Icon/Energy", {-44, -41}, 36);
  slot.txt_Energy = &kit::Label(root, "", {11, -42}, {78, 28}, 20);
  slot.txt_Energy->wrap = false;
}

void BuildChiefPortrait(SceneObject& root) {
  auto& portrait = root.Add<UICharacterSkinUpdater>();
  // Cut off at the chest, where the ring hides the edge.
  SceneObject& window = root.AddChild("Window", {0, 26}, {140, 150});
  // The window's lower edge is 75 below its middle and the bust's origin 96 below it, so at a
  // scale of 0.86 whatever lies under (96 - 75) / 0.86, about 24 units up the bust, is cut off.
  window.Add<ClipRect>();
  SceneObject& bust = window.AddChild("Bust", {0, -96});
  bust.SetScale(0.86f);
  portrait.Anchor = &bust;
  portrait.Body = &kit::Picture(bust, "", {0, 12}, {});
  portrait.LeftArm = &kit::Picture(bust, "", {19, 43}, {});
  portrait.RightArm = &kit::Picture(bust, "", {-19, 43}, {});
  portrait.Head = &kit::Picture(bust, "", {0, 50}, {});
  SceneObject& face = bust.AddChild("Face", {0, 50});
  // A SpriteRenderer measures in world units, so the scale brings the face up to the canvas units
  // of the pictures around it.
  face.SetScale(kPixelsPerUnit);
  face.Add<SpriteRenderer>("Character/Face/front0");
  // Only the bust is switched off. The updater sits on root, so it is not switched off with it and
  // holds the bust as Anchor.
  bust.SetActive(false);
}

void BuildWorkerLevelUp(SceneObject& root) {
  auto& popUp = root.Add<UI_WorkerLevelUp>();
  SceneObject& frame = hud::Celebration(root, popUp, "worker_level_up/title", {560, 520});
  // The head is a child of the ring, so it moves and scales with it.
  popUp.workerHead = &kit::Icon(kit::Icon(frame, "UI/PortraitRing", {0, 86}, 230).Object(), "", {0, 6}, 196);
  popUp.txt_Level = &kit::Label(frame, "", {0, -66}, {400, 56}, 44);
  popUp.txt_Level->color = Palette::kSun;
  popUp.txt_Title = &kit::Label(frame, "", {0, -160}, {480, 112}, 28);
}

const TemplateRegistration kWorkerSlot("UI/WorkerSlot", BuildWorkerSlot);
// AddChief creates the portrait by this name, so the two strings must agree.
const TemplateRegistration kChiefPortrait("UI/ChiefPortrait", BuildChiefPortrait);
const TemplateRegistration kWorkerLevelUp("UI/WorkerLevelUp", BuildWorkerLevelUp);
}  // namespace
