/*
 * Builds the editor's scene from a grid text and an object text. BuildEditorScene reads and parses
 * both before it creates anything, so a bad text leaves the scene untouched. Build then makes the
 * camera, the markers, the grid lines and the two tools and connects them by references. From then
 * on ToolSwitch, which sits on the canvas, decides in each frame which tool is active and which
 * help is shown.
 */
#include "map_editor/editor_scene.h"

#include "content/templates/kit/kit.h"
#include "core/resource_loader.h"
#include "map_editor/map_tools.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene.h"
#include "platform/system/assets.h"
#include "platform/system/files.h"
#include "platform/widgets/canvas.h"
#include "world/map_text.h"

namespace {
constexpr const char* kPainterHelp =
    "Painter: click paints, 1-9 and 0 choose, WASD moves, P saves, O empties the file. Tab: typist";
constexpr const char* kTypistHelp =
    "Typist: keypad 0-2 types a cell, 0-2 types five; rows go to the terminal. Tab: painter";

// The painter and the typist both use the digits, so one of them has the keyboard at a time.
class ToolSwitch final : public SceneComponent {
 public:
  void OnFrame() override {
    // The painter's active state is the only record of the mode. The typist and the help text are
    // derived from it in each frame, so they cannot drift apart.
    if (Input::KeyDown(Key::Tab)) painter->SetActive(!painter->IsActive());
    typist->SetActive(!painter->IsActive());
    help->text = painter->IsActive() ? kPainterHelp : kTypistHelp;
  }

  Ref<SceneObject> painter;
  Ref<SceneObject> typist;
  Ref<Text> help;
};

// Turns an absent result into an AssetError that names the file.
std::string ReadText(const std::string& file) {
  std::optional<std::string> text = Files::Read(file);
  if (!text) throw AssetError(file + " cannot be read");
  return *std::move(text);
}

void Build(const CellCodes& grid, const CellCodes& objects, int codeOffset) {
  SceneObject& camera = SceneObject::Create("Camera");
  // Starts over the middle of the grid, whose cells run from 0 to kGridSize on both axes.
  camera.localPosition = Vec3(WorldRule::kGridSize / 2, WorldRule::kGridSize / 2, -10);
  camera.Add<Camera>().background = Color::Hex(0x34865c);
  SceneObject& canvas = camera.AddChild("Canvas");
  canvas.Add<Canvas>(Sorting{SortingLayer::CameraSpaceUI});
  // The painter gets its objects through ResourceLoader::instance, so the scene needs one.
  SceneObject::Create("Managers").Add<ResourceLoader>();

  auto& markers = SceneObject::Create("Markers").Add<TestGridGenerator>();
  markers.sorting.layer = SortingLayer::Background;
  markers.LoadDebugGrid(grid);
  SceneObject& lines = SceneObject::Create("GridLines");
  // BuildGrid looks for the line renderer on its own object, so both must be on this one.
  lines.Add<LineRenderer>().sorting.layer = SortingLayer::Floor;
  lines.Add<BuildGrid>();

  auto& tools = canvas.Add<ToolSwitch>();
  tools.painter = &canvas.AddChild("Painter").Stretch();
  tools.painter->Add<HitArea>();
  auto& painter = tools.painter->Add<TestObjectGenerator>();
  // These must be set before the painter's OnBegin, which puts the loaded objects on the map and
  // uses all three.
  painter.markers = &markers;
  painter.objectMap = objects;
  painter.codeOffset = codeOffset;

  // Stands outside the canvas, because its pivot is moved in map coordinates, one unit to a cell.
  tools.typist = &SceneObject::Create("Typist");
  tools.typist->Add<makewld>().pivot =
      &tools.typist->AddChild("Pivot", {0.5f, 0.5f}, {1, 1}).Add<Image>(Palette::kSun).Object();
  // Off at first, so that the digits belong to the painter. The label stays empty until ToolSwitch
  // fills it in its first frame.
  tools.typist->SetActive(false);
  tools.help = &kit::Label(canvas, "", {0, 50}, {700, 80});
  tools.help->Object().Anchor({0.5f, 0});
}
}  // namespace

EditorTexts EditorTexts::MainCamp() {
  // codeOffset stays 0, so the main camp's codes are used as they are in the text.
  return {Assets::FilePath(Assets::TextFile("wld_Main")), Assets::FilePath(Assets::TextFile("obj"))};
}

void BuildEditorScene(const EditorTexts& texts) {
  // Both texts become plain numbers here, each through its own reader: Digit for the grid and
  // ObjectCode for the objects.
  const CellCodes grid = CodesOf(MapText::ParseGrid(ReadText(texts.gridFile), texts.gridFile), &MapText::Digit);
  const CellCodes objects = CodesOf(MapText::Parse(ReadText(texts.objectFile), texts.objectFile), &MapText::ObjectCode);
  // The lambda borrows the two local arrays, while Build copies them into the components that keep
  // them.
  Scene::BuildTogether([&] { Build(grid, objects, texts.codeOffset); });
}
