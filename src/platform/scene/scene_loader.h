// The scenes of the game and the change from one to another. A scene is a function that builds its objects:
//   const SceneRegistration kTitle("scTitle", 0, BuildTitle);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A load in the background. Its progress climbs to 0.9 and stays there until activation is allowed.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

namespace SceneLoader {

void Register(std::string name, int index, std::function<void()> build);
bool Exists(std::string_view name);
const std::string& CurrentName();

// The running scene finishes its frame; the new one stands at the start of the next.
void Load(std::string_view name);
void Load(int index);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);

// For the engine. Update says whether the scene has changed.
void Reset();
bool Update();

}  // namespace SceneLoader

struct SceneRegistration {
  SceneRegistration(std::string name, int index, std::function<void()> build) {
    SceneLoader::Register(std::move(name), index, std::move(build));
  }
  // For a family: the function registers a scene for each row of its table.
  explicit SceneRegistration(void (*registerFamily)()) { registerFamily(); }
};
