/*
 * Plays a puzzle of shooting blocks onto a staggered grid, where groups of three or more of a kind
 * pop. GoNext puts a block at the launch point, a drag aims the arrow and its release pushes the
 * block. StickElement then snaps the block to a free cell and starts CheckContactThree, which
 * removes a group if there is one and calls GoNext for the next turn. The cells read through At
 * and each block's positionIndex must agree, as the search for groups uses both.
 */
#include "panels/ui_minigame.h"

#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "panels/ui_minigame_element.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/routines/waits.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "ui/pop.h"

namespace {
constexpr Vec2 kFirstCell{-360, -150};
constexpr Vec2 kCellPitch{60, 50};
constexpr float kOddColumnDrop = 25;
constexpr float kWidestAim = 40;
constexpr float kShotForce = 500;
constexpr int kSmallestGroup = 3;
constexpr int kStandInLookEnd = 20;

// The test is against 0 and not 1 because a negative odd column leaves -1.
float DropOf(int column) { return column % 2 != 0 ? kOddColumnDrop : 0; }
}  // namespace

Vec2 UI_Minigame::GetBoardPosition(Vec2Int cell) {
  // Cell (0, 0) lies at (-360, -150), (1, 0) at (-300, -175) and (3, 2) at (-180, -75).
  return kFirstCell + Vec2(cell) * kCellPitch - Vec2(0, DropOf(cell.x));
}

bool UI_Minigame::IsValidIndex(Vec2Int cell) {
  // Odd columns have one row more than even ones. The column is checked as well, so neighbours off
  // either side are rejected.
  return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < (cell.x % 2 != 0 ? kRows : kRows - 1);
}

void UI_Minigame::Init() {
  // The first kinds wear the looks of the player's workers, and the rest get random looks from 1
  // to 19 that are not yet in use. The loop below can only end if enough of those are free, so
  // kKinds must not go above 19.
  const int workers = std::min(PrefsStore::GetInt(PrefKeys::kWorkerCount, 1), kKinds);
  for (int slot = 0; slot < workers; ++slot) lookIDs.push_back(PrefsStore::GetInt(PrefKeys::kWorkerLook(slot)));
  while (lookIDs.size() < kKinds) {
    const int look = Random::Range(1, kStandInLookEnd);
    if (std::ranges::count(lookIDs, look) == 0) lookIDs.push_back(look);
  }
  GoNext();
}

void UI_Minigame::OnFrame() {
  UI_SaveMemoryPanel::OnFrame();
  if (!Input::KeyUp(KeyOf('q')) || !currentBlock) return;
  // Reverses GetBoardPosition for the log. The column comes first because the row needs its drop:
  // (-300, -175) gives an offset of (60, -25), so column 1 and row (-25 + 25) / 50 = 0.
  const Vec2 offset = Vec2(currentBlock->Object().localPosition) - kFirstCell;
  const int column = RoundToInt(offset.x / kCellPitch.x);
  Log::Info("({}, {})", column, RoundToInt((offset.y + DropOf(column)) / kCellPitch.y));
}

UI_MinigameElement& UI_Minigame::MakeNewBlock(int kind) {
  UI_MinigameElement& block = *ResourceLoader::instance->GetMinigameElement(inner).Get<UI_MinigameElement>();
  // The kind is an index into lookIDs, so Init must have filled the list before the first block is
  // made.
  block.Init(*this, kind, lookIDs.at(kind));
  return block;
}

void UI_Minigame::GoNext() {
  currentBlock = &MakeNewBlock(Random::Range(0, kKinds));
  currentBlock->rb->MoveTo(kLaunchPoint);
  Pop::In(currentBlock->Object());
}

void UI_Minigame::OnBeginDrag(const PointerEvent& event) {
  // A drag that starts with no block, or during closing, is ignored up to its release, even if a
  // block arrives in the meantime.
  preventOnlyEnd = !currentBlock || IsClosing();
  startPos = event.WorldPosition();
}

void UI_Minigame::OnDrag(const PointerEvent& event) {
  if (!currentBlock || preventOnlyEnd) return;
  // The aim is opposite to the drag, as with a slingshot. Dragging 100 left and 100 down gives
  // (100, 100), which is 45 degrees and is held to 40.
  const Vec2 pull = startPos - event.WorldPosition();
  arrow->localRotation = Clamp(std::atan2(pull.y, pull.x) / kRadiansPerDegree, -kWidestAim, kWidestAim);
}

