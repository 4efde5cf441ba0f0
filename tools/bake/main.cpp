// pinepaw-bake ART CACHE OUT: bakes the SVG sources in ART into atlas pages and their index in OUT.
#include <fnmatch.h>

#include <atomic>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include "atlas.h"
#include "sources.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kWindowIcon = "Icon/App";

// Calls work on several threads at once and returns the results in the order of the inputs,
// whichever finishes first. Work must therefore bear being called in parallel, and its result type
// needs a default constructor.
template <class Input, class Work>
auto MapInParallel(const std::vector<Input>& inputs, Work work) {
  std::vector<decltype(work(inputs.front()))> results(inputs.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic counter gives each index to one worker, so no two write the same slot and no
      // lock is needed. An exception ends only the worker it happens in.
      for (std::size_t i = 0; (i = next++) < inputs.size();) results[i] = work(inputs[i]);
    });
  }
  // get() rethrows a worker's exception. The remaining futures then wait for their threads as they
  // are destroyed, before the locals those threads use are gone.
  for (auto& worker : workers) worker.get();
  return results;
}

// The first rule with a matching pattern takes the sprite.
const nlohmann::json& RuleFor(const std::string& path, const nlohmann::json& rules) {
  for (const nlohmann::json& rule : rules) {
    for (const std::string pattern : rule.at("sprites")) {
      if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) return rule;
    }
  }
  throw std::runtime_error("atlases.json has no place for " + path);
}

std::vector<Atlas> SortIntoAtlases(const std::vector<std::vector<BakedSprite>>& drawings, const nlohmann::json& rules) {
  std::vector<Atlas> atlases;
  for (const std::vector<BakedSprite>& drawing : drawings) {
    for (const BakedSprite& sprite : drawing) {
      const nlohmann::json& rule = RuleFor(sprite.path, rules);
      std::string name = rule.value("onePageEach", false) ? sprite.path : rule.at("name").get<std::string>();
      // "Cat/arm" becomes "Cat-arm". Sprites whose names come out the same share an atlas, and its
      // masks and mipmaps settings are those of the rule that created it.
      std::ranges::replace(name, '/', '-');
      auto atlas = std::ranges::find(atlases, name, &Atlas::name);
      if (atlas == atlases.end())
        atlas = atlases.insert(atlas, {name, rule.value("masks", false), rule.value("mipmaps", false), {}});
      // Points into drawings, which must stay alive and unchanged as long as the atlases are used.
      atlas->sprites.push_back(&sprite);
    }
  }
  return atlases;
}

void Bake(const fs::path& art, const fs::path& cache, const fs::path& out) {
  fs::create_directories(cache);
  fs::create_directories(out);
  const auto drawings =
      MapInParallel(FindSources(art), [&](const fs::path& file) { return BakeSource(file, art, cache); });
  const std::vector<Atlas> atlases = SortIntoAtlases(drawings, nlohmann::json::parse(ReadFile(art / "atlases.json")));

  nlohmann::json index = nlohmann::json::array();
  for (const nlohmann::json& pages :
       MapInParallel(atlases, [&](const Atlas& atlas) { return WriteAtlas(atlas, out); })) {
    index.insert(index.end(), pages.begin(), pages.end());
  }
  for (const std::vector<BakedSprite>& drawing : drawings) {
    // front() is valid because BakeSource refuses a source without sprites.
    if (drawing.front().path == kWindowIcon) drawing.front().ink.WritePng(out / "icon.png");
  }
  // Written last, so an error while baking or packing leaves no new index behind.
  WriteFile(out / "index.json", index.dump());
}
}  // namespace

int main(int count, char** arguments) try {
  if (count != 4) throw std::runtime_error("usage: pinepaw-bake ART CACHE OUT");
  Bake(arguments[1], arguments[2], arguments[3]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
