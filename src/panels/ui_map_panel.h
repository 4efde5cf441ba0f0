// The travel map: every camp as the current one, locked, for sale or open. It lives from its opening until it closes.
#pragma once

#include <array>
#include <string>

#include "ui/ui_save_memory_panel.h"

class Text;

// One camp on the map. Untouched, it shows the camp as open.
class UI_MapElement final : public SceneComponent {
 public:
  void Init(int campIndex) { index = campIndex; }
  void Current();
  void Block();
  void Lock(int level, int reputation);
  void SetUnOpened();

  int index = 0;
  Ref<SceneObject> moveBtn, buyBtn, selectedEffect, lockObj;
  Ref<Image> img_frame;
  Ref<Text> txt_mapName, txt_lockMapName, txt_LockLevel, txt_LockRep;
};

class UI_MapPanel final : public UI_SaveMemoryPanel {
 public:
  static constexpr int mapCount = 4;

  // The index is a World::WorldType.
  static std::string GetMapKeyName(int index);
  static int GetMapPrice(int index);
  static int GetMapOpenLevel(int index);
  static int GetMapOpenRep(int index);
  // The camp's entry in the "map/text" list.
  static int GetMapNameRow(int index);

  void OnBegin() override;
  void OnClickBuy(int index);
  void OnClickGo(int index);
  void OnClickGoTuftwood();

  std::array<Ref<UI_MapElement>, mapCount> maps;
  Ref<Text> txt_DiaCone;
};
