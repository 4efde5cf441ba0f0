/*
 * Starts the engine, checks the shipped assets and loads scene 0, and reads window sizes from
 * text.
 */
#include "app/launch.h"

#include "core/shipped_assets.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/strings.h"

std::unique_ptr<Engine> LaunchGame(LaunchOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  CheckShippedAssets();
  SceneLoader::Load(0);
  return engine;
}

std::optional<Vec2Int> ParseScreenSize(std::string_view text) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that does not parse becomes 0, which the range check then refuses. Both limits are
  // themselves allowed, so "64x8192" passes.
  const Vec2Int size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
  if (std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) return std::nullopt;
  return size;
}
