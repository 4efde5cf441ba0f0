// The four tools of the map editor (docs/maps.md). They live as long as its one scene.
#pragma once

#include <array>
#include <string>

#include "platform/input/pointer_handlers.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "world/world_rule.h"

class MapText;
class WorldObject;

// A number for each cell, indexed [y][x].
using CellCodes = std::array<std::array<int, WorldRule::kGridSize>, WorldRule::kGridSize>;

// A map text's cells as `code` reads them, which is how the game reads them.
CellCodes CodesOf(const MapText& map, int (MapText::*code)(Vec2Int) const);

// The viewer: a marker on each cell in the colour of its type.
class TestGridGenerator final : public Renderer {
 public:
  void LoadDebugGrid(const CellCodes& grid) { nodeTypes = grid; }
  void MarkOccupied(const WorldObject& object);
  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return kEverywhere; }

 private:
  CellCodes nodeTypes{};
};

// The painter: puts nature objects on the map with the mouse and writes them as an object map text.
class TestObjectGenerator final : public SceneComponent, public ClickHandler {
 public:
  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void OnActivate() override;
  void OnPointerDown(const PointerEvent& event) override;

  void SetCurrentObject(int code);
  void LoadMapData();
  [[nodiscard]] bool SaveToFile() const;
  [[nodiscard]] bool Reset() const;

  Ref<TestGridGenerator> markers;
  CellCodes objectMap{};
  // What a side camp adds to the codes of its text.
  int codeOffset = 0;

 private:
  WorldObject& Make(int code) const;
  void Paint(int code, WorldObject& object, Vec2 point);

  int currentSelectedIndex = 1;
  Ref<WorldObject> objectPreview;
};

// The typist: rows of a grid text, digit by digit, into the log.
class makewld final : public SceneComponent {
 public:
  void OnFrame() override;
  void Inputkey(int digit) { Type(digit, 1); }
  void InputkeyFive(int digit) { Type(digit, 5); }

  Ref<SceneObject> pivot;
  std::string wld;

 private:
  void Type(int digit, int count);

  int inp = 0;
  int row = 0;
};

// Draws the grid's lines with its object's line renderer once A is pressed.
class BuildGrid final : public SceneComponent {
 public:
  void OnFrame() override;
};
