/*
 * Runs one ride at a time: Ride puts the carrier at the top with its guest and starts a routine
 * that slides it down, hands the guest back to the resort and frees the carrier.
 */
#include "buildings/kinds/ski.h"

#include "buildings/kinds/b_ski_resort.h"
#include "characters/guest.h"
#include "platform/render/line_renderer.h"
#include "platform/routines/waits.h"
#include "platform/system/random.h"

namespace {
constexpr float kSlopeLeft = 48.5f;
constexpr float kSlopeRight = 56.5f;
constexpr float kSlopeTop = 50;
constexpr float kSlopeFoot = 22.5f;
// Cells in a second of frame time.
constexpr float kSpeed = 7;
}  // namespace

void Ski::Ride(Guest* guest) {
  isEmpty = false;
  ridingGuest = guest;
  Object().SetPosition(Vec3(Random::Range(kSlopeLeft, kSlopeRight), kSlopeTop, kSlopeTop));
  // Cleared only after the jump to the top, so that no streak joins the foot of the last ride to
  // the new start.
  for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
  SetRiding(true);
  guest->TakeSeat(*seatPos);
  if (skiType == SkiType::Ride) {
    guest->RideAnimation();
  } else {
    guest->SkiAnimation();
  }
  StartRoutine(RideAnimation());
}

void Ski::SetRiding(bool riding) {
  look->SetActive(riding);
  for (const Ref<TrailRenderer>& trail : trails) trail->emitting = riding;
}

Routine Ski::RideAnimation() {
  co_await MoveDown();
  // A guest that no longer waits is not sent out here.
  if (ridingGuest && ridingGuest->serviceWaiting) master->ExitGuest(ridingGuest);
  ridingGuest = nullptr;
  Release();
  SetRiding(false);
}

// From 50 down to 22.5 at 7 cells a second takes about four seconds.
Routine Ski::MoveDown() {
  do {
    // The depth follows y.
    Object().SetPosition(Object().Position() - Vec3(0, 1, 1) * (kSpeed * Time::Delta()));
    co_await NextFrame();
  } while (Object().Position().y >= kSlopeFoot);
}
