// The script of the tutorial: what each step hands out, where it asks for a tap, and what that tap does.
#pragma once

#include <optional>

#include "items/item.h"
#include "platform/scene/ref.h"
#include "platform/system/math.h"

class CanvasGroup;
struct HudGroups;

// The numbers are stored in the save, and index the "tutorial" texts.
namespace TutorialStep {
enum : int {
  CollectModeOn,
  TapBush,
  TapFirstWeed,
  TapSecondWeed,
  Sweep,
  TapTree,
  CollectModeOff,
  WalkAway,
  WalkBack,
  OpenQuests,
  SelectCentre,
  OpenWorkshop,
  Craft,
  OpenChief,
  Feed,
  SecondQuest,
  OpenBuild,
  Build,
  Farewell,
};
}

inline constexpr Vec2 kTutorialBush{34, 39.5f};
inline constexpr Vec2 kTutorialTree{35.5f, 41.5f};

struct TutorialStepRow {
  // The tap is on this control of the display, which the step unlocks, or at this place on the canvas. A step with
  // neither is completed by something that happens in the game.
  Ref<CanvasGroup> HudGroups::*control = nullptr;
  std::optional<Vec2> at = {};
  void (*onTap)() = nullptr;
  std::optional<Item> gift = {};
  // The tap opens a panel, which stays open until the player has done its one thing.
  bool opensPanel = false;
  // It goes on in the menu or the panel that the step before it opened.
  bool continues = false;
  // Reaching it is saved.
  bool stored = false;
};

// From the farewell on, the row is empty.
const TutorialStepRow& TutorialRow(int step);
