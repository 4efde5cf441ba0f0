// What appears over the map: bubbles, gauges, floating texts and the ring menu.
#include "core/resource_loader.h"
#include "items/donation_manager.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "ui/text_element.h"
#include "ui/text_emitter.h"
#include "ui/ui_action_info.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "ui/ui_text_bubble.h"

namespace {

constexpr Vec3 kSpot{29, 38, 38};

class FeedbackTest : public GameTest {
 protected:
  // Each test starts in the camp with an object at the spot for the bubbles to belong to.
  void SetUp() override {
    EnterCamp();
    owner = &SceneObject::Create("Owner");
    owner->SetPosition(kSpot);
  }

  // Handed out as a Ref, which turns false when the bubble is destroyed, so a test can keep it
  // beyond the bubble's life.
  Ref<UI_TextBubble> Say(std::string_view message) {
    UI_TextBubble* bubble = ResourceLoader::instance->GetTextBubble(owner, 0);
    bubble->Init(message, [this] { ++calls; });
    return bubble;
  }

  Ref<SceneObject> owner;
  int calls = 0;
};

TEST_F(FeedbackTest, ASpeechBubbleTurnsAPageForEachTapButNotForAHastyOne) {
  const Ref bubble = Say("one$two");
  // The "$" divides the pages. The second press comes only 0.3 seconds after the first and leaves
  // the page as it is.
  Play("wait 0.4\npress TextBubble\nwait 0.3\npress TextBubble\nwait 0.3\nexpect-text \"one\"");
  Play("press TextBubble\nwait 0.6\nexpect-text \"two\"\npress TextBubble");
  // The press on the last page and the forced end make one call between them.
  bubble->ForceDestroy();
  EXPECT_EQ(calls, 1);
  game.Wait(1.1);
  EXPECT_FALSE(bubble);
}

TEST_F(FeedbackTest, ATimeOutClosesAnIgnoredBubbleAndPagesATappedOne) {
  Say("one$two")->SetTimeOut(5);
  // Left alone, the bubble closes after one time out, although it has a second page.
  game.Wait(5.1);
  EXPECT_EQ(calls, 1);

  Say("one$two")->SetTimeOut(5);
  // The tap at 4 seconds starts the time anew. At 9.5 seconds the second page is showing and the
  // bubble has not called yet; five more seconds close it.
  Play("wait 4\npress TextBubble\nwait 5.5\nexpect-text \"two\"");
  EXPECT_EQ(calls, 1);
  game.Wait(5);
  EXPECT_EQ(calls, 2);
}

TEST_F(FeedbackTest, AnEventBubbleActsOnlyOnce) {
  ResourceLoader::instance->GetEventBubble(kSpot, owner)->Init([this] { ++calls; }, nullptr);
  // The second press hits a bubble that is already on its way out.
  Play("wait 0.4\npress EventBubble\npress EventBubble\nwait 1.1\nexpect-count EventBubble == 0");
  EXPECT_EQ(calls, 1);
}

TEST_F(FeedbackTest, ARestBubbleFillsOnWorldTime) {
  const Ref bubble = ResourceLoader::instance->GetEventBubble(kSpot, owner);
  bubble->Init(nullptr, 10);
  // Relocation halts world time. Three seconds of it leave the gauge at 0.2, and the 7.5 seconds
  // after it ends add seven whole steps of a tenth.
  UIManager::instance->ShowReinstall();
  // This bubble was given no callback, so pressing it must do no harm.
  Play("wait 3\npress EventBubble");
  EXPECT_FLOAT_EQ(bubble->restResultGaugeImage->fillAmount, 0.2f);
  Play("press OnClickReinstallOkay\nwait 7.5");
  EXPECT_FLOAT_EQ(bubble->restResultGaugeImage->fillAmount, 0.9f);
  game.Wait(1.3);
  EXPECT_FALSE(bubble);
}

TEST_F(FeedbackTest, GaugesStepEachSecondAndThenGo) {
  const Ref up = TextEmitter::instance->EmitGauge(kSpot, 10, 0.7f);
  const Ref down = TextEmitter::instance->EmitReverseGauge(kSpot, 2);
  // Both gauges show their first step at once: the rising one starts at 0.7 + 0.1, the falling one
  // at half of its two seconds. After the third second both are gone.
  for (const Vec2 fills : {Vec2(0.8f, 0.5f), Vec2(0.9f, 0), Vec2(1, 0)}) {
    EXPECT_FLOAT_EQ(up->gauge->fillAmount, fills.x);
    EXPECT_FLOAT_EQ(down->gauge->fillAmount, fills.y);
    game.Wait(1);
  }
  EXPECT_FALSE(up || down);
}

TEST_F(FeedbackTest, ADonationForReputationAloneAlsoShowsExperience) {
  // A reputation of 4 and the 3 passed with it make 12 experience, shown as a second text beside
  // the one for reputation.
  TextEmitter::instance->EmitDonationText(kSpot, {.reputation = 4}, 3);
  game.Wait(0.5);
  const auto texts = Scene::FindAll<TextElement>();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[1]->msg->text, "12");
  EXPECT_EQ(texts[1]->icon->sprite, ResourceLoader::instance->LoadXpSprite());
  Play("wait 2\nexpect-count FloatingText == 0");
}

TEST_F(FeedbackTest, TheRingRunsClockwiseFollowsItsTargetAndIsDeadOnceHidden) {
  UI_ObjectInterface& ring = *UIManager::instance->objectInterface;
  // Where the first button lies for one, four and six buttons. With six the ring is wider:
  // (-103.9, -60) is 120 from the centre, against 90 for the others.
  const std::pair<int, Vec2> firstButtons[] = {{1, {0, -90}}, {4, {-90, 0}}, {6, {-103.9f, -60}}};
  for (const auto& [count, expected] : firstButtons) {
    ring.SetButtonCount(count, owner);
    EXPECT_LT(glm::distance(Vec2(ring.buttons[0]->localPosition), expected), 0.1f) << count;
    // The button after the last one in use must be hidden, which matters when a larger ring was
    // shown before.
    EXPECT_FALSE(ring.buttons[count]->IsActive());
  }
  ring.SetFunction(
      0, [this] { ++calls; }, nullptr);
  ring.SetLevel(10, 10);
  ring.Show(kSpot);
  // The camera moves while the ring is open, and the ring has to stay over its spot in the world.
  Play("look 31 36\nwait 0.6\nexpect-text \"Lv Max\"\npress OnClickButton/0");
  EXPECT_LT(glm::distance(Vec2(ring.frame->Position()), Vec2(kSpot)), 0.01f);
  ring.Hide();
  // Called directly, as a late click might be. The count stays at the one real press.
  ring.OnClickButton(0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
