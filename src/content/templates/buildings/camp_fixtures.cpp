// The templates of the places where the workers work: the camp centres, the campfire and the farm.
#include "buildings/kinds/b_camp_fire.h"
#include "buildings/kinds/b_center.h"
#include "buildings/kinds/b_farm.h"
#include "buildings/kinds/farm_crop.h"
#include "content/templates/buildings/kind_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"
#include "world/night_light.h"

namespace {

// The house bounces on its foot, which is two cells below the picture's origin.
const AnimationSet& CenterAnimations() {
  // Stretching to 1.02 about the origin would push a foot two cells down lower by 2 * 0.02 = 0.04.
  // The Y track lifts the picture by just that much at the same moment, so the foot stays on the
  // ground. If one is changed, the other has to follow.
  static const AnimationSet set{{
      {.state = "Idle"},
      {.state = "Work",
       .seconds = 0.5f,
       .tracks = {{"", Channel::ScaleY, {{0, 1}, {0.5f, 1.02f}, {1, 1}}},
                  {"", Channel::ScaleX, {{0, 1}, {0.5f, 0.99f}, {1, 1}}},
                  {"", Channel::Y, {{0, 0}, {0.5f, 0.04f}, {1, 0}}}}},
  }};
  return set;
}

const AnimationSet& FlameAnimations() {
  // The tracks find their targets by name among the children of "Burning", so the names must match
  // the parts that BuildCampFire adds. Each track ends on the value it began with, to loop without
  // a jump, and the flames have their keys at different times so that they do not move in step.
  static const AnimationSet set{{{
      .state = "Burn",
      .seconds = 1.3f,
      .tracks =
          {{"flame0", Channel::ScaleY, {{0, 1}, {0.17f, 1.14f}, {0.36f, 0.94f}, {0.55f, 1.08f}, {0.8f, 0.9f}, {1, 1}}},
           {"flame0", Channel::Rotation, {{0, -3}, {0.3f, 4}, {0.55f, -2}, {0.75f, 3}, {1, -3}}},
           {"flame1",
            Channel::ScaleY,
            {{0, 1.1f}, {0.2f, 0.88f}, {0.42f, 1.15f}, {0.62f, 0.92f}, {0.85f, 1}, {1, 1.1f}}},
           {"flame1", Channel::Rotation, {{0, 4}, {0.25f, -5}, {0.6f, 5}, {0.8f, -2}, {1, 4}}},
           {"flame2",
            Channel::ScaleY,
            {{0, 0.9f}, {0.12f, 1.2f}, {0.3f, 0.85f}, {0.5f, 1.15f}, {0.7f, 0.9f}, {0.86f, 1.1f}, {1, 0.9f}}},
           {"Glow",
            Channel::Alpha,
            {{0, 0.85f}, {0.17f, 1}, {0.36f, 0.8f}, {0.55f, 0.95f}, {0.8f, 0.75f}, {1, 0.85f}}}},
  }}};
  return set;
}

const AnimationSet& CropAnimations() {
  // "Place" returns to "None", while "Harvest" names no next state and leaves the plant at scale
  // zero. Its length is FarmCrop's own constant, so that the crop's timing and the picture agree.
  // The plant begins to rise only at 0.3 of the way, after it has crouched.
  static const AnimationSet set{{
      {.state = "None"},
      {.state = "Place",
       .seconds = 0.4f,
       .loop = false,
       .tracks = {{"", Channel::ScaleY, {{0, 0.2f}, {0.55f, 1.2f}, {1, 1}}},
                  {"", Channel::ScaleX, {{0, 1}, {0.55f, 0.9f}, {1, 1}}}},
       .next = "None"},
      {.state = "Harvest",
       .seconds = FarmCrop::kHarvestSeconds,
       .loop = false,
       .tracks = {{"", Channel::ScaleY, {{0, 1}, {0.3f, 0.8f}, {0.7f, 1.3f}, {1, 0}}},
                  {"", Channel::ScaleX, {{0, 1}, {0.3f, 1.15f}, {0.7f, 0.8f}, {1, 0}}},
                  {"", Channel::Y, {{0.3f, 0}, {1, 0.7f}}}}},
  }};
  return set;
}

// The plant is an object of its own, so its animation stretches the crop and leaves the plot
// still. A lower depth is in front: the droplets at -0.1 fall before the plant at 0.1.
FarmCrop& AddPlot(SceneObject& root) {
  SceneObject& plot = root.AddChild("Plot");
  plot.Add<SpriteRenderer>("Building/Farm/plot", Sorting{SortingLayer::Floor, 2});
  SceneObject& plant = plot.AddChild("Plant");
  plant.localPosition = {0, -0.15f, 0.1f};
  plant.SetScale(1.3f);
  FarmCrop& crop = plot.Add<FarmCrop>();
  crop.cropRenderer = &plant.Add<SpriteRenderer>();
  plant.Add<Animator>(CropAnimations());
  SceneObject& spout = plot.AddChild("Splash");
  spout.localPosition = {0, 0.6f, -0.1f};
  // No rate is set, unlike for the smoke and the sparks, so there is no steady stream; the crop
  // keeps the emitter to set it off.
  crop.splash = &spout.Add<ParticleEmitter>(ParticleSettings{.sprite = "Effect/Droplet",
                                                             .seconds = {0.5f, 0.8f},
                                                             .area = {0.6f, 0.3f},
                                                             .direction = {60, 160},
                                                             .speed = {1, 2.5f},
                                                             .acceleration = {0, -8},
                                                             .scale = {0.6f, 1}});
  return crop;
}

}  // namespace

