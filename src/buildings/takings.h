// Handing the cones that guests have left at a building to the player.
#pragma once

#include "platform/system/math.h"

// Pays `amount` cones of that type, twice as many pine cones while their boost runs. A cone flies from `from` to its
// counter, and the sum floats up from `textAbove` cells over that point.
void CollectTakings(int amount, int coneType, Vec3 from, float textAbove = 0);
