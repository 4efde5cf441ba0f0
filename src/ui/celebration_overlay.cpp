/*
 * Runs the showing and closing of a celebration and dims the panels behind it. PopIn starts
 * ShowRoutine, which blocks touches, opens the frame, turns the rays and only later sets
 * `canExit`; until then OnClickBg ignores taps. The overlays share the panels' alpha, so the last
 * one to close brings it back.
 */
#include "ui/celebration_overlay.h"

#include "platform/render/draw_modifiers.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"
#include "ui/ui_manager.h"

namespace {
// The panels beneath fade out while a celebration shows, so that its board stands alone rather than amid theirs, and
// fade in again once the last one has gone.
void FadePanels(float alpha) {
  if (!UIManager::instance || !UIManager::instance->groups.panels) return;
  CanvasGroup& panels = *UIManager::instance->groups.panels;
  // A fade still under way is ended first, or two would write the same alpha. The new one starts
  // from the alpha of that moment, so nothing jumps.
  Tween::Kill(panels);
  Tween::Custom(panels, Pop::kSeconds, [&panels, from = panels.alpha, alpha](float t) {
    panels.alpha = t == 1 ? alpha : LerpUnclamped(from, alpha, t);
  });
}

bool AnyShown() {
  const auto celebrations = Scene::FindAll<CelebrationOverlay>();
  return std::ranges::any_of(celebrations, [](const auto& shown) { return shown->blocker->IsActive(); });
}
}  // namespace

void CelebrationOverlay::PopIn() { showRoutine_.Restart(*this, ShowRoutine()); }

Routine CelebrationOverlay::ShowRoutine() {
  constexpr float kTurnDegrees = 120;
  constexpr float kTurnSeconds = 5;
  constexpr float kLockedSeconds = 2;
  canExit = false;
  blocker->SetActive(true);
  FadePanels(0);
  Pop::Open(*frame, *bgBlack);
  Tween::Kill(*bgEffect);
  bgEffect->localRotation = 0;
  Tween::Rotate(*bgEffect, kTurnDegrees, kTurnSeconds);
  co_await Seconds(kLockedSeconds);
  canExit = true;
}

void CelebrationOverlay::OnClickBg() {
  if (!canExit) return;
  canExit = false;
  Pop::Close(*frame, *bgBlack);
  blocker->SetActive(false);
  Tween::Kill(*bgEffect);
  // This overlay's blocker is already off, so AnyShown doesn't count it. With two open, the first
  // to close leaves the panels faded.
  if (!AnyShown()) FadePanels(1);
}
