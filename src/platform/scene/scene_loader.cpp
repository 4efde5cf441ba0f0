/*
 * Keeps the table of scene builders and carries out at most one pending change. A load request
 * picks the next entry and makes a SceneLoad to report on it; the swap itself happens in Update,
 * once progress is ready and activation is allowed.
 */
#include "platform/scene/scene_loader.h"

#include <deque>
#include <utility>

#include "platform/render/preload.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace SceneLoader {
namespace {
// Building a scene takes a single frame. The progress is paced so that the last scene's closing animation plays out.
constexpr float kProgressPerFrame = 0.045f;

struct Entry {
  std::string name;
  int index;
  std::function<void()> build;
};

std::deque<Entry>& Registry() {
  // A deque keeps its elements in place as it grows at the end, so g_next may point at one.
  static std::deque<Entry> registry;
  return registry;
}

std::string g_currentName;
const Entry* g_next = nullptr;
std::shared_ptr<SceneLoad> g_load;

template <class Key, class Member>
const Entry* Find(const Key& key, Member member) {
  const auto found = std::ranges::find(Registry(), key, member);
  return found == Registry().end() ? nullptr : &*found;
}

template <class Key, class Member>
std::shared_ptr<SceneLoad> Begin(const Key& key, Member member, float progress) {
  // A new request replaces a pending one, whose SceneLoad then advances no further.
  g_next = Find(key, member);
  if (!g_next) Log::Error("missing scene {}", key);
  return g_load = std::make_shared<SceneLoad>(SceneLoad{.progress = progress});
}
}  // namespace

void Register(std::string name, int index, std::function<void()> build) {
  Registry().push_back({std::move(name), index, std::move(build)});
}

bool Exists(std::string_view name) { return Find(name, &Entry::name) != nullptr; }
const std::string& CurrentName() { return g_currentName; }
void Load(std::string_view name) { Begin(name, &Entry::name, SceneLoad::kReady); }
void Load(int index) { Begin(index, &Entry::index, SceneLoad::kReady); }
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) { return Begin(name, &Entry::name, 0); }
std::shared_ptr<SceneLoad> LoadInBackground(int index) { return Begin(index, &Entry::index, 0); }

void Reset() {
  Preload::Clear();
  g_currentName.clear();
  g_next = nullptr;
  g_load.reset();
}

bool Update() {
  if (!g_next) return false;
  // From 0 to 0.9 takes about 20 calls; a plain Load starts at 0.9 and so changes the scene at the
  // next call.
  g_load->progress = std::min(g_load->progress + kProgressPerFrame, SceneLoad::kReady);
  if (g_load->progress < SceneLoad::kReady || !g_load->allowSceneActivation) return false;

  g_load->progress = 1;
  g_load->isDone = true;
  // Cleared before the hooks and the builder run, so that a Load made by one of them stays pending
  // for the next call.
  const Entry& entry = *std::exchange(g_next, nullptr);
  Scene::Current().Unload();
  Preload::Clear();
  g_currentName = entry.name;
  Scene::BuildTogether(entry.build);
  return true;
}

}  // namespace SceneLoader
