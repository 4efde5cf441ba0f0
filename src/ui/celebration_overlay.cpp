#include "ui/celebration_overlay.h"

#include "platform/routines/waits.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"

void CelebrationOverlay::PopIn() { showRoutine_.Restart(*this, ShowRoutine()); }

Routine CelebrationOverlay::ShowRoutine() {
  constexpr float kTurnDegrees = 120;
  constexpr float kTurnSeconds = 5;
  constexpr float kLockedSeconds = 2;
  canExit = false;
  blocker->SetActive(true);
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
}