// Two animators work here without disturbing each other: the one from the building's look moves
// "Body", and this one moves the picture inside it. A centre can therefore shake while it is at
// work.
void BuildCenter(SceneObject& root, const KindRow& row) {
  constexpr int kVoices = 3;
  B_Center& center = AddKind<B_Center>(root, row);
  center.enterPositionType = row.first;
  SceneObject& picture = BuildingPicture(root);
  center.chimneyAnimator = &picture.Add<Animator>(CenterAnimations());
  // The smoke hangs from the picture and so bounces along with the house. The result of
  // AddChimneyWisp is dereferenced, so a centre's drawing has to provide the place for it.
  center.chimneySmoke =
      &AddChimneyWisp(picture)->Add<ParticleEmitter>(ParticleSettings{.sprite = "Building/Center/puff",
                                                                      .perSecond = 3.5f,
                                                                      .seconds = {1.5f, 2},
                                                                      .direction = {75, 100},
                                                                      .speed = {1.2f, 1.6f},
                                                                      .acceleration = {0.3f, 0},
                                                                      .drag = 0.4f,
                                                                      .scale = {0.6f, 0.85f},
                                                                      .growth = 2.2f,
                                                                      .spin = {-30, 30}});
  // Several sources on one object let that many sounds of the centre overlap.
  for (int i = 0; i < kVoices; ++i) root.Add<AudioSource>().spatial = true;
}

// Whatever belongs to the lit fire, apart from sparks and sound, is gathered under "Burning", so
// switching that one object shows or hides flames, lights and glow together.
void BuildCampFire(SceneObject& root, const KindRow& row) {
  B_CampFire& fire = AddKind<B_CampFire>(root, row);
  SceneObject& burning = BuildingPicture(root).AddChild("Burning");
  // Listed from back to front, since a later part is drawn over an earlier one. AddBuildingPart
  // puts each under the picture first; "Burning" has no offset or scale of its own, so the parts
  // keep their places when they move to it.
  for (const char* part : {"embers", "flame0", "flame1", "flame2", "front"})
    AddBuildingPart(root, part).SetParent(&burning);

  // This is the light that the building's look made from the drawing. It is fetched before the
  // second one is added, so there is no doubt which is found. The second sits on the same object
  // as a small core, 1.8 in radius inside the 7 of the first.
  NightLight& light = *root.GetInChildren<NightLight>();
  light.style = {.radius = 7, .color = Color::Hex(0xffa84a), .flicker = 1};
  light.Object().SetParent(&burning);
  light.Object().Add<NightLight>(LightStyle{.radius = 1.8f, .flicker = 1});
  // The warmth on the ground, which shows by day too.
  SceneObject& glow = burning.AddChild("Glow", {0, -0.3f});
  SpriteRenderer& warmth = glow.Add<SpriteRenderer>("Effect/Glow", Sorting{SortingLayer::Floor});
  warmth.color = Color::Hex(0xffd553, 0.75f);
  // Makes the glow 6 by 4.5 units whatever the size of its image. With 100 pixels to a unit and an
  // image 200 pixels square, the scale would be 3 by 2.25. The sprite's size is read here, so the
  // renderer has to be added first.
  glow.localScale = Vec2(6, 4.5f) * kPixelsPerUnit / warmth.sprite->Size();
  burning.Add<Animator>(FlameAnimations());
  // The fire starts unlit.
  burning.SetActive(false);
  fire.lightObject = &burning;

  // The sparks are outside "Burning", so hiding that does not cut off those still in the air. They
  // do not play on creation, and have to be started and stopped through fireParticle.
  fire.fireParticle = &AddAtPoint(BuildingPicture(root), "light0")
                           .Add<ParticleEmitter>(ParticleSettings{.sprite = "Building/CampFire/spark",
                                                                  .perSecond = 5,
                                                                  .seconds = {0.9f, 1.6f},
                                                                  .area = {0.6f, 0.3f},
                                                                  .direction = {70, 110},
                                                                  .speed = {1, 1.8f},
                                                                  .scale = {0.6f, 1.1f},
                                                                  .growth = 0.3f,
                                                                  .spin = {-120, 120}});
  AudioSource& crackle = root.Add<AudioSource>();
  crackle.clip = AudioClip::Load("Effect/Fire");
  crackle.loop = crackle.spatial = true;
  fire.audioObject = &crackle;
}

// Three flat layers lie on the floor in a fixed order: the soil at 0, its wet version at 1 and the
// plots at 2.
void BuildFarm(SceneObject& root, const KindRow& row) {
  B_Farm& farm = AddKind<B_Farm>(root, row);
  // It lies flat: crops and workers are always drawn over it.
  BuildingPicture(root).Get<SpriteRenderer>()->sorting = {SortingLayer::Floor};
  farm.wetSoil = AddBuildingPart(root, "wet").Get<SpriteRenderer>();
  farm.wetSoil->sorting = {SortingLayer::Floor, 1};
  // The wet soil is always there but begins invisible, so watering can be shown by raising its
  // alpha.
  farm.wetSoil->color.a = 0;
  // The array decides how many plots there are. They get no position here, so all of them start at
  // the root's origin.
  for (Ref<FarmCrop>& crop : farm.crops) crop = &AddPlot(root);
}
