// The fixture of every test that needs a scene: the real game on a fresh save, with the clock, the random numbers and
// the input scripted. An error in the game's log fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "playtest/playtest.h"

class GameTest : public testing::Test {
 protected:
  void TearDown() override;

  // Runs lines of a play script; a line that fails ends the test. Includes are looked for in tests/play.
  void Play(std::string_view script);
  // Into the main camp of a player who has finished the tutorial. Keys for the save go in with Play("set ...") first.
  void EnterCamp();
  // Kills the game and enters the camp again, that many seconds later.
  void Restart(double secondsAway = 0);
  bool Warned(std::string_view fragment) const;

  Playtest game;
};
