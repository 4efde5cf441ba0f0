// What a script does to the game, and what it asks of it. Each throws PlayFailure when it cannot or it does not hold.
#pragma once

#include <string>

#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

class Playtest;

void Press(Playtest& game, const std::string& name);
void Slide(Playtest& game, float value);
void Type(Playtest& game, const std::string& text);
// When the placement guide is red, drags it by its footprint to the nearest free ground in view, as a player does.
void FreeGuide(Playtest& game);
void Look(Playtest& game, Vec2 worldPoint);
// Drags the map with one finger, stroke by stroke, until that point is in the middle of the view or the map's edge
// holds it back. While the game holds the camera still it does nothing.
void Pan(Playtest& game, Vec2 worldPoint);
// Taps through the frontmost speech bubble until it has closed.
void ReadBubble(Playtest& game);
void Sweep(Playtest& game);
// A damaged save may hold a negative count that the game has no reason to write again.
enum class StoredCounts { NeverNegative, MayBeNegative };
void Monkey(Playtest& game, int inputs, StoredCounts counts = StoredCounts::NeverNegative);
void PrintStats(Playtest& game, double seconds);

// With `seconds`, frames run until it holds.
void ExpectPreference(Playtest& game, const std::string& key, const std::string& comparison, const PrefValue& value,
                      double seconds = 0);
void ExpectCount(Playtest& game, const std::string& name, const std::string& comparison, int count, double seconds = 0);
void ExpectScene(Playtest& game, const std::string& name);
void ExpectPanel(Playtest& game, const std::string& name);
void ExpectText(Playtest& game, const std::string& text);
void ExpectFit(Playtest& game);
