/*
 * Places objects on the map with the mouse and writes their codes as a text. Clicks and the loaded
 * map both go through Paint, which snaps an object to the grid, records its code in objectMap and
 * marks the cells it covers. objectMap holds the codes as the text has them; only Make adds
 * codeOffset to find the object. A preview of the selected object follows the pointer and is
 * replaced whenever another code is chosen.
 */
#include "core/resource_loader.h"
#include "map_editor/map_tools.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "world/world_object.h"

namespace {
using WorldRule::kGridSize;

// Keys 1 to 9 stand for their own codes and 0 for code 10.
constexpr int kCodesOnKeys = 10;
constexpr float kCameraSpeed = 5;
constexpr std::pair<char, Vec2> kCameraKeys[] = {{'w', {0, 1}}, {'a', {-1, 0}}, {'s', {0, -1}}, {'d', {1, 0}}};

std::string OutputFile() { return Application::DataFolder() + "/obj.txt"; }

bool WriteObjectMap(const CellCodes& codes) {
  std::string text;
  for (const auto& row : codes) {
    // One character for each cell, counted up from '0': code 7 is written as 7 and code 10 as a
    // colon. The row for y 0 comes first.
    for (const int code : row) text += static_cast<char>('0' + code);
    text += '\n';
  }
  return Files::Write(OutputFile(), text);
}

void Report(bool written, const char* action) {
  written ? Log::Info("{}", action) : Log::Error("{} cannot be written", OutputFile());
}

void SnapTo(WorldObject& object, Vec2 point) {
  // Must come before the move, which reads the centerPosition set here.
  object.CalcZeroAndCenter(ToVec3(point));
  object.SetPosition(ToVec3(object.centerPosition));
}
}  // namespace

void TestObjectGenerator::OnBegin() {
  // OnFrame uses the preview without a check, so one has to exist before the first frame.
  SetCurrentObject(1);
  LoadMapData();
}

void TestObjectGenerator::OnActivate() {
  if (objectPreview) objectPreview->Object().SetActive(true);
}

void TestObjectGenerator::OnDeactivate() {
  if (objectPreview) objectPreview->Object().SetActive(false);
}

WorldObject& TestObjectGenerator::Make(int code) const {
  // With a codeOffset of 100, code 3 of the text asks for object 103.
  WorldObject& object = *ResourceLoader::instance->ParseToObject(code + codeOffset).Get<WorldObject>();
  // There is no camp around it to live in.
  object.enabled = false;
  return object;
}

void TestObjectGenerator::SetCurrentObject(int code) {
  // The old preview is an object in the scene and would stay there if only the reference changed.
  if (objectPreview) objectPreview->Object().Destroy();
  currentSelectedIndex = code;
  objectPreview = &Make(code);
}

void TestObjectGenerator::Paint(int code, WorldObject& object, Vec2 point) {
  SnapTo(object, point);
  // The object already exists at this point, so one that does not fit must be destroyed. The check
  // also guards the array access below.
  if (!WorldRule::IsValidNodeIndex(object.zeroNodeIndex)) return object.Object().Destroy();
  // Only the zero node's cell takes the code, so an object of several cells appears once in the
  // text.
  objectMap[object.zeroNodeIndex.y][object.zeroNodeIndex.x] = code;
  markers->MarkOccupied(object);
}

void TestObjectGenerator::LoadMapData() {
  // Empties the map and lets Paint fill it again, so an object that Paint refuses disappears from
  // the map too.
  const CellCodes loaded = std::exchange(objectMap, {});
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) {
      if (loaded[y][x] == 0) continue;
      WorldObject& object = Make(loaded[y][x]);
      // Aims at the object's middle, not its corner: cell (3,4) with size 2 by 2 gives the point
      // (4,5).
      Paint(loaded[y][x], object, Vec2(x, y) + Vec2(object.objectSize) / 2.0f);
    }
  }
}

void TestObjectGenerator::OnPointerDown(const PointerEvent& event) {
  const Vec2 point = event.WorldPosition();
  // Rounding down puts -0.5 in cell -1, outside the grid; dropping the fraction would make it cell
  // 0.
  if (!WorldRule::IsValidNodeIndex(Vec2(std::floor(point.x), std::floor(point.y)))) return;
  Paint(currentSelectedIndex, Make(currentSelectedIndex), point);
}

void TestObjectGenerator::OnFrame() {
  SnapTo(*objectPreview, Camera::main->ScreenToWorld(Input::PointerPosition()));
  for (int code = 1; code <= kCodesOnKeys; ++code) {
    // The remainder turns code 10 into the key 0 and leaves 1 to 9 as they are.
    if (Input::KeyDown(KeyOf(static_cast<char>('0' + code % kCodesOnKeys)))) SetCurrentObject(code);
  }
  for (const auto& [key, direction] : kCameraKeys) {
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    if (Input::KeyHeld(KeyOf(key)))
      Camera::main->Object().localPosition += ToVec3(direction * kCameraSpeed * Time::Delta());
  }
  if (Input::KeyDown(KeyOf('p'))) Report(SaveToFile(), "Save");
  if (Input::KeyDown(KeyOf('o'))) Report(Reset(), "Reset");
}

bool TestObjectGenerator::SaveToFile() const { return WriteObjectMap(objectMap); }

// Writes a map of zeros to the file only. objectMap and the objects in the scene stay, so a later
// save writes them again.
bool TestObjectGenerator::Reset() const { return WriteObjectMap({}); }
