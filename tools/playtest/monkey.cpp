/*
 * Plays at random to see whether the game survives it. MonkeyPlayer draws one weighted action at a
 * time and carries it out through the Playtest, while Monkey looks after each one for negative
 * stored counts and for a game whose time has stopped for too long. The random numbers are the
 * player's own stream, seeded from the launch seed and the current frame, so that the choices can
 * be repeated.
 */
#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/system/random.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"
#include "platform/widgets/button.h"
#include "playtest/actions.h"
#include "playtest/on_screen.h"
#include "playtest/playtest.h"
#include "world/world_object.h"

namespace {
// Compared with the name of the button's own object, so renaming one of those objects lifts the
// ban on it.
constexpr std::string_view kNeverPressed[] = {"QuitGame", "OnClickReset"};
// Longer than a video and the second that follows it.
constexpr int kLongestFreezeFrames = 10 * Time::kFramesPerSecond;

class MonkeyPlayer {
 public:
  // The frame count gives a second monkey in the same script other choices than the first: seed 1
  // at frame 100 starts from 8019.
  explicit MonkeyPlayer(Playtest& game) : game_(game), random_(game.options.launch.seed * 7919 + Time::FrameCount()) {}

  void Act() {
    // Shares of a hundred.
    static constexpr std::pair<int, void (MonkeyPlayer::*)()> kActions[] = {
        {58, &MonkeyPlayer::PressSomething}, {12, &MonkeyPlayer::TapSomethingOnTheMap},
        {8, &MonkeyPlayer::TapAnywhere},     {5, &MonkeyPlayer::DragAnywhere},
        {1, &MonkeyPlayer::PinchSome},       {4, &MonkeyPlayer::GoBack},
        {1, &MonkeyPlayer::PauseSome},       {2, &MonkeyPlayer::SweepUp},
        {1, &MonkeyPlayer::TypeSome},        {8, &MonkeyPlayer::WaitSome}};
    // The roll is 0 to 99 and each share is taken off until it drops below zero. A roll of 65
    // leaves 7 after the 58, then -5 after the 12, and so taps something on the map. The shares
    // must add up to 100, or some rolls would do nothing or some actions lose their turn.
    int roll = random_.Range(0, 100);
    for (const auto& [share, action] : kActions) {
      roll -= share;
      if (roll < 0) return (this->*action)();
    }
  }

 private:
  template <class T>
  Ref<T> TakeAny(std::vector<Ref<T>>& from) {
    // Needs a list that is not empty. Swapping the pick to the end makes removal cheap and keeps
    // it from being drawn twice, at the cost of the list's order.
    std::swap(from[random_.Range(0, static_cast<int>(from.size()))], from.back());
    const Ref<T> taken = from.back();
    from.pop_back();
    return taken;
  }

  Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * Screen::Size(); }

  static bool IsForbidden(Vec2 point) {
    // Asks who would receive a click at that point, so a tap that lands on a forbidden button by
    // chance is held back too.
    const auto* button = dynamic_cast<Button*>(PointerRouter::HandlerAt<ClickHandler>(point));
    return button && std::ranges::count(kNeverPressed, button->Object().name) > 0;
  }

  void Tap(Vec2 point) {
    if (!IsForbidden(point)) game_.Tap(point);
  }

  void PressSomething() {
    constexpr int kTries = 12;
    std::vector<Ref<SceneObject>> controls = VisibleControls();
    for (int attempt = 0; attempt < kTries && !controls.empty(); ++attempt) {
      const Ref<SceneObject> control = TakeAny(controls);
      // Controls that take touches but lead to no click handler are passed over, as are covered or
      // locked ones. Reach may scroll a list on the way.
      const std::optional<Vec2> point = control->GetInParents<ClickHandler>() ? Reach(*control) : std::nullopt;
      if (!point) continue;
      Tap(*point);
      // Mostly the next input comes while things are still popping in or out.
      if (random_.Range(0, 3) == 0) game_.Step(18);
      return;
    }
    // With nothing to press, some frames still pass, so that the game can move on before the next
    // input.
    game_.Step(6);
  }

  void TapSomethingOnTheMap() {
    std::vector<Ref<WorldObject>> things = Scene::FindAll<WorldObject>();
    std::erase_if(things,
                  [view = Camera::main->View()](const auto& thing) { return !view.Contains(thing->centerPosition); });
    if (!things.empty()) Tap(Camera::main->WorldToScreen(TakeAny(things)->centerPosition));
  }

  void TapAnywhere() { Tap(AnyPoint()); }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    if (!IsForbidden(from)) game_.Drag(from, AnyPoint());
  }

  void PinchSome() {
    const float from = random_.Range(0.0f, 500.0f);
    game_.Pinch(from, random_.Range(0.0f, 500.0f));
  }

  void GoBack() { game_.Back(); }
  void PauseSome() { game_.Pause(random_.Range(0, 4) == 0 ? random_.Range(3000, 100000) : random_.Range(0, 400)); }
  void SweepUp() { Sweep(game_); }
  // Either a format placeholder, a rich text tag and a Korean syllable, which careless text
  // handling could trip over, or three backspaces.
  void TypeSome() { Input::FeedText(random_.Range(0, 2) == 0 ? "{0}<color=#ff0000>냥" : "\b\b\b"); }
  void WaitSome() { game_.Wait(random_.Range(0, 12) == 0 ? random_.Range(3.0f, 12.0f) : random_.Range(0.0f, 0.6f)); }

  Playtest& game_;
  RandomStream random_;
};

// Cones and item counts all have keys that begin with "iv".
void ExpectNothingNegative() {
  const PrefMap& all = PrefsStore::All();
  // Relies on the map being sorted: the keys with this prefix lie together, so the walk begins at
  // the first and ends at the first without it.
  for (auto entry = all.lower_bound("iv"); entry != all.end() && entry->first.starts_with("iv"); ++entry) {
    const int* count = std::get_if<int>(&entry->second);
    if (count && *count < 0)
      throw PlayFailure(fmt::format("expected {} not to be negative, found {}", entry->first, *count));
  }
}
}  // namespace

void Monkey(Playtest& game, int inputs, StoredCounts counts) {
  game.GetEngine();
  MonkeyPlayer monkey(game);
  std::uint64_t lastThawed = Time::FrameCount();
  for (int input = 0; input < inputs; ++input) {
    monkey.Act();
    game.GetEngine();
    if (counts == StoredCounts::NeverNegative) ExpectNothingNegative();
    if (Time::Scale() > 0) lastThawed = Time::FrameCount();
    // One video may follow another between two looks, so a long freeze counts only if it outlasts a quiet wait.
    if (Time::FrameCount() - lastThawed < kLongestFreezeFrames && input + 1 < inputs) continue;
    // Reached after a long freeze and always after the last input. No more input is sent here, so
    // the game has to thaw by itself within the limit.
    for (int frame = 0; Time::Scale() == 0; ++frame, game.Step()) {
      if (frame == kLongestFreezeFrames) throw PlayFailure("expected the game to thaw, found it frozen");
    }
    lastThawed = Time::FrameCount();
  }
}
