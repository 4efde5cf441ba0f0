/*
 * Builds the tutorial's tap button and pointers and hands the manager what it has to control. One
 * paw lives under the overlay; the other, like the speaker, is an object of its own with its own
 * sorting group. Both paws are built by AddPaw and play the same gestures, whose tracks find their
 * targets by child name. Renaming "Paw", "Lifted", "Pressed" or "Ring" therefore means changing
 * kGestures as well.
 */
#include "content/templates/tutorial/tutorial.h"

#include "content/templates/kit/kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"
#include "platform/widgets/canvas.h"
#include "quests/tutorial_manager.h"
#include "quests/tutorial_pointer.h"

namespace {

// Over the display and any panel, so that a bubble can always be tapped, and under the dialogs.
constexpr Sorting kOverThePanels{SortingLayer::CameraSpaceUI, 1000};

// In "Point" the paw comes in from (16, -20), rests at the origin from 0.35 to 0.6 and goes back.
// The pose coming in is opaque before the other starts to fade, so the paw does not flicker.
// "Swipe" keeps the lifted pose and the ring at zero alpha throughout.
const AnimationSet kGestures = {{
    {.state = "Point",
     .seconds = 1,
     .tracks = {{"Paw", Channel::X, {{0, 16}, {0.35f, 0}, {0.6f, 0}, {1, 16}}},
                {"Paw", Channel::Y, {{0, -20}, {0.35f, 0}, {0.6f, 0}, {1, -20}}},
                {"Lifted", Channel::Alpha, {{0.33f, 1}, {0.35f, 0}, {0.6f, 0}, {0.62f, 1}}},
                {"Pressed", Channel::Alpha, {{0.31f, 0}, {0.33f, 1}, {0.62f, 1}, {0.64f, 0}}},
                {"Ring", Channel::ScaleX, {{0, 0.8f}, {0.5f, 1.15f}, {1, 0.8f}}},
                {"Ring", Channel::ScaleY, {{0, 0.8f}, {0.5f, 1.15f}, {1, 0.8f}}}}},
    {.state = "Swipe",
     .seconds = 1.8f,
     .tracks = {{"Paw", Channel::X, {{0, 60}, {0.5f, -90}, {1, 60}}},
                {"Paw", Channel::Y, {{0, 8}, {0.25f, -14}, {0.5f, 8}, {0.75f, 22}, {1, 8}}},
                {"Lifted", Channel::Alpha, {{0, 0}, {1, 0}}},
                {"Ring", Channel::Alpha, {{0, 0}, {1, 0}}}}},
}};

void AddPose(SceneObject& paw, std::string name, std::string_view sprite) {
  SceneObject& pose = paw.AddChild(std::move(name));
  // Sprites are measured in world units; this brings them to canvas units, at 85 percent of full
  // size.
  pose.SetScale(kPixelsPerUnit * 0.85f);
  pose.Add<SpriteRenderer>(sprite);
}

// In canvas units, with the fingertip at the origin.
void AddPaw(SceneObject& pointer, bool marksTheSpot) {
  // Without a mark the ring gets size zero but still exists, because the gesture tracks name it.
  pointer.AddChild("Ring", {}, Vec2(marksTheSpot ? 104 : 0)).Add<Image>("UI/TapRing");
  SceneObject& paw = pointer.AddChild("Paw");
  AddPose(paw, "Lifted", "UI/Hand");
  AddPose(paw, "Pressed", "UI/HandPress");
  pointer.Add<Animator>(kGestures);
}

}  // namespace

void AddTutorial(SceneObject& overlay) {
  SceneObject& root = overlay.AddChild("Tutorial").Stretch();
  root.MoveToBack();
  auto& tutorial = root.Add<TutorialManager>();

  SceneObject& clicker = root.AddChild("");
  kit::Pressable(clicker, HANDLER(tutorial, OnClickTutorialClicker));
  clicker.SetActive(false);
  tutorial.tutorialClicker = &clicker;

  SceneObject& screenPaw = root.AddChild("TutorialPointer_UI");
  AddPaw(screenPaw, true);
  screenPaw.Add<TutorialPointer_UI>();

  tutorial.speaker = &SceneObject::Create("TutorialSpeaker");
  tutorial.speaker->Add<SortingGroup>(kOverThePanels);

  SceneObject& mapPaw = SceneObject::Create("TutorialPointer_World");
  // AddPaw works in canvas units, so the whole paw is scaled down to fit the world.
  mapPaw.SetScale(Canvas::kWorldScale);
  // Order 1001 against the speaker's 1000 in the same layer, which draws the paw over the bubble.
  const Sorting overTheBubble{kOverThePanels.layer, kOverThePanels.order + 1};
  mapPaw.Add<SortingGroup>(overTheBubble, SortingGroup::Inside::ByHierarchy).overrideSorting = true;
  AddPaw(mapPaw, false);
  mapPaw.Add<TutorialPointer_World>();
}
