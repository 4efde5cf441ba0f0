/*
 * Turns errors logged by the game into test failures and steers the game by play scripts, through
 * which camps are entered.
 */
#include "support/game_test.h"

#include "playtest/script.h"

void GameTest::TearDown() {
  for (const std::string& error : game.errors) ADD_FAILURE() << "the game logged: " << error;
}

void GameTest::Play(std::string_view script) { Script(PINEPAW_SOURCE_DIR "/tests/play/inline", script).Run(game); }

void GameTest::EnterCamp() { Play("include enter_camp.inc"); }

void GameTest::Restart(double secondsAway) {
  game.Kill();
  // The time passes between the kill and the new entry, while no game is running.
  game.Pause(secondsAway);
  EnterCamp();
}

bool GameTest::Warned(std::string_view fragment) const {
  return std::ranges::any_of(game.warnings,
                             [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
}
