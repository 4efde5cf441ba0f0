// What a tap on the world means.
#pragma once

enum class WorldInputMode { Normal = 0, Build = 1, Collect = 2 };
