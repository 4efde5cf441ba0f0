/*
 * Lays out a farm's plots for its level and opens the menu for sowing and levelling up. A table of
 * rows becomes the positions in cropPos, which place both the crop objects and the worker beside
 * them. The layout is redone on creation, on loading and on a level-up, except that a level-up
 * with a crop in the ground leaves it for HarvestingEnd to redo.
 */
#include "buildings/kinds/b_farm.h"

#include "buildings/building_manager.h"
#include "buildings/kinds/farm_crop.h"
#include "buildings/kinds/level_up_text.h"
#include "core/action_icon_type.h"
#include "core/numeric_db.h"
#include "platform/scene/scene_object.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
struct PlotRow {
  int plots;
  float spacing;
  float y;
};

// For 4, 6, 8, 10 and 12 plots, from the back row to the front.
constexpr PlotRow kLayouts[][3] = {
    {{2, 6, 1.5f}, {2, 6, -1.5f}},
    {{3, 3.5f, 1.5f}, {3, 3.5f, -1.5f}},
    {{3, 3.5f, 1.8f}, {2, 4, 0}, {3, 3.5f, -1.8f}},
    {{3, 3, 1.8f}, {4, 3, 0}, {3, 3, -1.8f}},
    {{4, 3, 1.8f}, {4, 3, 0}, {4, 3, -1.8f}},
};
}  // namespace

void B_Farm::OnCreate() {
  BuildingObject::OnCreate();
  ResetCropPosition();
}

void B_Farm::ResetCropPosition() {
  activeCropCount = 0;
  // Two levels share a layout: levels 2 and 3 take the second, and from level 8 on it stays at the
  // last.
  for (const PlotRow& row : kLayouts[std::clamp<int>(level / 2, 0, std::ssize(kLayouts) - 1)]) {
    for (int i = 0; i < row.plots; ++i) {
      // Centres the row on the farm: three plots at spacing 3.5 lie at -3.5, 0 and 3.5, and two at
      // spacing 6 lie at -3 and 3.
      const float x = row.spacing * static_cast<float>(2 * i + 1 - row.plots) / 2;
      cropPos[activeCropCount++] = {x, row.y, row.y};
    }
  }
  for (int i = 0; i < kMaxPlots; ++i) {
    crops[i]->Object().SetActive(i < activeCropCount);
    crops[i]->Object().localPosition = cropPos[i];
  }
}

void B_Farm::LetsBuild() { LetsBuildAt(BuildingManager::instance->FarmPosition()); }

Vec3 B_Farm::GetEnterPosition() const { return ToVec3(centerPosition + Vec2(0, objectSize.y / 2 + 1)); }

Vec3 B_Farm::GetInteractionPosition(bool isLeftSide) const {
  return {BuildingObject::GetInteractionPosition(isLeftSide).x, centerPosition.y - 0.5f, 0};
}

Vec3 B_Farm::CropInteractionPosition(int index) const {
  return Object().Position() + cropPos[index] + Vec3(0.7f, 0, 0);
}

bool B_Farm::ShowInterface() {
  // A field with a crop shows no menu, so neither sowing nor a level-up can be ordered from it
  // until the harvest ends.
  if (!isCropEmpty) return false;
  ShowLevelMenu(*this, {{ActionIconType::Farm, Bind(this, &B_Farm::OnClickFarming)}});
  return true;
}

void B_Farm::OnClickFarming() {
  UIManager::instance->ShowItemSelect(Bind(this, &B_Farm::TryStartFarming), ItemType::Seed);
  World::instance->CancelSelect();
}

LevelUpOffer B_Farm::LevelUpPrice() const {
  return LevelUpOffer{NumericDB::GetCost_Farm(level), ConeType::kPine}.Or(kPlank, 250);
}

void B_Farm::OnLevelUp() {
  // Growing and harvesting count on activeCropCount, so a new layout in mid-crop would add plots
  // that were never sown.
  if (isCropEmpty) ResetCropPosition();
  BuildingObject::OnLevelUp();
}

std::string B_Farm::LevelUpExplainText() const {
  LevelUpGain gain = level % 2 == 0 ? LevelUpGain::FasterGrowth : LevelUpGain::MorePlots;
  // Overrides the even and odd rule for the step to the top level, where CyclesNeeded falls from 3
  // to 2 and one watering drops out.
  if (level == buildingLevelMax - 1) gain = LevelUpGain::LessWatering;
  return LevelUpText(LevelUpPattern::TwoGains, level + 1, GainText(gain), "");
}

void B_Farm::PlaceWithLoadString(const std::string& data) {
  BuildingObject::PlaceWithLoadString(data);
  // Must come before RestoreCrop, which sows as many plots as the layout has made active.
  ResetCropPosition();
  RestoreCrop();
}
