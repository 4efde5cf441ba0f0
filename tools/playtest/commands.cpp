/*
 * Binds the words of a script to what they do to the game. One constant table joins a command's
 * name, a string with a letter for each argument, and a function that unpacks those arguments and
 * calls the Playtest, an action or, for assets and random numbers, the platform. AllCommands hands
 * the table out, so a new command needs only a new row.
 */
#include <fmt/core.h>

#include "platform/system/assets.h"
#include "platform/system/random.h"
#include "playtest/actions.h"
#include "playtest/on_screen.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace {
using Game = Playtest&;
using Args = const Arguments&;

// Takes the index of the first of two numbers, so drag-world passes 0 and 2. Both its ends are
// converted before the finger comes down, and either one out of view throws PlayFailure before the
// drag starts.
Vec2 WorldPoint(Game game, Args a, int index) {
  game.GetEngine();
  return WorldToScreenInView(a.Point(index));
}

// Counts share the letter n with seconds and distances, so a fraction is rounded here: 2.6 becomes
// 3.
int Whole(Args a, int index) { return RoundToInt(a.Number(index)); }

// The variant's text and number go through the same format without quotes, so a stored text 5 and
// a stored number 5 print alike. A key with no value prints as (none).
void PrintPreference(Game game, Args a) {
  std::visit([&a](const auto& value) { fmt::print("{} = {}\n", a.Text(0), value); },
             game.Get(a.Text(0)).value_or("(none)"));
}

// The letters must agree in number and order with what the function reads: n goes with Number, or
// two of them with Point, v with Value, w and o with Text. Thus "wovn" for until is a key, a
// comparison, a value and the seconds to wait, while expect leaves the seconds at 0 and looks
// once.
constexpr Command kCommands[] = {
    {"set", "wv", [](Game game, Args a) { game.Set(a.Text(0), a.Value(1)); }},
    {"asset", "ww", [](Game, Args a) { Assets::Override(a.Text(0), a.Text(1)); }},
    {"seed", "n", [](Game, Args a) { Random::Seed(Whole(a, 0)); }},
    {"start", "", [](Game game, Args) { game.Start(); }},
    {"quit", "", [](Game game, Args) { game.Quit(); }},
    {"kill", "", [](Game game, Args) { game.Kill(); }},
    {"pause", "n", [](Game game, Args a) { game.Pause(a.Number(0)); }},
    {"wait", "n", [](Game game, Args a) { game.Wait(a.Number(0)); }},
    {"tap", "nn", [](Game game, Args a) { game.Tap(CanvasToScreen(a.Point(0))); }},
    {"drag", "nnnn", [](Game game, Args a) { game.Drag(CanvasToScreen(a.Point(0)), CanvasToScreen(a.Point(2))); }},
    {"tap-world", "nn", [](Game game, Args a) { game.Tap(WorldPoint(game, a, 0)); }},
    {"drag-world", "nnnn", [](Game game, Args a) { game.Drag(WorldPoint(game, a, 0), WorldPoint(game, a, 2)); }},
    {"free-guide", "", [](Game game, Args) { FreeGuide(game); }},
    {"look", "nn", [](Game game, Args a) { Look(game, a.Point(0)); }},
    {"pan", "nn", [](Game game, Args a) { Pan(game, a.Point(0)); }},
    {"pinch", "nn", [](Game game, Args a) { game.Pinch(a.Number(0), a.Number(1)); }},
    {"press", "w", [](Game game, Args a) { Press(game, a.Text(0)); }},
    {"slide", "n", [](Game game, Args a) { Slide(game, a.Number(0)); }},
    {"read", "", [](Game game, Args) { ReadBubble(game); }},
    {"sweep", "", [](Game game, Args) { Sweep(game); }},
    {"type", "w", [](Game game, Args a) { Type(game, a.Text(0)); }},
    {"back", "", [](Game game, Args) { game.Back(); }},
    {"expect", "wov", [](Game game, Args a) { ExpectPreference(game, a.Text(0), a.Text(1), a.Value(2)); }},
    {"until", "wovn", [](Game game, Args a) { ExpectPreference(game, a.Text(0), a.Text(1), a.Value(2), a.Number(3)); }},
    {"expect-scene", "w", [](Game game, Args a) { ExpectScene(game, a.Text(0)); }},
    {"expect-panel", "w", [](Game game, Args a) { ExpectPanel(game, a.Text(0)); }},
    {"expect-count", "won", [](Game game, Args a) { ExpectCount(game, a.Text(0), a.Text(1), Whole(a, 2)); }},
    {"until-count", "wonn",
     [](Game game, Args a) { ExpectCount(game, a.Text(0), a.Text(1), Whole(a, 2), a.Number(3)); }},
    {"expect-text", "w", [](Game game, Args a) { ExpectText(game, a.Text(0)); }},
    {"expect-fit", "", [](Game game, Args) { ExpectFit(game); }},
    {"shot", "w", [](Game game, Args a) { game.Shot(a.Text(0)); }},
    {"monkey", "n", [](Game game, Args a) { Monkey(game, Whole(a, 0)); }},
    {"stats", "n", [](Game game, Args a) { PrintStats(game, a.Number(0)); }},
    {"print", "w", PrintPreference},
};
}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> AllCommands() { return kCommands; }
