// What a bubble does when it is tapped or closes.
#pragma once

#include "platform/scene/callback.h"

using BubbleEvent = ActionCallback;
