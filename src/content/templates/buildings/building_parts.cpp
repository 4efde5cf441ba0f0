/*
 * Assembles the look that building templates share: a body that squashes and falls, a picture
 * inside it, night lights and an animator. AddBuildingLook has to come first, because the other
 * functions find "Body" and "Picture" by name and dereference the result. The root must already
 * have its BuildingObject: the look is stored there, and AddBuildingPart reads the id from it to
 * find its sprite.
 */
#include "content/templates/buildings/building_parts.h"

#include "platform/render/draw_modifiers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"
#include "world/night_light.h"

namespace {

// Plays once and then falls back to the resting state "None".
AnimationClip OneShot(std::string state, float seconds, std::vector<AnimationTrack> tracks) {
  return {.state = std::move(state), .seconds = seconds, .loop = false, .tracks = std::move(tracks), .next = "None"};
}

// Wider as it gets lower, and the other way round. The keys are how much wider.
std::vector<AnimationTrack> Squash(const std::vector<Keyframe>& keys) {
  // A key of 0.07 gives a width of 1.07 and a height of 0.93, so the body seems to keep its
  // volume.
  std::vector<AnimationTrack> tracks{{"Body", Channel::ScaleX, {}}, {"Body", Channel::ScaleY, {}}};
  for (const Keyframe& key : keys) {
    tracks[0].keys.push_back({key.at, 1 + key.value});
    tracks[1].keys.push_back({key.at, 1 - key.value});
  }
  return tracks;
}

const AnimationSet& BuildingAnimations() {
  static const AnimationSet set{{
      {.state = "None"},
      OneShot("Ready", 0.4f, Squash({{0, -0.08f}, {0.35f, 0.07f}, {0.7f, -0.02f}, {1, 0}})),
      OneShot("Shake", 0.4f, Squash({{0, 0}, {0.2f, 0.05f}, {0.5f, -0.03f}, {0.75f, 0.015f}, {1, 0}})),
      OneShot("Pass", 0.6f, {{"Body", Channel::Rotation, {{0, 0}, {0.2f, 12}, {0.5f, -9}, {0.75f, 4}, {1, 0}}}}),
      {.state = "Destroy",
       .seconds = 0.6f,
       .loop = false,
       .tracks = {{"Body", Channel::ScaleX, {{0, 1}, {0.25f, 0.94f}, {0.6f, 1.1f}, {1, 0}}},
                  {"Body", Channel::ScaleY, {{0, 1}, {0.25f, 1.1f}, {0.6f, 0.5f}, {1, 0}}}}},
  }};
  // "Destroy" names no next state and ends at scale zero, so the building does not spring back.
  return set;
}

}  // namespace

SceneObject& BuildingBody(SceneObject& root) { return *root.Find("Body"); }

SceneObject& BuildingPicture(SceneObject& root) { return *root.Find("Picture"); }

void AddBuildingLook(SceneObject& root, PlacableObjectID id, Vec2Int footprint, std::string_view part) {
  // For a depth of 3 this is 1.5: the body goes to y -1.5 and depth -1, and the picture's 1.5
  // brings it back to the origin. Dividing as integers would lose the half cell.
  const float halfDepth = static_cast<float>(footprint.y) / 2;
  SceneObject& body = root.AddChild("Body");
  body.localPosition = {0, -halfDepth, kBodyDepth - halfDepth};
  root.Get<BuildingObject>()->look = &body.Add<CanvasGroup>();
  SceneObject& picture = body.AddChild("Picture", {0, halfDepth});
  const std::string path = BuildingPath(id);
  const Sprite* first = Sprites::Load(part.empty() ? path : path + "/" + std::string(part));
  picture.Add<SpriteRenderer>(first);
  // The lights come from the whole drawing even when only a part is shown.
  if (const Sprite* whole = Sprites::Load(path)) AddNightLights(picture, *whole);
  root.Add<Animator>(BuildingAnimations());
}

SceneObject& AddBuildingPart(SceneObject& root, std::string_view part, float depth) {
  const Sprite* sprite = Sprites::Load(BuildingPath(root.Get<BuildingObject>()->id) + "/" + std::string(part));
  SceneObject& object = BuildingPicture(root).AddChild(std::string(part));
  // Without a sprite the part still gets its object, at the picture's origin.
  object.localPosition = ToVec3(sprite ? sprite->offset : Vec2(0), depth);
  object.Add<SpriteRenderer>(sprite);
  return object;
}
