// What the player's absence is worth to each thing that is given time for it. The "global_" clock measures the span
// since it was last written; the seconds that the game ran since then were no absence, and the seconds that one use
// has already been given are not given to it again: not by the next scene, nor by the next launch. Everything starts
// afresh when the clock is written.
#pragma once

enum class AwayUse { Boosts, Earnings, Energy, kCount };

namespace TimeAway {

// The clock has been written.
void OnClockSaved();
// A second of frame time has passed in a camp.
void CountPlayedSecond();
// Of `span` measured seconds, those that `use` has not had yet.
int NotYetGiven(AwayUse use, int span);
// They are kept in the save, as the clock is.
void Give(AwayUse use, int seconds);

}  // namespace TimeAway