void UI_Minigame::OnEndDrag(const PointerEvent&) {
  // The exchange stands first so that the flag is cleared on each release. A stuck block remains
  // currentBlock until GoNext replaces it, hence the check of isSticked.
  if (std::exchange(preventOnlyEnd, false) || !currentBlock || currentBlock->isSticked) return;
  currentBlock->AddForce(Affine::Of({}, arrow->localRotation, {1, 1}).xAxis * kShotForce);
  SoundManager::instance->PlayUIFx(sfx_Shoot);
}

std::optional<Vec2Int> UI_Minigame::GetNearestBoard(Vec2 position) {
  std::optional<Vec2Int> nearest;
  float best = 1000;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const float distance = glm::distance(position, GetBoardPosition({x, y}));
      // Taken cells are skipped, and of two equally near cells the earlier one is kept. The result
      // is empty if no free cell is closer than 1000.
      if (At({x, y}) || distance >= best) continue;
      best = distance;
      nearest = {x, y};
    }
  }
  return nearest;
}

void UI_Minigame::StickElement(UI_MinigameElement& element) {
  const std::optional<Vec2Int> cell = GetNearestBoard(element.Object().localPosition);
  // With no cell to take, the block is dropped and play goes on with the next one.
  if (!cell) {
    element.Object().Destroy();
    GoNext();
    return;
  }
  Log::Info("({}, {})", cell->x, cell->y);
  element.rb->MoveTo(GetBoardPosition(*cell));
  // The cell must be recorded on both sides before the routine starts, since it looks for
  // neighbours from positionIndex.
  element.positionIndex = *cell;
  At(*cell) = &element;
  SoundManager::instance->PlayUIFx(sfx_Stick);
  StartRoutine(CheckContactThree(&element));
}

std::vector<Vec2Int> UI_Minigame::GetNearIndex(Vec2Int cell) {
  const auto [x, y] = std::pair(cell.x, cell.y);
  // An odd column sits half a cell lower, so its side neighbours are in rows y - 1 and y, while
  // those of an even column are in rows y and y + 1.
  const int low = x % 2 != 0 ? y - 1 : y;
  std::vector<Vec2Int> near{{x, y + 1}, {x, y - 1}, {x - 1, low}, {x - 1, low + 1}, {x + 1, low}, {x + 1, low + 1}};
  std::erase_if(near, [](Vec2Int neighbour) { return !IsValidIndex(neighbour); });
  return near;
}

UI_Minigame::Blocks UI_Minigame::GetContactedSameBlocks(const UI_MinigameElement& block) {
  Blocks same;
  for (const Vec2Int cell : GetNearIndex(block.positionIndex)) {
    const Ref<UI_MinigameElement> occupant = At(cell);
    Log::Info("{0}의 주변 : {1} 체크중 {2}", block.Object().name, fmt::format("({}, {})", cell.x, cell.y),
              occupant ? occupant->Object().name : "");
    if (occupant && occupant->index == block.index) same.push_back(occupant);
  }
  return same;
}

Routine UI_Minigame::CheckContactThree(Ref<UI_MinigameElement> element) {
  Blocks sameBlocks = GetContactedSameBlocks(*element);
  // The list grows while it is walked, which spreads the search through the whole group. The new
  // block is not put in at the start but is found again from its first matching neighbour, so a
  // pair counts as 2 and a lone block as 0.
  for (std::size_t i = 0; i < sameBlocks.size(); ++i) {
    for (const Ref<UI_MinigameElement>& block : GetContactedSameBlocks(*sameBlocks[i])) {
      if (std::count(sameBlocks.begin(), sameBlocks.end(), block) == 0) sameBlocks.push_back(block);
    }
  }
  if (sameBlocks.size() >= kSmallestGroup) {
    for (const Ref<UI_MinigameElement>& block : sameBlocks) {
      // The cell is freed before the block pops, so the next shot can land there.
      At(block->positionIndex) = nullptr;
      block->Pop();
    }
    SoundManager::instance->PlayUIFx(sfx_Pop);
    co_await Seconds(0.7);
  }
  // The next block comes after 0.3 seconds, or after a full second when a group has popped.
  co_await Seconds(0.3);
  GoNext();
}
