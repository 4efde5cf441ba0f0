/*
 * Checks how characters look and move: facing, walking pace, finding a way, poses, meals and the
 * chief's portrait. The movement tests drive the worker through its own routines or through the
 * roster and step the game by frames. The look tests call the renderer directly, sometimes on a
 * look made from a template with no worker behind it.
 */
#include "characters/character_renderer.h"
#include "characters/ui_character_skin_updater.h"
#include "characters/worker_fixture.h"
#include "core/pref_keys.h"
#include "core/time_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/storage/prefs_store.h"
#include "platform/tween/animator.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
using CharacterTest = WorkerTest;
using enum AnimationDirection;

TEST_F(CharacterTest, FacesTheWayItHeads) {
  EnterCamp();
  // Diagonals resolve to the side, never to front or back. The zero heading comes straight after
  // one that faces right, so Left is a real result there and not the facing left over.
  const std::pair<Vec2, AnimationDirection> cases[] = {{{1, 0}, Right},  {{-1, 0}, Left},  {{0, 1}, Back},
                                                       {{0, -1}, Front}, {{1, 1}, Right},  {{-1, -1}, Left},
                                                       {{-1, 1}, Left},  {{1, -1}, Right}, {{0, 0}, Left}};
  for (const auto& [heading, facing] : cases) {
    Cat().SetDirection(heading);
    EXPECT_EQ(Cat().charRenderer->currentDirection, facing) << heading.x << "," << heading.y;
  }
}

TEST_F(CharacterTest, WalksAtItsSpeedRoundCornersAndStandsStillWithTheWorldClock) {
  EnterCamp();
  Cat().SetPosition(Vec2(20, 36));
  // The repeated point makes a leg of no length, which must neither stall the walk nor divide by
  // zero. The path is 3 + 2 units long, and 48 steps cover 4 of them, so a unit takes 12 steps.
  const RoutineHandle walk = Cat().StartRoutine(Cat().PathMove({{23, 36}, {23, 36}, {23, 38}}));
  game.Step(48);
  EXPECT_NEAR(Cat().Position().y, 37, 0.01f);
  TimeManager::instance->Pause();
  game.Step(100);
  EXPECT_NEAR(Cat().Position().y, 37, 0.01f);
  TimeManager::instance->Resume();
  // The last unit takes 12 steps, and one more lets the routine finish. The final depth equals y.
  game.Step(13);
  EXPECT_FALSE(walk.IsRunning());
  EXPECT_EQ(Cat().Position(), Vec3(23, 38, 38));
}

TEST_F(CharacterTest, GoesRoundTheCampCentreAndReachesEvenAPointOffTheGrid) {
  EnterCamp();
  const Vec2 behindTheCentre(29.2f, 47.7f);
  Roster().TryMove(behindTheCentre);
  RunUntil([&] {
    // Checked each time the condition is tried, so a path that cuts through the centre fails even
    // though it arrives.
    EXPECT_GT(glm::distance(Vec2(Cat().Position()), Vec2(29, 43)), 1.5f);
    return Vec2(Cat().Position()) == behindTheCentre;
  });
  Roster().TryMove({-3, 40});
  RunUntil([] { return Cat().Position().x == -3; });
}

TEST_F(CharacterTest, EveryLookPlaysEveryPoseInEveryFacing) {
  EnterCamp();
  std::vector<Ref<CharacterRenderer>> looks;
  for (const std::string& path : ObjectTemplate::AllPaths()) {
    // A path that ends in a digit is a numbered look; other templates in the same folder are
    // passed over.
    if (path.starts_with("Character/") && std::isdigit(path.back())) {
      looks.emplace_back(Instantiate(path).Get<CharacterRenderer>());
    }
  }
  ASSERT_EQ(looks.size(), 40);
  // Right is left out because it is the left view mirrored, as the next test shows by the negative
  // x scale.
  for (const AnimationDirection facing : {Front, Left, Back}) {
    for (const std::string_view state : kAnimationStateNames) {
      for (const auto& look : looks) {
        look->SetDirection(facing);
        look->animator->Play(state);
      }
      // The step comes after all looks have been set, so one frame plays the pose on every one of
      // them.
      game.Step();
    }
  }
}

TEST_F(CharacterTest, TurningKeepsTheScaleThatAPanelGaveTheLook) {
  EnterCamp();
  SceneObject& look = Instantiate("Character/3");
  look.SetScale(80);
  look.Get<CharacterRenderer>()->SetDirection(Right);
  // Turning right may flip only the sign of x; the size of 80 has to survive.
  EXPECT_EQ(look.localScale, Vec2(-80, 80));
}

TEST_F(CharacterTest, AMealOnTheMoveEndsInTheRunAndLeavesANewToolInThePaw) {
  EnterCamp();
  CharacterRenderer& look = *Cat().charRenderer;
  const SpriteRenderer& hand = *look.spriteRenderers[CharacterPartSlot::kHand];
  look.Run();
  // The meal interrupts the run and puts the food in the paw. When it ends, the run must resume
  // and the paw be empty.
  look.Eat(Sprites::Load("Item/60"));
  game.Wait(1.2);
  EXPECT_EQ(look.animator->State(), "Run");
  EXPECT_EQ(hand.sprite, nullptr);

  look.Eat(Sprites::Load("Item/60"));
  // The tool arrives during the meal, so the clearing at its end must not take the new sprite
  // away.
  look.SetToolSprite(Sprites::Load("Item/11"));
  game.Wait(1.2);
  EXPECT_EQ(hand.sprite, Sprites::Load("Item/11"));
}

TEST_F(CharacterTest, ADamagedChiefLookIsBroughtIntoRangeForThePortrait) {
  EnterCamp();
  const SceneObject& portrait = *UIManager::instance->CeoSkinUpdater->Anchor;
  // The stored look 99 lies outside the range. The portrait must still be shown, with a warning,
  // instead of failing on the lookup.
  PrefsStore::SetInt(PrefKeys::kWorkerLook(0), 99);
  UIManager::instance->UpdateTopUISkin();
  EXPECT_TRUE(portrait.IsActive());
  EXPECT_TRUE(Warned("names no look"));
}
}  // namespace
