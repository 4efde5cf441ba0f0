/*
 * Holds the tools that show the grid, type it and draw its lines, along with the reader that turns
 * a map text into numbers. They share one layout: cell (x, y) covers the unit square from (x, y)
 * to (x + 1, y + 1), so its middle is half a unit further on, and arrays are indexed row first.
 * The markers change when a grid is loaded or an object is marked, while the typist keeps its own
 * text and does not touch them.
 */
#include "map_editor/map_tools.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/painter.h"
#include "platform/system/log.h"
#include "world/map_text.h"
#include "world/world_object.h"

namespace {
using WorldRule::kGridSize;

// Indexed by a cell's type, so the types in a loaded grid must lie between 0 and 2.
constexpr Color kNodeColors[] = {{1, 1, 1, 0.2f}, {1, 0, 0, 0.2f}, {0, 1, 1, 0.2f}};
constexpr int kOccupied = 2;
}  // namespace

CellCodes CodesOf(const MapText& map, int (MapText::*code)(Vec2Int) const) {
  CellCodes codes{};
  WorldRule::ForEachCell([&](Vec2Int cell) { codes[cell.y][cell.x] = (map.*code)(cell); });
  return codes;
}

void TestGridGenerator::MarkOccupied(const WorldObject& object) {
  for (int y = 0; y < object.objectSize.y; ++y) {
    for (int x = 0; x < object.objectSize.x; ++x) {
      const Vec2Int cell = object.zeroNodeIndex + Vec2Int(x, y);
      // An object may hang over the border, and only its cells inside the grid are marked. Size 2
      // by 2 from (3,4) covers x 3 to 4 and y 4 to 5.
      if (WorldRule::IsValidNodeIndex(cell)) nodeTypes[cell.y][cell.x] = kOccupied;
    }
  }
}

void TestGridGenerator::Draw(Painter& painter, const Rect&) {
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) {
      // A side of 0.92 leaves a gap of 0.08 between neighbours, so single cells can be told apart.
      painter.Fill(Rect::Around(Vec2(x, y) + 0.5f, Vec2(0.92f)), kNodeColors[nodeTypes[y][x]]);
    }
  }
}

void makewld::OnFrame() {
  constexpr Key kKeypad[] = {Key::Keypad0, Key::Keypad1, Key::Keypad2};
  for (int digit = 0; digit < std::ssize(kKeypad); ++digit) {
    if (Input::KeyDown(kKeypad[digit])) Inputkey(digit);
    if (Input::KeyDown(KeyOf(static_cast<char>('0' + digit)))) InputkeyFive(digit);
  }
}

void makewld::Type(int digit, int count) {
  wld.append(count, static_cast<char>('0' + digit));
  inp += count;
  if (inp >= kGridSize) {
    inp = 0;
    ++row;
    wld += '\n';
    // wld keeps the earlier rows, so the log shows the whole text so far each time a row is
    // finished.
    Log::Info("\n{}", wld);
  }
  // The pivot marks the cell that is typed next, and the camera follows it.
  pivot->SetPosition(Vec2(inp, row) + 0.5f);
  Camera::main->Object().SetPosition(Vec2(pivot->Position()));
}

void BuildGrid::OnFrame() {
  // The painter also moves left with A, so the lines appear at the first such move as well.
  if (!Input::KeyDown(KeyOf('a'))) return;
  std::vector<Vec3>& points = Object().Get<LineRenderer>()->points;
  // Pressing A again rebuilds the strip instead of adding a second one.
  points.clear();
  for (const bool columns : {true, false}) {
    for (int line = 0; line < kGridSize; ++line) {
      // One strip that snakes to and fro.
      for (const int end : {line % 2, 1 - line % 2}) {
        // Even lines run forwards and odd ones back, so the joins follow the border. With N for
        // kGridSize the columns start (0,0), (0,N), (1,N), (1,0).
        points.push_back(columns ? Vec3(line, end * kGridSize, 0) : Vec3(end * kGridSize, line, 0));
      }
    }
  }
}
