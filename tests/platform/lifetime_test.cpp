/*
 * Checks when hooks run, how routines end, and that nothing calls into a destroyed object. Actors
 * and callbacks append words to one shared trace, and the tests compare it with the exact order
 * expected. Game time moves only when a test steps or waits.
 */
#include <gmock/gmock.h>

#include "platform/routines/waits.h"
#include "platform/scene/event.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tween.h"
#include "support/empty_scene_test.h"

namespace {
using testing::ElementsAre;
using Lifetime = EmptySceneTest;

std::vector<std::string> g_trace;
// The trace is global, so it is cleared at launch to keep one test's words out of the next.
const OnLaunch kReset([] { g_trace.clear(); });

// Hooks are traced only for an actor with a label. Routines write their words either way, so
// unnamed actors keep a trace short.
class Actor final : public SceneComponent {
 public:
  explicit Actor(std::string label = "", int order = 0) : label_(std::move(label)), order_(order) {}

  void OnCreate() override { Hook("create"); }
  void OnBegin() override { Hook("begin"); }
  void OnFrame() override { Hook("frame"); }
  void OnDeactivate() override { Hook("deactivate"); }
  void OnRemove() override { Hook("remove"); }
  int BeginOrder() const override { return order_; }

  // The word is taken by value because a routine's parameters live in its frame, where a reference
  // could dangle after the wait.
  Routine Say(std::string word, float seconds) {
    co_await Seconds(seconds);
    g_trace.push_back(word + label_);
  }

  Routine Job(int number) {
    g_trace.push_back("start" + std::to_string(number));
    // Replaces the running job from within. The new one runs to its first wait before this line
    // returns, and the old one then goes on to its own wait and ends there.
    if (number == 1) job.Restart(*this, Job(2));
    g_trace.push_back("went on" + std::to_string(number));
    co_await Say("done" + std::to_string(number), 0);
  }

  Routine Follow(Ref<Actor> other) {
    // The result is true when the other routine ran to its end and false when it was cut off.
    const bool finished = co_await other->StartRoutine(other->Say("walked", 1));
    g_trace.emplace_back(finished ? "arrived" : "lost");
  }

  Routine Hold(std::shared_ptr<int> token) {
    // The waiting routine holds copies of the token, so the use count falls back to 1 only when
    // its frame is freed.
    co_await Until([token] { return false; });
  }

  RoutineHandle job;

 private:
  void Hook(const char* hook) {
    if (!label_.empty()) g_trace.push_back(label_ + " " + hook);
  }

  std::string label_;
  int order_;
};

Actor& NewActor() { return SceneObject::Create("Actor").Add<Actor>(); }

const SceneRegistration kScene("scHookOrder", -1, [] {
  SceneObject::Create("First").Add<Actor>("a");
  SceneObject::Create("Second").Add<Actor>("b", -1);
  // Comes before both create hooks in the trace: they run after the builder has finished.
  g_trace.emplace_back("built");
});

TEST_F(Lifetime, HooksRunInOrderAndOnlyKeptObjectsSurviveASceneLoad) {
  const Ref dropped = &NewActor();
  const Ref kept = &NewActor();
  kept->Object().KeepAcrossScenes();
  SceneLoader::Load("scHookOrder");
  game.Step();
  // Creation and frames follow the order of building, but b begins first because its order, -1, is
  // below 0.
  EXPECT_THAT(g_trace, ElementsAre("built", "a create", "b create", "b begin", "a begin", "a frame", "b frame"));
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);

  g_trace.clear();
  Scene::Current().Root().Find("First")->Destroy();
  game.Step();
  // A destroyed object still gets the frame in progress, and its last hooks run after everyone's
  // frame.
  EXPECT_THAT(g_trace, ElementsAre("a frame", "b frame", "a deactivate", "a remove"));
}

TEST_F(Lifetime, AJobThatStartsTheNextOneEndsAtItsNextWait) {
  Actor& actor = NewActor();
  actor.job.Restart(actor, actor.Job(1));
  EXPECT_TRUE(actor.job.IsRunning());
  game.Step(3);
  EXPECT_THAT(g_trace, ElementsAre("start1", "start2", "went on2", "went on1", "done2"));
}

TEST_F(Lifetime, ARoutineEndsWithItsOwnerAndItsWaiterLearnsOfIt) {
  const auto token = std::make_shared<int>();
  Actor& follower = NewActor();
  Actor& doomed = NewActor();
  follower.StartRoutine(follower.Follow(&doomed));
  follower.StartRoutine(follower.Follow(&NewActor()));
  doomed.StartRoutine(doomed.Hold(token));
  // Half a second cuts off the walk of one second, so its follower is told at once, before the
  // other walk ends.
  doomed.Object().Destroy(0.5f);
  game.Wait(2);
  EXPECT_THAT(g_trace, ElementsAre("lost", "walked", "arrived"));
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Lifetime, NothingReachesADeadPanelEvenWhenItsSlotIsReused) {
  Event<> event;
  Actor& survivor = NewActor();
  const Ref panel = &NewActor();
  // Holds a raw pointer on purpose: a single call after the panel's death would follow it. Every
  // route below therefore names the panel as owner.
  const ActionCallback touch = [raw = panel.Get()] { g_trace.push_back(raw->Object().name); };
  const ActionCallback guarded = Guard(panel, touch);
  event.Subscribe(panel, touch);
  panel->After(0.1f, touch);
  Tween::Scale(panel->Object(), 2, 1);
  Tween::Scale(survivor.Object(), 2, 0.1f).Then(panel, touch);

  panel->Object().Destroy();
  game.Step();
  // A new actor may take over the freed slot, which must not bring the old reference back to life.
  NewActor();
  guarded();
  event.Raise();
  game.Wait(1);
  EXPECT_FALSE(panel);
  EXPECT_THAT(g_trace, ElementsAre());
  EXPECT_EQ(survivor.Object().localScale, Vec2(2));
}

TEST_F(Lifetime, AFrozenGameRunsOnlyRealTime) {
  Actor& actor = NewActor();
  Time::SetScale(0);
  actor.StartRoutine(actor.Say("frame time", 1));
  actor.AfterRealSeconds(1, [] { g_trace.emplace_back("real time"); });
  game.Wait(2);
  EXPECT_THAT(g_trace, ElementsAre("real time"));
  Time::SetScale(1);
  // Nothing was saved up during the freeze. At 60 frames a second, 59 fall short of the one second
  // and the next completes it.
  game.Step(59);
  EXPECT_EQ(g_trace.size(), 1);
  game.Step();
  EXPECT_EQ(g_trace.size(), 2);
}
}  // namespace
