// A rename of the camp that has been paid for and not yet named. It is kept in the save from the frame of the payment
// to the frame that stores the new name, so that a kill, a quit or a trip in between only puts the naming off to the
// next camp that the player enters.
#pragma once

namespace OwedRename {

bool IsOwed();
// In the frame that takes the gold cones.
void Owe();
// In the frame that stores the name.
void Settle();

}  // namespace OwedRename
