// A farm's crop, from the sowing to the harvest.
#include "buildings/kinds/b_farm.h"
#include "buildings/kinds/farm_crop.h"
#include "characters/worker_manager.h"
#include "core/resource_loader.h"
#include "core/stored_value.h"
#include "items/pending_output.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/waits.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"
#include "ui/text_emitter.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
// Each is followed by the farm's leftmost column.
constexpr std::string_view kEmptyKey = "farm_empty";
constexpr std::string_view kCropKey = "farm_ct";
constexpr std::string_view kFlowerKey = "farm_rf";
constexpr std::string_view kCycleKey = "farm_cy";
// The products of a harvest in progress that are not dropped yet, as a pending output.
constexpr std::string_view kOwedKey = "farm_hv";
// How often a product due while the camp is rearranged looks again.
constexpr float kRearrangedRetrySeconds = 0.1f;
}  // namespace

std::string B_Farm::Key(std::string_view word) const { return std::string(word) + std::to_string(zeroNodeIndex.x); }

int B_Farm::CropTypeToSeedID(CropType crop) { return kSweetPotatoSeed + static_cast<int>(crop); }

CropType B_Farm::SeedIdToCropType(int seedId) { return static_cast<CropType>(seedId - kSweetPotatoSeed); }

int B_Farm::CropTypeToOutputID(CropType crop) const {
  if (crop == CropType::Flower) return kYellowFlower + randomFlowerIndex;
  return crop == CropType::FlowerS ? kMoonflower : kSweetPotato + static_cast<int>(crop);
}

bool B_Farm::TryStartFarming(const Item& seed) {
  if (!isCropEmpty) {
    UIManager::instance->Notice(NoticeCode::FarmNotEmpty);
    return false;
  }
  currentCropType = SeedIdToCropType(seed.ID());
  if (!WorkerManager::instance->TryFarmingAction(this, FarmingActionType::Seed)) return false;

  if (currentCropType == CropType::Flower) randomFlowerIndex = Random::Range(0, kFlowerVariantCount);
  isCropEmpty = false;
  PrefsStore::SetInt(Key(kEmptyKey), 0);
  PrefsStore::SetInt(Key(kCropKey), static_cast<int>(currentCropType));
  PrefsStore::SetInt(Key(kFlowerKey), randomFlowerIndex);
  PrefsStore::Flush();
  return true;
}

void B_Farm::RestoreCrop() {
  // A harvest that this farm's last scene could not finish is the player's: the crop is used up.
  PendingOutput::Grant(Key(kOwedKey));
  if (PrefsStore::GetInt(Key(kEmptyKey), 1) != 0) return;
  isCropEmpty = false;
  currentCropType = static_cast<CropType>(ReadIntInRange(Key(kCropKey), 0, 0, kCropTypeCount - 1));
  randomFlowerIndex = ReadIntInRange(Key(kFlowerKey), 0, 0, kFlowerVariantCount - 1);
  for (int i = 0; i < activeCropCount; ++i) OnSeedingCrop(i);
  StartGrowing();
}

void B_Farm::OnSeedingCrop(int index) { crops[index]->SetNewCrop(currentCropType, randomFlowerIndex); }

void B_Farm::OnWateringCrop(int index) { crops[index]->splash->Emit(12); }

void B_Farm::StartGrowing() { growing_.Restart(*this, GrowingRoutine()); }

Routine B_Farm::GrowingRoutine() {
  const int tick = 10 - level / 2;
  const auto cycleSeconds = static_cast<float>(eachGrowProgress * tick);
  const int lastCycle = CyclesNeeded() - 1;
  for (cycle_ = ReadIntInRange(Key(kCycleKey), 0, 0, lastCycle);; ++cycle_) {
    SaveCycle(cycle_);
    TextEmitter::instance->EmitGauge(Object().Position() + Vec3(0, 3, 0), cycleSeconds);
    // The soil dries as the crop drinks.
    wetSoil->color = Colors::kWhite;
    Tween::Tint(*wetSoil, Colors::kWhite.WithAlpha(0), cycleSeconds).With(Ease::InQuad);
    co_await Seconds(cycleSeconds);
    if (cycle_ == lastCycle) break;

    needWater = true;
    AskFor(FarmingActionType::Water);
    co_await Until([this] { return !needWater; });
  }
  AskFor(FarmingActionType::Harvest);
  for (int i = 0; i < activeCropCount; ++i) crops[i]->SetHarvestable();
}

void B_Farm::AskFor(FarmingActionType action) {
  const ResourceLoader& loader = *ResourceLoader::instance;
  refBubble = loader.GetEventBubble(Object().Position(), &Object());
  if (action == FarmingActionType::Water) {
    refBubble->Init(Bind(this, &B_Farm::TryWatering), loader.LoadItemSprite(kWater));
    refBubble->SetSpriteScale(2);
  } else {
    refBubble->Init(Bind(this, &B_Farm::TryHarvesting), loader.LoadActionIcon(ActionIconType::Farm));
  }
  refBubble->Object().SetActive(bubblesShown_);
}

void B_Farm::ShowEventBubble(bool isShow) {
  bubblesShown_ = isShow;
  if (refBubble) refBubble->Object().SetActive(isShow);
}

void B_Farm::TryWatering() { Order(FarmingActionType::Water); }

void B_Farm::TryHarvesting() { Order(FarmingActionType::Harvest); }

// The tapped bubble is gone either way, so a refusal needs a new one.
void B_Farm::Order(FarmingActionType action) {
  if (!WorkerManager::instance->TryFarmingAction(this, action)) return AskFor(action);
  // The worker has taken the water, so the save counts the field as watered from now on: a farm reloaded before the
  // worker is done grows its next cycle instead of asking for that water again.
  if (action == FarmingActionType::Water) SaveCycle(cycle_ + 1);
  if (action == FarmingActionType::Harvest) TakeHarvest();
}

// The save gives the crop up for its products at once, so that a harvest cut short is neither grown and paid again
// nor lost: what is not dropped by then comes at the next load.
void B_Farm::TakeHarvest() {
  productsOwed_ = activeCropCount;
  PrefsStore::SetInt(Key(kEmptyKey), 1);
  PrefsStore::SetInt(Key(kCycleKey), 0);
  SaveProductsOwed();
}

void B_Farm::SaveProductsOwed() const {
  PendingOutput::Store(Key(kOwedKey), Item(CropTypeToOutputID(currentCropType), productsOwed_));
  PrefsStore::Flush();
}

void B_Farm::SaveCycle(int cycle) const {
  PrefsStore::SetInt(Key(kCycleKey), cycle);
  PrefsStore::Flush();
}

void B_Farm::OnHarvestingCrop(int index) {
  crops[index]->Harvest();
  After(FarmCrop::kHarvestSeconds, [this, plot = crops[index]->Object().Position()] { DropProduct(plot); });
}

void B_Farm::DropProduct(Vec3 plot) {
  // Nothing can be dropped while the camp is rearranged, so the product comes out once it is put back.
  if (World::isEdit) return After(kRearrangedRetrySeconds, [this, plot] { DropProduct(plot); });
  ResourceLoader::instance->DropItem(Item(CropTypeToOutputID(currentCropType), 1), plot, false, false);
  productsOwed_ = std::max(productsOwed_ - 1, 0);
  SaveProductsOwed();
}

// The save has counted the field as empty since the worker took the harvest on.
void B_Farm::HarvestingEnd() {
  isCropEmpty = true;
  ResetCropPosition();
}
