/*
 * Loads the chosen camp's scene in the background and switches to it once an eased progress value
 * has reached 1. The camp's name comes from the prefs store, where the travel map left it.
 */
#include "panels/ui_loading.h"

#include "characters/character_renderer.h"
#include "core/pref_keys.h"
#include "panels/ui_map_panel.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "world/world.h"

namespace {

std::string Destination() {
  std::string stored = PrefsStore::GetString(PrefKeys::kTripCamp);
  // Only a name that matches a known camp is used to build the scene name, so a missing or damaged
  // entry leads to the main camp.
  for (int camp = 0; camp < UI_MapPanel::mapCount; ++camp) {
    if (stored == World::NameOf(static_cast<World::WorldType>(camp))) return stored;
  }
  Log::Warning("The save's \"{}\" names no camp; going to the main camp", PrefKeys::kTripCamp);
  return World::NameOf(World::WorldType::Main);
}

}  // namespace

void UI_Loading::OnBegin() {
  character->SetDirection(AnimationDirection::Right);
  character->Run();
  StartRoutine(LoadScene("sc" + Destination()));
}

Routine UI_Loading::LoadScene(std::string sceneName) {
  co_await NextFrame();
  const std::shared_ptr<SceneLoad> load = SceneLoader::LoadInBackground(sceneName);
  // Holds the new scene back until the easing and the last pause are over.
  load->allowSceneActivation = false;
  float timer = 0;
  while (fillAmount < 1) {
    co_await NextFrame();
    timer += Time::Delta();
    const bool ready = load->progress >= SceneLoad::kReady;
    // Once the load is ready the goal becomes 1, so the loop can end without the load itself
    // reporting 1.
    const float goal = ready ? 1 : load->progress;
    // From 0.2 towards 0.5 with the timer at 0.5 this gives 0.35. After a full second the goal is
    // assigned exactly, so rounding cannot keep the loop going.
    fillAmount = timer >= 1 ? goal : Lerp(fillAmount, goal, timer);
    if (!ready && fillAmount >= goal) timer = 0;
  }
  co_await Seconds(1);
  load->allowSceneActivation = true;
}
