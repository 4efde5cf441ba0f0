/*
 * Sends taps, drags, pinches, wheel turns and typed text through the input system and checks which
 * control answers. Buttons made by AddButton add their name to one shared list in the order they
 * are pressed, so a test can play several gestures and compare the list at the end. Ground records
 * what reaches the world behind the buttons.
 */
#include <gmock/gmock.h>

#include "content/templates/kit/kit.h"
#include "platform/input/input.h"
#include "playtest/on_screen.h"
#include "support/empty_scene_test.h"

namespace {
using testing::ElementsAre;

class Ground final : public SceneComponent, public ClickHandler, public DragHandler {
 public:
  void OnDrag(const PointerEvent& event) override { dragged += event.delta; }
  void OnPointerClick(const PointerEvent&) override { ++releases; }

  Vec2 dragged;
  int releases = 0;
};

class Touching : public EmptySceneTest {
 protected:
  SceneObject& AddButton(SceneObject& parent, const std::string& name, Vec2 at = {}) {
    // The name is captured by copy, since the button outlives the reference passed in.
    return kit::BlankButton(parent, {name, [this, name] { pressed.push_back(name); }}, at, {200, 100}).root;
  }

  std::vector<std::string> pressed;
};

TEST_F(Touching, TheFrontmostReachableControlTakesTheTap) {
  // All three lie on the same spot, and a later child covers an earlier one.
  SceneObject& raised = AddButton(*canvas, "raised");
  SceneObject& back = AddButton(*canvas, "back");
  SceneObject& front = AddButton(*canvas, "front");
  Play("tap 0 0");
  front.SetActive(false);
  Play("tap 0 0");
  back.Add<CanvasGroup>().interactable = false;
  // A control that is not interactable still covers what is behind it, so this tap presses nothing
  // and "raised" can't be reached.
  Play("tap 0 0");
  EXPECT_THROW(Play("press raised"), PlayFailure);
  raised.Add<SortingGroup>(Sorting{SortingLayer::Overlay}).overrideSorting = true;
  // The button reaches 100 to each side, so a tap at 101 misses it. The pinch presses nothing
  // either.
  Play("tap 0 0\ntap 101 0\npinch 20 40");
  EXPECT_THAT(pressed, ElementsAre("front", "back", "raised"));
}

TEST_F(Touching, ControlsStayUnderTheFingerAsTheCameraMovesAndZooms) {
  // Half its size in from the top right corner, so the button fills that corner exactly.
  AddButton(*canvas, "corner", {-100, -50}).Anchor({1, 1});
  Camera::main->Object().localPosition = {30, 40, -10};
  Camera::main->SetOrthographicSize(25);
  Play("tap 350 630");
  EXPECT_THAT(pressed, ElementsAre("corner"));
}

TEST_F(Touching, ADragInAListScrollsItAndPressesNothing) {
  const ScrollView& list = kit::List(*canvas, {}, {300, 300});
  for (int row = 0; row < 20; ++row) AddButton(*list.content, "row" + std::to_string(row));
  // The list reaches 150 below the centre. The tap at -200 falls on a row that is clipped away,
  // and the drag begins on a visible one.
  Play("wait 0.1\ntap 0 -200\ndrag 0 -100 0 100");
  EXPECT_THAT(pressed, ElementsAre());
  const float released = list.content->localPosition.y;
  EXPECT_NEAR(released, 200, 15);
  game.Wait(1);
  // The list glides on by more than 50 after the finger has left.
  EXPECT_GT(list.content->localPosition.y, released + 50);
  Play("press row19");
  EXPECT_THAT(pressed, ElementsAre("row19"));
}

TEST_F(Touching, TheWorldGetsItsReleaseAfterADragEvenOverAButton) {
  SceneObject& world = canvas->AddChild("World").Stretch();
  world.Add<HitArea>();
  const Ground& ground = world.Add<Ground>();
  AddButton(*canvas, "button");
  // The drag starts on the world and ends over the button. The release goes to where the press
  // began.
  Play("drag 0 300 0 0");
  EXPECT_EQ(ground.releases, 1);
  EXPECT_NEAR(ground.dragged.y, -300, 0.01);
  EXPECT_THAT(pressed, ElementsAre());
}

TEST_F(Touching, TheWheelIsAPinchExceptOverAList) {
  const ScrollView& list = kit::List(*canvas, {}, {300, 300});
  for (int row = 0; row < 20; ++row) AddButton(*list.content, "row");
  Input::FeedWheel(CanvasToScreen({0, 0}), -1);
  game.Step(5);
  EXPECT_GT(list.content->localPosition.y, 0);
  EXPECT_TRUE(Input::Touches().empty());

  const auto spread = [] { return glm::distance(Input::Touches().at(0).position, Input::Touches().at(1).position); };
  // 400 is above the list, so the wheel acts as two touches whose distance grows over several
  // frames before they lift.
  Input::FeedWheel(CanvasToScreen({0, 400}), 1);
  game.Step();
  const float first = spread();
  game.Step(3);
  EXPECT_GT(spread(), first);
  game.Wait(1);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Touching, AFieldCountsCharactersAndShowsThemAsTyped) {
  InputField& field = kit::Field(*canvas, "", {}, {600, 90});
  // The tag counts as 15 characters, which leaves room for three of the four syllables typed.
  field.characterLimit = 18;
  Play(R"(type "<color=#ff0000>고양이들")");
  EXPECT_EQ(field.text, "<color=#ff0000>고양이");
  EXPECT_EQ(field.label->Layout().glyphs.size(), 18);
  // Backspace removes a whole syllable, not one of its three bytes.
  Input::FeedText("\b");
  game.Step();
  EXPECT_EQ(field.text, "<color=#ff0000>고양");
}
}  // namespace
