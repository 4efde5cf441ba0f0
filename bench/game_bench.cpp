// What a player waits for, each against its limit or against bare SDL doing the least that it could.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/backend/graphics.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/screen.h"
#include "playtest/playtest.h"
#include "playtest/script.h"
#include "ui/ui_manager.h"

namespace {
// Runs a few script lines given in place against the game. The path passed along lies under the
// source tree's tests/play folder.
void Play(Playtest& game, std::string_view lines) { Script(PINEPAW_SOURCE_DIR "/tests/play/inline", lines).Run(game); }

// Gives fractional milliseconds, so 250 microseconds come out as 0.25. The steady clock does not
// jump when the system time is set, so a result cannot be negative.
template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Builds the draw list, draws it and finishes the frame, so a timing around this call covers the
// three together. Presenting is left to the caller.
void DrawFrame(Playtest& game) {
  game.GetEngine().Draw(game.GetGraphics(), game.GetEngine().BuildDrawList());
  game.GetGraphics().Finish();
}

// From the frame that asks for the camp until it stands; and then until its first picture is complete.
void LoadingTheCamp(benchmark::State& state) {
  // One game serves the five rounds. The script brings it to a full camp and quits, and each round
  // then starts it anew and kills it at the end.
  Playtest game;
  Play(game, "include full_camp.inc\ninclude enter_camp.inc\nquit");
  double withPicture = 0;
  for ([[maybe_unused]] const auto round : state) {
    game.Start();
    // A player looks at the title for a moment, and the camp's pictures are decoded meanwhile.
    for (double looked = 0; looked < 1000;) {
      // Adds up measured time rather than counting frames: at 16 ms a frame, the loop ends after
      // 63 frames.
      looked += MillisecondsOf([&] {
        DrawFrame(game);
        game.GetGraphics().Present();
      });
    }
    SceneLoader::Load("scMain");
    const double loading = MillisecondsOf([&] { game.Step(); });
    // The benchmark library takes seconds here, so 850 ms are handed over as 0.85.
    state.SetIterationTime(loading / 1000);
    // The sum includes the loading time again, and the counter's flag divides it by the number of
    // rounds: five rounds of 900 ms are reported as 900.
    withPicture += loading + MillisecondsOf([&] { DrawFrame(game); });
    game.Kill();
  }
  state.counters["with_first_picture_ms"] = {withPicture, benchmark::Counter::kAvgIterations};
}
// With manual time, the second at the title and the kill stay out of the result.
BENCHMARK(LoadingTheCamp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Each panel's making, first frame and first draw list at full size, the first time that it is opened.
void OpeningAPanel(benchmark::State& state) {
  using Opener = void (UIManager::*)();
  // Each opener stands beside the name that the label shows if its panel turns out to be the
  // slowest.
  constexpr std::pair<const char*, Opener> kPanels[] = {{"quest", &UIManager::ShowQuest},
                                                        {"build", &UIManager::ShowBuild},
                                                        {"research", &UIManager::ShowResearch},
                                                        {"inventory", &UIManager::ShowInventory},
                                                        {"album", &UIManager::ShowCollection},
                                                        {"shop", &UIManager::ShowShop},
                                                        {"exchange", &UIManager::ShowInAppShop},
                                                        {"coupon", &UIManager::ShowCoupon},
                                                        {"rest", &UIManager::ShowRest},
                                                        {"minigame", &UIManager::ShowMinigame},
                                                        {"settings", &UIManager::ShowSetting},
                                                        {"recruit", &UIManager::ShowRecruit},
                                                        {"kitchen", &UIManager::ShowKitchen},
                                                        {"workshop", &UIManager::ShowWorkShop},
                                                        {"worker", &UIManager::ShowWorkerInfo},
                                                        {"skin", &UIManager::ShowSkin},
                                                        {"museum", &UIManager::ShowMuseum},
                                                        {"donation", &UIManager::ShowDonation},
                                                        {"map", &UIManager::ShowMap}};
  Playtest game;
  Play(game, "include full_camp.inc\ninclude enter_camp.inc");
  // Builds the camp's own first list before the clock runs, so that its cost does not fall on the
  // first panel.
  game.GetEngine().BuildDrawList();
  for ([[maybe_unused]] const auto round : state) {
    std::pair<double, const char*> slowest{0, ""};
    for (const auto& [name, open] : kPanels) {
      double took = MillisecondsOf([&game, open = open] {
        (UIManager::instance.Get()->*open)();
        game.Step();
      });
      // The wait lets the panel reach full size and is not timed. The draw list built after it is
      // added to the time of opening.
      game.Wait(0.4);
      took += MillisecondsOf([&game] { game.GetEngine().BuildDrawList(); });
      // Pairs compare by time first, so 12 ms for quest, 30 for shop and 20 for map leave shop.
      slowest = std::max(slowest, {took, name});
      Play(game, "back\nwait 0.5");
    }
    state.SetIterationTime(slowest.first / 1000);
    state.SetLabel(std::string("the slowest: ") + slowest.second);
  }
}
// A single round, because in a second one no panel would be opened for the first time.
BENCHMARK(OpeningAPanel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// SDL alone, drawing one frame's vertices from the same pages in the same number of calls.
class BareDrawing {
 public:
  explicit BareDrawing(const DrawList& list) : batches_(list.Batches().begin(), list.Batches().end()) {
    const Vec2Int size = Screen::Size();
    SDL_CreateWindowAndRenderer(size.x, size.y, SDL_WINDOW_HIDDEN, &window_, &renderer_);
    for (const Batch& batch : batches_) {
      const Texture& page = *batch.state.texture;
      // A reference into the map: a new entry begins as null and is filled through it, so a page
      // shared by several batches is loaded once.
      SDL_Texture*& texture = textures_[&page];
      if (!texture) {
        texture = page.file.empty()
                      ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, 0, page.size.x, page.size.y)
                      : IMG_LoadTexture(renderer_, page.file.c_str());
        // SDL creates a plain texture with blending off.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
      // One index list serves the batches, as each numbers its vertices from 0, and it grows to
      // fit the longest. With 12 indices present, two quads are covered: a batch of 16 vertices
      // goes on from corner 8 and brings the list to 24.
      for (int corner = static_cast<int>(indices_.size() / 6 * 4); corner < std::ssize(batch.vertices); corner += 4) {
        // Two triangles share the diagonal of a quad. The quad at corner 4 gives 4, 5, 6 and 4, 6,
        // 7.
        for (const int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(corner + offset);
      }
    }
  }
  ~BareDrawing() {
    // Destroying the renderer frees its textures too, so they need no loop of their own. It goes
    // before the window that it draws to.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  void Draw() {
    SDL_RenderClear(renderer_);
    for (const Batch& batch : batches_) {
      const int count = static_cast<int>(batch.vertices.size());
      // The cast needs the game's vertex to have the layout of SDL_Vertex. Eight vertices use the
      // first 12 indices of the shared list.
      SDL_RenderGeometry(renderer_, textures_[batch.state.texture],
                         reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), count, indices_.data(),
                         count / 4 * 6);
    }
    // Reading a pixel back makes SDL carry out the queued drawing. Without it the clock could stop
    // when the calls were merely queued.
    const SDL_Rect onePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &onePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  }

 private:
  std::vector<Batch> batches_;
  std::vector<int> indices_;
  std::map<const Texture*, SDL_Texture*> textures_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void AWholeFrame(benchmark::State& state) {
  Playtest game;
  Play(game, "include full_camp.inc\ninclude enter_camp.inc\ninclude fill_with_guests.inc");
  // The game and bare SDL each draw once before the rounds, which keeps first-time costs out of
  // the comparison.
  DrawFrame(game);
  BareDrawing bare(game.GetEngine().BuildDrawList());
  bare.Draw();
  double ours = 0;
  double theirs = 0;
  for ([[maybe_unused]] const auto round : state) {
    const double frame = MillisecondsOf([&] {
      game.Step();
      DrawFrame(game);
    });
    state.SetIterationTime(frame / 1000);
    ours += frame;
    // Timed in the same round as the game's frame, so both meet similar conditions, but left out
    // of the round's own time.
    theirs += MillisecondsOf([&] { bare.Draw(); });
  }
  // A ratio of the two sums: 600 ms against 300 ms gives 2.
  state.counters["times_bare_sdl"] = ours / theirs;
}
BENCHMARK(AWholeFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);
}  // namespace
