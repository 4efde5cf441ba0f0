#include "playtest/actions.h"
#include "playtest/playtest.h"

void Monkey(Playtest& game, int inputs) { game.Step(inputs); }
