// How the ground of each camp looks.
#pragma once

#include "world/ground/ground_look.h"

GroundLook GroundOf(World::WorldType camp);
