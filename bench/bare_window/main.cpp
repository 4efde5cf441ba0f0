// The least that an SDL program does to show one frame: what the game's launch time and memory are compared with.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(720, 1280, 0, &window, &renderer) != 0) return 1;
  const SDL_Rect onePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderClear(renderer);
  SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  SDL_RenderPresent(renderer);
  const auto presented = std::chrono::system_clock::now().time_since_epoch();
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  std::printf("{\"rss_mb\": %ld, \"presented_at_ms\": %lld}\n", pages * sysconf(_SC_PAGESIZE) >> 20,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(presented).count()));
  return 0;
}
