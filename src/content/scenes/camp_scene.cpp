// The four camp scenes. They differ only in their type, which each part reads for itself.
#include <fmt/core.h>

#include "content/scenes/camp_parts.h"
#include "content/templates/kit/palette.h"
#include "content/templates/save_banner.h"
#include "core/game_manager.h"
#include "core/global_object.h"
#include "core/reinstall_manager.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/preload.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "world/screen_fitting.h"

namespace {

// AddManagers writes both amounts to GameManager each time a camp is built. That is before any
// OnCreate, so code that runs there finds them already set and may replace them.
constexpr int kStartingPineCones = 1000;
constexpr int kStartingGoldCones = 100;
// A lower depth is in front, so the camera stands before the map.
constexpr float kCameraDepth = -10;

// `music` is the day track only, as the night track is the same for every camp. `firstView` is the
// point of the map where BuildCamp puts the camera.
struct CampRow {
  World::WorldType type;
  const char* scene;
  const char* music;
  Vec2 firstView;
};

// In the order of the scenes' indexes, after the title's.
constexpr CampRow kCamps[] = {
    {World::WorldType::Main, "scMain", "Music/Day", {29, 40.5f}},
    {World::WorldType::Cave, "scCave", "Music/Cave", {32, 31}},
    {World::WorldType::Playground, "scPlayground", "Music/Playground", {32, 31}},
    {World::WorldType::SnowMountain, "scSnowMountain", "Music/SnowMountain", {26, 39}},
};

// `clip` is a pointer to member, so one loop in AddSound can fill fields of different names. The
// row for sfx_GetItem loads "Effect/GetItem" and stores it in that field. A new effect needs its
// field in SoundManager and a row here.
struct EffectRow {
  SoundManager::Clip SoundManager::*clip;
  const char* name;
};

constexpr EffectRow kEffects[] = {
    {&SoundManager::sfx_ActionWood, "ActionWood"},
    {&SoundManager::sfx_ActionRock, "ActionRock"},
    {&SoundManager::sfx_ActionWeed, "ActionWeed"},
    {&SoundManager::sfx_ActionBuild, "ActionBuild"},
    {&SoundManager::sfx_ActionFishing, "ActionFishing"},
    {&SoundManager::sfx_ActionWater, "ActionWater"},
    {&SoundManager::sfx_ActionSweep, "ActionSweep"},
    {&SoundManager::sfx_ActionGrow, "ActionGrow"},
    {&SoundManager::sfx_ActionFarmWater, "ActionFarmWater"},
    {&SoundManager::sfx_ActionHarvest, "ActionHarvest"},
    {&SoundManager::sfx_GetItem, "GetItem"},
    {&SoundManager::sfx_GetMoney, "GetMoney"},
    {&SoundManager::sfx_GetPower, "GetPower"},
    {&SoundManager::sfx_UI_Common, "UI_Common"},
    {&SoundManager::sfx_UI_Bubble, "UI_Bubble"},
    {&SoundManager::sfx_UI_Item, "UI_Item"},
    {&SoundManager::sfx_UI_Negative, "UI_Negative"},
    {&SoundManager::sfx_UI_Tap, "UI_Tap"},
    {&SoundManager::sfx_UI_Finger, "UI_Finger"},
    {&SoundManager::sfx_Warning, "Warning"},
    {&SoundManager::sfx_LevelUp, "LevelUp"},
    {&SoundManager::sfx_BuildingLvUp, "BuildingLvUp"},
};

// Counts from 0, so the files must be numbered without a gap: Variants("Meow", 5) loads
// "Effect/Meow0" to "Effect/Meow4", and a clip's place in the vector is its number.
std::vector<SoundManager::Clip> Variants(std::string_view name, int count) {
  std::vector<SoundManager::Clip> clips;
  clips.reserve(count);
  for (int i = 0; i < count; ++i) clips.push_back(AudioClip::Load(fmt::format("Effect/{}{}", name, i)));
  return clips;
}

// Each source sits on a child object of its own, and the pool only refers to it. The size is
// therefore also the number of objects added under the parent.
SoundManager::Pool MakePool(SceneObject& parent, int size, bool spatial = false) {
  SoundManager::Pool pool;
  for (int i = 0; i < size; ++i) {
    auto& source = parent.AddChild("Sound").Add<AudioSource>();
    source.spatial = spatial;
    pool.sources.emplace_back(&source);
  }
  return pool;
}

// Makes 17 sources in all: one for the music and 8, 2, 4 and 2 for the pools. Only the first pool
// is spatial, so its sounds depend on where the camera's listener is, while the others sound the
// same anywhere on the map. Nothing starts to play here.
void AddSound(SceneObject& managers, const CampRow& camp) {
  auto& sound = managers.Add<SoundManager>();
  sound.bgmPlayer = &managers.AddChild("Music").Add<AudioSource>();
  sound.bgmPlayer->loop = true;
  sound.fxPlayers = MakePool(managers, 8, true);
  sound.specialFxPlayer = MakePool(managers, 2);
  sound.uiFxPlayers = MakePool(managers, 4);
  sound.meowPlayers = MakePool(managers, 2);
  sound.bgm_Day = AudioClip::Load(camp.music);
  sound.bgm_Night = AudioClip::Load("Music/Night");
  sound.sfx_Meow = Variants("Meow", 5);
  sound.sfx_Kitchen = Variants("Kitchen", 3);
  sound.sfx_Workshop = Variants("Workshop", 3);
  for (const auto& [clip, name] : kEffects) sound.*clip = AudioClip::Load(fmt::format("Effect/{}", name));
}

// Sprites are loaded at once, but the three templates are stored as paths, to be looked up when
// one is needed. In uiTab, 0 is the tab that is off and 1 the one that is on, so a flag can serve
// as the index.
void AddResources(SceneObject& managers) {
  auto& loader = managers.Add<ResourceLoader>();
  loader.tileSprite = Sprites::Load("UI/Cell");
  loader.buildingSprite = Sprites::Load("Building/Center");
  loader.energy = Sprites::Load("Icon/Energy");
  loader.pineCone = Sprites::Load("Icon/PineCone");
  loader.goldCone = Sprites::Load("Icon/GoldCone");
  loader.diaCone = Sprites::Load("Icon/DiaCone");
  loader.reputation = Sprites::Load("Icon/Reputation");
  loader.donationPoint = Sprites::Load("Icon/Donation");
  loader.xp = Sprites::Load("Icon/Xp");
  loader.uiTab[0] = Sprites::Load("UI/TabOff");
  loader.uiTab[1] = Sprites::Load("UI/TabOn");
  loader.template_ItemObject = "Item/ItemObject";
  loader.template_EventBubble = "UI/EventBubble";
  loader.template_TextBubble = "UI/TextBubble";
}

// GlobalObject gets an object to itself. The rest share the one returned, since the camp's parts
// look managers up there.
SceneObject& AddManagers(const CampRow& camp) {
  SceneObject::Create("GlobalObject").Add<GlobalObject>();
  SceneObject& managers = SceneObject::Create("Managers");
  auto& game = managers.Add<GameManager>();
  game.cone = kStartingPineCones;
  game.goldcone = kStartingGoldCones;
  managers.Add<TimeManager>();
  managers.Add<ReinstallManager>();
  AddSound(managers, camp);
  AddResources(managers);
  return managers;
}

// As a child of the camera, the canvas follows it over the map. The layer decides what it is drawn
// over, not the order in which the canvases are made.
SceneObject& AddCanvas(SceneObject& camera, std::string name, SortingLayer layer) {
  SceneObject& canvas = camera.AddChild(std::move(name));
  canvas.Add<Canvas>(Sorting{layer});
  canvas.Add<FlexibleCanvasRescaler>();
  return canvas;
}

// Each strip has its own SafeAreaReverse, because that component holds a single position.
void AddLetterBoxes(SceneObject& canvas) {
  using Position = SafeAreaReverse::LetterBoxPosition;
  for (const Position position : {Position::Top, Position::Bottom}) {
    SceneObject& strip = canvas.AddChild("LetterBox");
    strip.Add<Image>(Palette::kInk);
    strip.Add<SafeAreaReverse>().Position = position;
  }
}

// The camera comes first because both canvases hang from it. The listener has to be there before
// AddWorld, which searches the camera's children for it.
void BuildCamp(const CampRow& camp) {
  SceneObject& camera = SceneObject::Create("Camera");
  camera.localPosition = ToVec3(camp.firstView, kCameraDepth);
  camera.Add<Camera>();
  camera.Add<FlexibleCameraResizer>();
  camera.AddChild("Listener").Add<AudioListener>();

  // Braced initialisers run in the order written, so both canvases exist before the managers are
  // made. The struct holds references to objects of the scene, and is itself gone when BuildCamp
  // returns.
  const CampScene scene{.type = camp.type,
                        .camera = camera,
                        .canvas = AddCanvas(camera, "Canvas", SortingLayer::CameraSpaceUI),
                        .overlay = AddCanvas(camera, "Overlay", SortingLayer::Overlay),
                        .managers = AddManagers(camp)};
  AddLetterBoxes(scene.canvas);
  AddWorld(scene);
  AddItems(scene);
  AddWorkers(scene);
  AddBuildings(scene);
  AddGuests(scene);
  AddHud(scene);
  AddQuests(scene);
  AddAds(scene);
  if (Application::IsDebug()) AddDebugPanel(scene);
  AddSaveBanner(camera);
  Preload::PageOf("Item/0");
}

// The title has index 0, so these get 1 to 4: scMain is 1 and scSnowMountain 4. Moving a row in
// kCamps changes its scene's index. Each builder runs later and keeps a reference to its row,
// which works because kCamps has static storage; a reference to a copy made in the loop would
// dangle by then.
const SceneRegistration kScenes([] {
  int index = 1;
  for (const CampRow& camp : kCamps) SceneLoader::Register(camp.scene, index++, [&camp] { BuildCamp(camp); });
});

}  // namespace
