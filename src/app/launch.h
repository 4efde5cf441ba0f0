// What the game and the tools that drive it share about starting up.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine.h"

// An engine whose first frame shows the title. Throws SaveError or AssetError when the game cannot start.
std::unique_ptr<Engine> LaunchGame(LaunchOptions options);

// "720x1280".
std::optional<Vec2Int> ParseScreenSize(std::string_view text);
