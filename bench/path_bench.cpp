// The path finder on the main camp's grid. The worst search, for a walled-off goal, must stay within 0.5 ms and
// allocate nothing but its result.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "world/a_star_path_finder.h"
#include "world/map_text.h"

namespace {
// Every allocation of the program passes here.
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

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
  const std::size_t before = allocations;
  const bool found = !AStarPathFinder::FindVectorPath(at(from), at(to)).empty();
  if (found == walledOff) state.SkipWithError("wrong outcome");
  if (allocations - before > (found ? 1 : 0)) state.SkipWithError("a search allocates more than its result");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(AStarPathFinder::FindVectorPath(at(from), at(to)));
}

BENCHMARK_CAPTURE(FindPath, WalledOffGoal, Vec2Int(29, 39), Vec2Int(8, 8), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPath, AcrossTheCamp, Vec2Int(63, 36), Vec2Int(7, 4), false)->Unit(benchmark::kMicrosecond);
}  // namespace
