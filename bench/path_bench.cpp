// The path finder on the main camp's grid. The worst search, for a walled-off goal, must stay within 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/a_star_path_finder.h"
#include "world/map_text.h"

namespace {
void FindPath(benchmark::State& state, Vec2Int from, Vec2Int to, bool walledOff) {
  const auto grid = std::make_unique<NodeMap>();
  MapText::LoadGrid("wld_Main").FillGrid(*grid);
  const auto at = [&grid](Vec2Int cell) { return &(*grid)[cell.y][cell.x]; };
  if (walledOff) {
    WorldRule::ForEachCell(to - 1, {3, 3}, [&](Vec2Int cell) {
      if (cell != to) at(cell)->nodeType = NodeType::Obstacle;
    });
  }
  AStarPathFinder::LoadWorldData(*grid);
  if (AStarPathFinder::FindVectorPath(at(from), at(to)).empty() != walledOff) state.SkipWithError("wrong outcome");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(AStarPathFinder::FindVectorPath(at(from), at(to)));
}

BENCHMARK_CAPTURE(FindPath, WalledOffGoal, Vec2Int(29, 39), Vec2Int(8, 8), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPath, AcrossTheCamp, Vec2Int(63, 36), Vec2Int(7, 4), false)->Unit(benchmark::kMicrosecond);
}  // namespace
