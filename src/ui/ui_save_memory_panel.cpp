/*
 * Pops a panel in and closes it once. DestroySelf sets closing_ before it calls OnClose, so a
 * subclass that closes again from there returns at once. The object outlives the call by the
 * length of the pop, with the blocker over it.
 */
#include "ui/ui_save_memory_panel.h"

#include "core/sound_manager.h"
#include "platform/input/input.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"

void UI_SaveMemoryPanel::OnCreate() {
  frame = Object().Find("Frame");
  blocker = Object().Find("Blocker");
  bgBlack = Object().Find("BgClickListener")->Get<Image>();
  blocker->SetActive(false);
  Pop::Open(*frame, *bgBlack);
}

void UI_SaveMemoryPanel::OnFrame() {
  // A subclass pays out or tidies up as it closes, which must happen only once.
  if (Input::KeyDown(Key::Back) && !closing_) DestroySelf();
}

void UI_SaveMemoryPanel::DestroySelf() {
  if (closing_) return;
  closing_ = true;
  Pop::Close(*frame, *bgBlack);
  OnClose();
  blocker->SetActive(true);
  Object().Destroy(Pop::kSeconds);
  if (needDestroySound) PlayUISound(&SoundManager::sfx_UI_Negative);
}

// The flag must drop first, since DestroySelf reads it.
void UI_SaveMemoryPanel::DestroyWithoutSound() {
  needDestroySound = false;
  DestroySelf();
}
