// A field on one of the main camp's two farm sites. A worker sows one crop on all its plots; it then grows in cycles
// and asks for water between them and for the harvest after the last. The crop, its cycle and the products of a
// harvest not yet dropped are saved.
#pragma once

#include <array>
#include <string_view>

#include "buildings/building_object.h"
#include "buildings/kinds/crop_type.h"
#include "buildings/kinds/level_up_offer.h"

class FarmCrop;
class UI_EventBubble;
enum class FarmingActionType;

class B_Farm final : public BuildingObject {
 public:
  static constexpr int kMaxPlots = 12;
  static constexpr int eachGrowProgress = 5;

  static int CropTypeToSeedID(CropType crop);
  static CropType SeedIdToCropType(int seedId);
  int CropTypeToOutputID(CropType crop) const;

  void OnCreate() override;
  void LetsBuild() override;
  Vec3 GetEnterPosition() const override;
  Vec3 GetInteractionPosition(bool isLeftSide) const override;
  bool ShowInterface() override;
  void HideInterface() override { HideBuildingMenu(); }
  void TryLevelUp() override { OfferLevelUp(*this, LevelUpPrice()); }
  void OnLevelUp() override;
  std::string LevelUpExplainText() const override;
  void ShowEventBubble(bool isShow) override;
  void PlaceWithLoadString(const std::string& data) override;
  LevelUpOffer LevelUpPrice() const;

  // The player's orders.
  void OnClickFarming();
  bool TryStartFarming(const Item& seed);
  void TryWatering();
  void TryHarvesting();

  // For the worker's job.
  int CropCount() const { return activeCropCount; }
  int ActionCost() const { return activeCropCount; }
  CropType CurrentCropType() const { return currentCropType; }
  Vec3 CropInteractionPosition(int index) const;
  void OnSeedingCrop(int index);
  // Only a splash: watering counts for the whole field, at its end.
  void OnWateringCrop(int index);
  void OnHarvestingCrop(int index);
  void StartGrowing();
  void WateringEnd() { needWater = false; }
  void HarvestingEnd();

  // Lays the plots out for the level.
  void ResetCropPosition();

  std::array<Ref<FarmCrop>, kMaxPlots> crops;
  // The darker soil while a watered crop grows.
  Ref<SpriteRenderer> wetSoil;
  int activeCropCount = 4;
  bool isCropEmpty = true;

 private:
  std::string Key(std::string_view word) const;
  int CyclesNeeded() const { return level < buildingLevelMax ? 3 : 2; }
  void RestoreCrop();
  void SaveCycle(int cycle) const;
  void TakeHarvest();
  void SaveProductsOwed() const;
  void DropProduct(Vec3 plot);
  void AskFor(FarmingActionType action);
  void Order(FarmingActionType action);
  Routine GrowingRoutine();

  std::array<Vec3, kMaxPlots> cropPos{};
  CropType currentCropType = CropType::SweetPotato;
  int randomFlowerIndex = 0;
  Ref<UI_EventBubble> refBubble;
  // The growth cycle in progress, from 0.
  int cycle_ = 0;
  // Products of the harvest in progress that are still to be dropped.
  int productsOwed_ = 0;
  bool needWater = false;
  bool bubblesShown_ = true;
  RoutineHandle growing_;
};
