// The map editor's scene.
#pragma once

#include <string>

struct EditorTexts {
  // Paths of a grid text and an object text.
  std::string gridFile;
  std::string objectFile;
  int codeOffset = 0;

  static EditorTexts MainCamp();
};

// Fills the running engine's empty scene. Throws AssetError when a text cannot be read.
void BuildEditorScene(const EditorTexts& texts);
