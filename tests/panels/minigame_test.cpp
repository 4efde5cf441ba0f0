/*
 * Fills the minigame's board by hand, fires one more block and checks that it is destroyed, that a
 * new one is loaded and that the board stays put.
 */
#include "panels/ui_minigame.h"
#include "panels/ui_minigame_element.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace {
using Minigame = GameTest;

TEST_F(Minigame, AShotWithNoFreeCellLeftIsDiscarded) {
  EnterCamp();
  Play("press OnClickMinigame\nwait 0.5");
  UI_Minigame& panel = *Scene::FindAll<UI_Minigame>().at(0);
  Ref<UI_MinigameElement> corner;
  for (int x = 0; x < UI_Minigame::kColumns; ++x) {
    for (int y = 0; y < UI_Minigame::kRows; ++y) {
      // No two neighbours are of a kind.
      UI_MinigameElement& block = panel.MakeNewBlock(x % 2 * 2 + y % 2);
      // StickElement is given no cell, so the block must stand in place first.
      block.rb->MoveTo(UI_Minigame::GetBoardPosition({x, y}));
      panel.StickElement(block);
      if (!corner) corner = &block;
    }
  }
  panel.StopAllRoutines();
  const Ref shot = panel.currentBlock;
  Play("drag 100 0 -100 0\nwait 3");
  EXPECT_FALSE(shot);
  EXPECT_TRUE(panel.currentBlock);
  EXPECT_EQ(Vec2(corner->Object().localPosition), UI_Minigame::GetBoardPosition({0, 0}));
}
}  // namespace
