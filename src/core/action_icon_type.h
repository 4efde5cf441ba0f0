// The icons of actions on menus and bubbles. Each is the sprite "Icon/" followed by its name.
#pragma once

enum class ActionIconType {
  Cancel,
  Cleaning,
  Collect,
  Collection,
  Cook,
  Craft,
  Demolish,
  Eat,
  Farm,
  Research,
  Inventory,
  Okay,
  Recruit,
  LevelUp,
  Reinstall,
  Shop,
  InApp,
  Skin,
};
