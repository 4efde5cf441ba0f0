/*
 * Runs the game for a number of frames, times the stages of each one, and prints the results as
 * one line of JSON. Each measure gathers a sample per frame in its own Samples, which are reduced
 * to percentiles after the loop.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/backend/graphics.h"
#include "platform/system/time.h"
#include "playtest/actions.h"
#include "playtest/playtest.h"

namespace {
class Samples {
 public:
  void Add(double value) { values_.push_back(value); }

  template <class Work>
  void AddMilliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  double Percentile(int percent) {
    std::ranges::sort(values_);
    // Rounds the index down: of 60 samples, 50 picks index 29, 99 picks 58 and 100 the largest,
    // 59. There must be at least one sample, or the size minus one wraps around.
    return values_[(values_.size() - 1) * percent / 100];
  }

 private:
  std::vector<double> values_;
};

double ResidentMegabytes() {
  long size = 0;
  long residentPages = 0;
  // The second field is the resident size in pages: 25600 pages of 4096 bytes give 100. If the
  // file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}
}  // namespace

void PrintStats(Playtest& game, double seconds) {
  Samples update, drawList, render, drawCalls, commits;
  std::chrono::system_clock::time_point presented;
  Graphics& graphics = game.GetGraphics();
  // Runs at least one frame, even for 0 seconds, because Percentile needs a sample.
  for (long frame = std::max(1L, std::lround(seconds * Time::kFramesPerSecond)); frame > 0; --frame) {
    const std::uint64_t commitsBefore = PrefsStore::CommitCount();
    update.AddMilliseconds([&] { game.Step(); });
    commits.Add(static_cast<double>(PrefsStore::CommitCount() - commitsBefore));
    const DrawList* list = nullptr;
    drawList.AddMilliseconds([&] { list = &game.GetEngine().BuildDrawList(); });
    render.AddMilliseconds([&] {
      game.GetEngine().Draw(graphics, *list);
      // Finish is timed with the drawing; Present comes after and is left out.
      graphics.Finish();
    });
    graphics.Present();
    // Wall-clock time, since it is printed as milliseconds since the epoch; the last frame's value
    // remains.
    presented = std::chrono::system_clock::now();
    drawCalls.Add(static_cast<double>(list->Batches().size()));
  }
  // Starting at -1 leaves one visited object out of the count.
  int objects = -1;
  Scene::Current().Root().Visit([&objects](const SceneObject&) { ++objects; });
  fmt::print(R"({{"update_ms": {:.3f}, "update_p99_ms": {:.3f}, "draw_list_ms": {:.3f}, "render_ms": {:.3f}, )"
             R"("draw_calls": {}, "commits": {}, "objects": {}, "rss_mb": {:.1f}, "presented_at_ms": {}}})"
             "\n",
             update.Percentile(50), update.Percentile(99), drawList.Percentile(50), render.Percentile(50),
             drawCalls.Percentile(100), commits.Percentile(100), objects, ResidentMegabytes(),
             std::chrono::duration_cast<std::chrono::milliseconds>(presented.time_since_epoch()).count());
}
