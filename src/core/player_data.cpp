// The order in which the save is read, and the regions that only hand over to a manager.
#include "core/player_data.h"

#include "buildings/building_manager.h"
#include "core/numeric_db.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "items/item_bundle.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/log.h"
#include "quests/tutorial_manager.h"
#include "ui/ui_manager.h"
#include "world/camera_control.h"
#include "world/world.h"
#include "world/world_grid_generater.h"

namespace {

const OnLaunch kReset(PlayerData::ResetForLaunch);

std::string StoredCampName() { return PrefsStore::GetString(PrefKeys::kCampName, "CAMPNAME"); }

}  // namespace

// The static members outlive a scene, so what a load leaves alone has to be cleared here.
// Experience, donation and the saved reputation are absent because LoadCampRegion sets them each
// time.
void PlayerData::ResetForLaunch() {
  level = 1;
  finalReputation = 0;
  prevReputation = -1;
  workerSlotByPurchase = 0;
  consumeRemainPCone = consumeRemainGCone = consumeRemainDCone = 0;
  ItemList() = {};
  researchLevels_ = {};
  counters_ = {};
  // Comes after the research levels are cleared, so that the experience coefficient does not keep
  // the education of the earlier run.
  NumericDB::ResetNeedExp();
}

void PlayerData::LoadData() {
  Log::Info("로드데이터 스타트");
  // Has to come before every region: FirstSetting empties the store, and the regions then read
  // their defaults.
  if (!TutorialManager::isTutorialEnd() && PrefsStore::GetInt(PrefKeys::kTutorialProgress) == 0) FirstSetting();
  // The camp comes first because its level raises the building caps, which are thus in place
  // before the buildings are loaded.
  LoadCampRegion();
  LoadCollectionRegion();
  LoadWorldRegion();
  LoadWorkerRegion();
  LoadInventoryRegion();
  LoadBuildingRegion();
  LoadResearchRegion();
  LoadSkinRegion();
  LoadMuseumRegion();
  LoadCleanRegion();
  LoadRestRegion();
  LoadCouponRegion();
  // The total counts in buildings and workers, so it is worked out only when those regions have
  // been read.
  ResetReputation();
}

void PlayerData::SetCampName(std::string name) {
  // `name` is moved from here, so the store below is given the member.
  campName = std::move(name);
  PrefsStore::SetString(PrefKeys::kCampName, campName);
  PrefsStore::Flush();
}

// A tutorial that was left before its first saved step begins again on an empty camp.
void PlayerData::FirstSetting() {
  // Read before the store is emptied, or the player's chosen name would be lost. It is written
  // back below, as is the mark that the intro is done.
  campName = StoredCampName();
  PrefsStore::DeleteAll();
  PrefsStore::SetString(PrefKeys::kTripCamp, World::NameOf(World::WorldType::Main));
  PrefsStore::SetString(PrefKeys::kCampName, campName);
  PrefsStore::SetInt(PrefKeys::kIntroDone, 1);
}

void PlayerData::LoadCampRegion() {
  level = ReadIntInRange(PrefKeys::kCampLevel, 1, 1, maxLevel);
  // Each level brings its own caps, so a camp at level 3 goes through 1, 2 and 3 again. Passing
  // false keeps the badges dark for what was unlocked long ago.
  for (int reached = 1; reached <= level; ++reached) UnLock(reached, false);
  currentExp = ReadCount(PrefKeys::kCampExp);
  reputation = ReadCount(PrefKeys::kReputation);
  donation = ReadCount(PrefKeys::kDonation);
  campName = StoredCampName();
  UIManager::instance->RefreshCampUI();
}

void PlayerData::LoadWorldRegion() {
  WorldGridGenerater& generater = *World::instance->Object().Get<WorldGridGenerater>();
  // The grid is built on every load, before either branch places nature objects on it.
  generater.Generate();
  // A store without this key counts as a new world, which is also the case right after
  // FirstSetting has emptied it.
  if (PrefsStore::GetInt(PrefKeys::kWorldIsNew, 1) == 1) {
    generater.FirstGenerateNatureObject();
  } else {
    generater.LoadNatureObject();
  }
  World::instance->Init();
  CameraControl::instance->Init();
}

void PlayerData::LoadBuildingRegion() { BuildingManager::instance->Load(); }
