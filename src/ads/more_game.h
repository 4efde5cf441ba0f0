// The maker's other games: their names, icons and store links, and the pop-up that may recommend one at start. The
// first one created lives for the whole process.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

struct Sprite;

class MoreGame final : public SceneComponent {
 public:
  struct Keys {
    const char* showCounter;
    const char* rewardClaimed;
  };

  static constexpr int kGameCount = 6;
  // The preference keys of each game, by id less one.
  static constexpr std::array<Keys, kGameCount> kKeys{{
      {"FirstBrindlemark", "BrindlemarkQuest"},
      {"FirstVelkross", "VelkrossQuest"},
      {nullptr, "TuftwoodQuest"},
      {nullptr, "JorvennQuest"},
      {"FirstPlimsoth", "PlimsothQuest"},
      {"FirstSkelvane", "SkelvaneDefenseQuest"},
  }};
  static inline Ref<MoreGame> Instance;

  void OnCreate() override;
  void OnBegin() override;

  // Opens the store page of the game with that id. Ids start at 1; 0 is the maker's own page.
  static void OpenURL(int id);
  // Forgets which games were shown and which rewards were claimed.
  static void InitData();
  // The key that counts how often the pop-up showed a game; null for a game it never shows.
  static const char* ShowCounterKey(int id);

  bool popupEnabled = false;
  // In percent.
  int popupChance = 0;
  // How often each game may be shown.
  int popupLimit = 0;
  // By id.
  std::vector<std::string> AndroidURL;
  // By id less one.
  std::vector<std::string> gameName;
  std::vector<const Sprite*> gameIcon;

 private:
  int ChooseGame() const;
};
