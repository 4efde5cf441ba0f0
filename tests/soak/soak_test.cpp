// Long random runs. scripts/test runs a short form of each; scripts/soak sets PINEPAW_SOAK and runs them in full.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/random.h"
#include "playtest/actions.h"
#include "support/game_test.h"

namespace {
// Camp names as ChangeMap takes them. Both tests that travel pick one by an index modulo the
// length, so a fifth name would join their rounds without further change.
constexpr const char* kCamps[] = {"Main", "Cave", "Playground", "SnowMountain"};
constexpr std::string_view kFullSave = "include side_camp_kinds.inc\ninclude full_camp.inc";

// Only the presence of the variable counts: even PINEPAW_SOAK=0 selects the full number.
int Rounds(int brief, int full) { return std::getenv("PINEPAW_SOAK") ? full : brief; }

// Each test is cut into shards with seeds of their own, which ctest runs side by side.
class Soak : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // The shard number seeds the game here and the test's own stream below. They are two separate
  // generators, so a draw made by the test does not shift the game's random numbers.
  void SetUp() override { game.options.launch.seed = GetParam(); }

  // Past the title, whatever the save says of the intro.
  void Launch(const std::string& camp = "Main") {
    // The frame after loading comes before the first use of GameManager::instance. For a side camp
    // the save names the camp before the map changes, and one more frame follows the change.
    game.Start();
    SceneLoader::Load("scMain");
    game.Step();
    if (camp == "Main") return;
    PrefsStore::SetString(PrefKeys::kTripCamp, camp);
    GameManager::instance->ChangeMap(camp);
    game.Step();
  }

  RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

using Monkeying = Soak;
// Plays random input over several launches of one save, so each launch after the first starts from
// whatever the one before it left behind.
TEST_P(Monkeying, BreaksNothing) {
  // The first shard is a new player's, tutorial and all.
  constexpr std::string_view kSaves[] = {"", "include mid_game.inc", kFullSave, "include mid_game.inc", kFullSave};
  // Shards 0, 5, 10 and 15 get the empty script. Of these only shard 0 keeps the tutorial, and all
  // four stay in the main camp.
  const int save = GetParam() % std::ssize(kSaves);
  Play(kSaves[save]);
  if (GetParam() != 0) Play("set tutoend 1");
  game.options.launch.debug = GetParam() % 7 == 6;
  for (int launch = 0, launches = Rounds(1, 10); launch < launches; ++launch) {
    SCOPED_TRACE(launch);
    // Shard 6 begins in kCamps[2], the Playground, and moves one camp further with each launch,
    // wrapping round after the last.
    Launch(save == 0 ? "Main" : kCamps[(GetParam() + launch) % std::ssize(kCamps)]);
    Monkey(game, Rounds(300, 1250));
    // Even launches end abruptly and odd ones in order. The short form has a single launch and
    // therefore only kills.
    launch % 2 == 0 ? game.Kill() : game.Quit();
    // The step is far larger than the number of shards, so no two launches share a seed: shard 3
    // runs 3, 1003, 2003 and so on.
    game.options.launch.seed += 1000;
  }
}
INSTANTIATE_TEST_SUITE_P(Soak, Monkeying, testing::Range(0, 16));

// A field of a record, or a whole value.
std::string Garbage(RandomStream& random) {
  // Limits of int, a number beyond them, floating-point spellings, plain text and bytes that are
  // not UTF-8. The empty string leaves a field with nothing in it.
  constexpr const char* kKinds[] = {"",   "-1", "0",    "2147483647", "-2147483648", "99999999999",
                                    "64", "7",  "1e30", "nan",        "x",           "\xff\xfe{0}"};
  return kKinds[random.Range(0, std::ssize(kKinds))];
}

// Returns a changed copy. About one value in six switches its type, a number becoming text or text
// a number; the others keep their type and get a bad content.
PrefValue Damage(const PrefValue& value, RandomStream& random) {
  const std::string* text = std::get_if<std::string>(&value);
  if (random.Range(0, 6) == 0) return text ? PrefValue(random.Range(-5, 100)) : Garbage(random);
  if (!text) {
    const int numbers[] = {INT_MAX, INT_MAX - 1, INT_MIN, -1, 0, random.Range(-100, 400), random.Range(0, INT_MAX)};
    return numbers[random.Range(0, std::ssize(numbers))];
  }
  // The bound is left out of the range, so adding one lets the cut also fall at the very end of
  // the text. An empty text gives 0.
  const std::size_t cut = random.Range(0, static_cast<int>(text->size()) + 1);
  if (random.Range(0, 4) == 0) return text->substr(0, cut);
  // Replaces the one field around the cut. In "5,0,7" with cut 2 the separator is at 1 and the
  // field at 2, so "-1" gives "5,-1,7". In the last field no separator follows, and the huge
  // length that results is clamped by replace to the end of the text.
  const std::size_t separator = text->find_last_of(",:_", cut);
  const std::size_t field = separator == std::string::npos ? 0 : separator + 1;
  return std::string(*text).replace(field, text->find_first_of(",:_", field) - field, Garbage(random));
}

// Keys by what is left of them without their digits, so that 900 cells of nature do not crowd out the camp's level.
std::vector<std::vector<std::string>> KeyFamilies(const PrefMap& save) {
  // A key such as "wo22,38" is filed under "wo,", together with all other cells of that name. No
  // family is ever empty, which the random index into one relies on.
  std::map<std::string, std::vector<std::string>> byName;
  for (const auto& entry : save) {
    std::string name = entry.first;
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    byName[name].push_back(entry.first);
  }
  std::vector<std::vector<std::string>> families;
  for (auto& entry : byName) families.push_back(std::move(entry.second));
  return families;
}

using DamagedSaves = Soak;
// Makes one sound save by visiting every camp, then restores it for each round, spoils some of its
// values and expects the game to load and run regardless.
TEST_P(DamagedSaves, LoadAndRun) {
  Play(kFullSave);
  Play("include mid_game.inc\nset cp_lv 30\ninclude rare_keys.inc\nset tutoend 1");
  for (const char* camp : kCamps) {
    Launch(camp);
    Monkey(game, 40);
    game.Quit();
  }
  Launch();
  const PrefMap sound = PrefsStore::All();
  const auto families = KeyFamilies(sound);

  for (int round = 0, rounds = Rounds(4, 250); round < rounds; ++round) {
    // Setting the sound keys again would overwrite but not remove what the last round added, so
    // the store is emptied and committed first.
    PrefsStore::DeleteAll();
    PrefsStore::Commit();
    game.Kill();
    for (const auto& [key, value] : sound) game.Set(key, value);
    for (int damaged = random.Range(1, 60); damaged > 0; --damaged) {
      // Choosing the family before the key gives a lone key the same chance as a whole family of
      // cells. A key drawn twice is damaged from its sound value again, not from the damaged one.
      const auto& family = families[random.Range(0, static_cast<int>(families.size()))];
      const std::string& key = family[random.Range(0, static_cast<int>(family.size()))];
      game.Set(key, Damage(sound.at(key), random));
    }
    SCOPED_TRACE(round);
    ++game.options.launch.seed;
    Launch(kCamps[round % std::ssize(kCamps)]);
    game.Wait(1);
    // A damaged count may have been negative from the start, so that alone must not fail the run.
    Monkey(game, 12, StoredCounts::MayBeNegative);
  }
}
INSTANTIATE_TEST_SUITE_P(Soak, DamagedSaves, testing::Range(0, 8));

// The order of the entries counts in the hash. Two saves compare equal only if both maps are
// walked in the same order.
std::size_t Fingerprint(const PrefMap& save) {
  std::size_t hash = 0;
  for (const auto& [key, value] : save)
    hash = (hash * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PrefValue>()(value);
  return hash;
}

using Kills = Soak;
// Records the save after every commit of an undisturbed run, then kills the same run at random
// moments in a child process and looks for the save it left among the recorded ones.
TEST_P(Kills, LeaveASaveThatSomeFrameEndedOn) {
  const DateTime clock = game.options.clock;
  const auto prepare = [&](const TemporaryFolder& folder) {
    game.options.launch.saveDir = folder.Path();
    game.options.clock = clock;
    Play("include mid_game.inc\nset tutoend 1");
    game.Get("tutoend");
  };
  const auto play = [this] {
    Launch();
    Monkey(game, 60);
  };

  // The same seed plays the same game, so one whole run gives every state that a killed one may leave.
  std::set<std::size_t> frameEnds;
  const TemporaryFolder wholeRun;
  prepare(wholeRun);
  game.StartEmpty();
  // The state before the first frame belongs to the set as well, for a child that is killed before
  // it commits anything.
  frameEnds.insert(Fingerprint(PrefsStore::All()));
  game.Kill();
  game.afterCommit = [&] { frameEnds.insert(Fingerprint(PrefsStore::All())); };
  const auto started = std::chrono::steady_clock::now();
  play();
  const auto duration = std::chrono::steady_clock::now() - started;
  // Removed before the kill, so that neither it nor a later round can add states to the set and
  // thereby approve its own result.
  game.afterCommit = nullptr;
  game.Kill();

  for (int round = 0, rounds = Rounds(3, 50); round < rounds; ++round) {
    const TemporaryFolder folder;
    // Each round needs the same clock and starting save as the whole run, in a folder of its own;
    // otherwise the fingerprints could not match.
    prepare(folder);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      play();
      // Leaves without unwinding, so the child does not run the destructors of the folders it
      // shares with the parent or go on with the test run.
      _exit(0);
    }
    // Up to four fifths of the time the whole run took, so that the kill tends to land while the
    // child is still playing.
    std::this_thread::sleep_for(duration * random.Value() * 0.8);
    kill(child, SIGKILL);
    // Waits until the child is really gone before the parent opens the same save.
    waitpid(child, nullptr, 0);

    game.StartEmpty();
    EXPECT_EQ(PrefsStore::LastRecovery(), PrefsStore::Recovery::None);
    EXPECT_TRUE(frameEnds.contains(Fingerprint(PrefsStore::All()))) << "round " << round;
    game.Kill();
    // The save must also carry a full launch, not only match a fingerprint.
    Launch();
    game.Kill();
  }
}
INSTANTIATE_TEST_SUITE_P(Soak, Kills, testing::Range(0, 4));
}  // namespace
