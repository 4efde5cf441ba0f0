/*
 * Starts the editor: the command line chooses the map texts and the output folder, then the
 * window, the engine and the scene are made in that order and the frame loop runs. An exception on
 * the way is logged and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include "map_editor/editor_scene.h"
#include "platform/backend/host.h"
#include "platform/backend/window.h"
#include "platform/engine.h"
#include "platform/frame_loop.h"
#include "platform/system/log.h"

int main(int count, char** arguments) try {
  EditorTexts texts = EditorTexts::MainCamp();
  // Beside the game's save rather than on it, so that both can run at once.
  std::string folder = Host::DefaultSaveFolder() + "/maps";
  CLI::App command("Views and paints the map texts of Pinepaw Camp.", "pinepaw-map-editor");
  // Shows the variables' present values as defaults in the help, so they must be filled before the
  // options are added.
  command.option_defaults()->always_capture_default();
  command.add_option("GRID", texts.gridFile, "A grid text");
  command.add_option("OBJECTS", texts.objectFile, "An object text");
  command.add_option("--code-offset", texts.codeOffset, "100 for the cave, 200 the playground, 300 the snow mountain");
  command.add_option("--data-dir", folder, "Where obj.txt is written");
  // Returns from main on --help or a bad argument, before any window opens.
  CLI11_PARSE(command, count, arguments);

  Log::SetSink(Log::Print);
  Window window(Window::Kind::OnDisplay, "Pinepaw map editor", Vec2Int{960, 900});
  // The screen size comes from the window, which therefore has to exist first.
  Engine engine({.saveDir = folder, .screenSize = window.GetGraphics().OutputSize()});
  BuildEditorScene(texts);
  RunFrameLoop(engine, window);
  return 0;
} catch (const std::exception& error) {
  Log::Print(Log::Level::Error, error.what());
  return 1;
}
