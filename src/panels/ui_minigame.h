// The bubble shooter: drag to aim, let go to shoot a cat, and three of a kind pop. It keeps no score and nothing of it
// outlives the panel.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/pointer_handlers.h"
#include "ui/ui_save_memory_panel.h"

class UI_MinigameElement;
struct AudioClip;

class UI_Minigame final : public UI_SaveMemoryPanel, public DragHandler {
 public:
  static constexpr int kColumns = 14;
  static constexpr int kRows = 8;
  // Kinds run from 0 to 3, and an element looks up its colour by kind in an array of four, so
  // raising this means enlarging that array too.
  static constexpr int kKinds = 4;
  static constexpr Vec2 kLaunchPoint{-400, 0};

  static Vec2 GetBoardPosition(Vec2Int cell);
  static bool IsValidIndex(Vec2Int cell);

  void OnBegin() override { Init(); }
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Init();
  void GoNext();
  UI_MinigameElement& MakeNewBlock(int kind);
  // An element calls this once from its contact handler, after it has been frozen in place.
  void StickElement(UI_MinigameElement& element);

  Ref<SceneObject> arrow;
  Ref<SceneObject> inner;
  const AudioClip *sfx_Shoot{}, *sfx_Stick{}, *sfx_Pop{};
  Ref<UI_MinigameElement> currentBlock;

 private:
  using Blocks = std::vector<Ref<UI_MinigameElement>>;

  // The column comes first and nothing checks the range: x must be 0 to 13 and y 0 to 7, so test a
  // cell before asking for it.
  Ref<UI_MinigameElement>& At(Vec2Int cell) { return board[cell.x][cell.y]; }
  // The result can be empty, so a caller has to check it before using it as a cell.
  std::optional<Vec2Int> GetNearestBoard(Vec2 position);
  static std::vector<Vec2Int> GetNearIndex(Vec2Int cell);
  Blocks GetContactedSameBlocks(const UI_MinigameElement& block);
  Routine CheckContactThree(Ref<UI_MinigameElement> element);

  Vec2 startPos;
  bool preventOnlyEnd = false;
  std::vector<int> lookIDs;
  std::array<std::array<Ref<UI_MinigameElement>, kRows>, kColumns> board;
};
