/*
 * Ties the global services to one scene and fixes the order of work within a frame. Step advances
 * time, changes scene if asked, delivers input, runs hooks, routines and animation, and then
 * clears away, lays out and commits. Drawing is separate, so several steps may pass between two
 * draws.
 */
#include "platform/engine.h"

#include "platform/backend/graphics.h"
#include "platform/backend/speaker.h"
#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"
#include "platform/widgets/layout.h"

Engine::Engine(LaunchOptions options) {
  PrefsStore::Open(options.saveDir);
  Time::Reset();
  Input::Reset();
  SceneLoader::Reset();
  Random::Seed(options.seed);
  Screen::Resize(options.screenSize);
  // Last, because it moves the options that the lines above read.
  Application::Launch(std::move(options));
}

Engine::~Engine() {
  // The scene is a member and still exists while these are cleared.
  Routines::Clear();
  Tween::Clear();
  PrefsStore::Close();
}

void Engine::Step() {
  Time::Advance();
  if (SceneLoader::Update()) {
    // A new scene starts up before any touch can reach it.
    scene_.RunBeginHooks();
    sceneChangedSinceDraw_ = true;
  }
  Input::Deliver();
  scene_.RunBeginHooks();
  RunFixedSteps();
  scene_.RunFrameHooks();
  Routines::ResumeAfterFrame();
  Tween::UpdateAll();
  Animator::UpdateAll();
  scene_.DestroyDoomed();
  // After the destruction, so that doomed objects take up no room.
  LayoutComponent::ArrangeAll();
  PrefsStore::Commit();
}

void Engine::RunFixedSteps() {
  // The remainder carries over: with a delta of 0.02 s, the first frame of 1/60 s runs no step and
  // the second runs one.
  for (; fixedTime_ + Time::kFixedDelta <= Time::Now(); fixedTime_ += Time::kFixedDelta) {
    Routines::ResumeAfterFixedStep();
  }
}

const DrawList& Engine::BuildDrawList() {
  Painter::PaintScene(order_, list_);
  return list_;
}

void Engine::Draw(Graphics& graphics, const DrawList& list) {
  // Waits for a draw, as only the new scene's list tells which textures are still needed.
  if (std::exchange(sceneChangedSinceDraw_, false)) graphics.ForgetTexturesNotIn(list);
  graphics.Draw(list);
}

void Engine::SetInBackground(bool inBackground) {
  // The frame loop calls this every time round; only a change goes further.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  Speaker::Suspend(inBackground);
  scene_.Broadcast([inBackground](SceneComponent& component) { component.OnAppPause(inBackground); });
  PrefsStore::Flush();
  PrefsStore::Commit();
}

void Engine::Quit() {
  scene_.Broadcast([](SceneComponent& component) { component.OnAppQuit(); });
  // After the broadcast, so that what components store in OnAppQuit is written too.
  PrefsStore::Flush();
  PrefsStore::Commit();
}
