/*
 * Turns a tap on the centre into a menu of panels, and keeps the chimney and the work sounds going
 * while jobs run inside. Each button is bound to a method that ends the selection and opens one
 * panel. The jobs share one counter, so starts and ends must come in pairs: the first start sets
 * the chimney going and the last end stops it.
 */
#include "buildings/kinds/b_center.h"

#include "buildings/building_menu.h"
#include "core/action_icon_type.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/routines/waits.h"
#include "platform/tween/animator.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
// Takes the panel as a pointer to a UIManager method, so that each button keeps the same order:
// the selection ends first, then the panel opens.
void OpenFromMenu(void (UIManager::*open)()) {
  World::instance->CancelSelect();
  (*UIManager::instance.*open)();
}
}  // namespace

void B_Center::OnCreate() {
  uniqueInstance = this;
  BuildingObject::OnCreate();
  // SoundLoopRoutine takes its index modulo the number of these, so the object needs at least one
  // audio source among its children.
  audio = Object().GetAllInChildren<AudioSource>();
}

bool B_Center::ShowInterface() {
  if (TimeManager::instance->IsPause()) return false;
  std::vector<MenuButton> buttons{
      {ActionIconType::Cook, Bind(this, &B_Center::ShowCookUI)},
      {ActionIconType::Craft, Bind(this, &B_Center::ShowCraftUI)},
      {ActionIconType::Research, Bind(this, &B_Center::ShowResearchUI)},
      {ActionIconType::Reinstall, Bind(this, &B_Center::ShowReinstallUI)},
      {ActionIconType::Inventory, Bind(this, &B_Center::ShowInventoryUI)},
      {ActionIconType::Shop, Bind(this, &B_Center::ShowShopUI)},
      {ActionIconType::InApp, Bind(this, &B_Center::ShowInAppUI)},
      {ActionIconType::Recruit, Bind(this, &B_Center::ShowRecruitUI)},
  };
  if (!World::IsMainCamp()) {
    // Other camps are left with six of the eight buttons.
    std::erase_if(buttons, [](const MenuButton& button) {
      return button.icon == ActionIconType::Research || button.icon == ActionIconType::Recruit;
    });
  }
  ShowBuildingMenu(*this, buttons);
  return true;
}

void B_Center::HideInterface() { HideBuildingMenu(); }

Vec3 B_Center::GetEnterPosition() const {
  // Type 1 adds nothing and any other value adds one cell upward, which is how 1 comes out a cell
  // lower.
  return BuildingObject::GetEnterPosition() + Vec3(0, enterPositionType == 1 ? 0 : 1, 0);
}

void B_Center::ShowCookUI() { OpenFromMenu(&UIManager::ShowKitchen); }
void B_Center::ShowCraftUI() { OpenFromMenu(&UIManager::ShowWorkShop); }
void B_Center::ShowResearchUI() { OpenFromMenu(&UIManager::ShowResearch); }
void B_Center::ShowReinstallUI() { OpenFromMenu(&UIManager::ShowReinstall); }
void B_Center::ShowInventoryUI() { OpenFromMenu(&UIManager::ShowInventory); }
void B_Center::ShowShopUI() { OpenFromMenu(&UIManager::ShowShop); }
void B_Center::ShowInAppUI() { OpenFromMenu(&UIManager::ShowInAppShop); }
void B_Center::ShowRecruitUI() { OpenFromMenu(&UIManager::ShowRecruit); }

void B_Center::StartCraftAnimation(bool isCooking) {
  // Tests the count from before this job, so a second job that overlaps the first leaves the
  // running chimney alone.
  if (craftRoutineCount++ == 0) {
    chimneyAnimator->Play("Work");
    chimneySmoke->Play();
  }
  // Restarted for every job, so the latest one to start decides which sounds are heard, even after
  // it has ended while others go on.
  soundRoutine.Restart(*this, isCooking ? CookingSoundRoutine() : CraftingSoundRoutine());
}

void B_Center::EndCraftAnimation() {
  // An end without a start leaves the count at 0. Otherwise the count drops, and only the step
  // from 1 to 0 goes on to stop things.
  if (craftRoutineCount == 0 || --craftRoutineCount > 0) return;
  chimneyAnimator->Play("Idle");
  chimneySmoke->Stop();
  soundRoutine.Stop();
  // Stopping the routine only prevents new clips; those already playing are cut off here.
  for (const Ref<AudioSource>& source : audio) source->Stop();
}

Routine B_Center::CookingSoundRoutine() { return SoundLoopRoutine(&SoundManager::GetRandomKitchenClip); }

Routine B_Center::CraftingSoundRoutine() { return SoundLoopRoutine(&SoundManager::GetRandomWorkshopClip); }

Routine B_Center::SoundLoopRoutine(const AudioClip* (SoundManager::*pickClip)() const) {
  while (true) {
    if (SoundManager::instance->FxIsOn()) {
      // Each clip goes to the next source in turn, so one longer than a second is not cut off by
      // its successor if there are several sources. With effects off the loop keeps waiting, and
      // sound returns within about a second of switching them on.
      audio[audioIndex]->Play((*SoundManager::instance.*pickClip)());
      audioIndex = (audioIndex + 1) % audio.size();
    }
    co_await Seconds(1);
  }
}
