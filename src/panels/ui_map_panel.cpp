/*
 * Decides how each camp appears on the travel map and starts the purchase or the trip. OnBegin
 * compares the player's level, reputation and stored purchases with a fixed table and puts each
 * element in one state. Buying is handed to another panel, while a trip stores the destination's
 * name, which the loading screen reads later. Both ways close the map.
 */
#include "panels/ui_map_panel.h"

#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/assets.h"
#include "platform/system/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

// The terms of one camp. Level and reputation must both be met before it is offered for sale at
// its price in dia cones.
struct MapRow {
  // Names the entry in the prefs store that is nonzero once the camp is bought.
  const char* key;
  int diaCones;
  int level;
  int reputation;
  // It is kept apart from the camp's index, as the two do not run in step: index 3 uses row 5.
  int nameRow;
};

// By World::WorldType.
constexpr MapRow kMaps[UI_MapPanel::mapCount] = {
    {.key = "map_main", .diaCones = 0, .level = 0, .reputation = 0, .nameRow = 1},
    {.key = "map_cave", .diaCones = 50, .level = 8, .reputation = 3000, .nameRow = 2},
    {.key = "map_playground", .diaCones = 200, .level = 16, .reputation = 100000, .nameRow = 3},
    {.key = "map_snowmountain", .diaCones = 100, .level = 12, .reputation = 20000, .nameRow = 5},
};

constexpr int kMainCamp = static_cast<int>(World::WorldType::Main);

}  // namespace

void UI_MapElement::Current() {
  selectedEffect->SetActive(true);
  // The current camp is grayed and loses both buttons, so there is no trip to where the player
  // already is.
  img_frame->color = Colors::kGray;
  Block();
}

void UI_MapElement::Block() {
  moveBtn->SetActive(false);
  buyBtn->SetActive(false);
}

void UI_MapElement::Lock(int level, int reputation) {
  Block();
  lockObj->SetActive(true);
  // Each condition turns green by itself, so a player with the level but not the reputation sees
  // which one is still lacking.
  if (PlayerData::Level() >= level) txt_LockLevel->color = Colors::kGreen;
  if (PlayerData::Reputation() >= reputation) txt_LockRep->color = Colors::kGreen;
  Log::Info("{}", Object().name);
  // The name is copied to the lock's own label before the normal label is hidden.
  txt_lockMapName->text = txt_mapName->text;
  txt_mapName->Object().SetActive(false);
  txt_LockLevel->text = LevelLabel::Needed(level);
  txt_LockRep->text = std::to_string(reputation);
}

void UI_MapElement::SetUnOpened() {
  moveBtn->SetActive(false);
  buyBtn->SetActive(true);
}

std::string UI_MapPanel::GetMapKeyName(int index) { return kMaps[index].key; }
int UI_MapPanel::GetMapPrice(int index) { return kMaps[index].diaCones; }
int UI_MapPanel::GetMapOpenLevel(int index) { return kMaps[index].level; }
int UI_MapPanel::GetMapOpenRep(int index) { return kMaps[index].reputation; }
int UI_MapPanel::GetMapNameRow(int index) { return kMaps[index].nameRow; }

void UI_MapPanel::OnBegin() {
  txt_DiaCone->text = std::to_string(PlayerData::DiaCone());
  for (int index = 0; index < mapCount; ++index) {
    UI_MapElement* element = maps[index];
    // A camp without an element in the scene is passed over.
    if (!element) continue;
    element->Init(index);
    const MapRow& map = kMaps[index];
    // The order of the tests matters. The current camp is never shown as locked, and the
    // conditions come before the purchase: at level 8 with 2999 reputation the cave is locked, and
    // at 3000 it is for sale until bought. An element that matches no test stays as it is, which
    // means open.
    if (index == static_cast<int>(World::instance->worldType)) {
      element->Current();
    } else if (PlayerData::Level() < map.level || PlayerData::Reputation() < map.reputation) {
      element->Lock(map.level, map.reputation);
    } else if (index != kMainCamp && PrefsStore::GetInt(map.key) == 0) {
      element->SetUnOpened();
    }
  }
}

void UI_MapPanel::OnClickBuy(int index) {
  if (index == kMainCamp || IsClosing()) return;
  PlayUISound(&SoundManager::sfx_UI_Common);
  UIManager::instance->ShowBuyMap(GetMapKeyName(index), GetMapPrice(index));
  DestroyWithoutSound();
}

void UI_MapPanel::OnClickGo(int index) {
  if (IsClosing()) return;
  // The destination is stored before the branch, because both the direct trip and the one through
  // the worker choice need it.
  PrefsStore::SetString(PrefKeys::kTripCamp, World::NameOf(static_cast<World::WorldType>(index)));
  // Borrowed tools go back while this scene and its workers still exist.
  WorkerManager::instance->ReturnBorrowedToolsBeforeLoadScene();
  // The main camp goes straight to the loading screen; the others ask for a worker first.
  if (index == kMainCamp) {
    PlayUISound(&SoundManager::sfx_UI_Common);
    GameManager::globalPreventDouble = false;
    UIManager::instance->ShowLoading();
  } else {
    UIManager::instance->ShowSelectWorker();
  }
  DestroyWithoutSound();
}

void UI_MapPanel::OnClickGoTuftwood() { Application::OpenLink(Assets::Config()["map"]["partnerLink"].Text()); }
