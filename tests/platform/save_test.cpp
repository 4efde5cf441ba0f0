/*
 * Checks that preferences survive on disk through restarts, a second open copy, damaged files and
 * a disk or folder that refuses writes. The tests kill the game and start it again on the same
 * save folder, so what they read afterwards has been through storage.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/save_database.h"
#include "support/game_test.h"

namespace {
namespace fs = std::filesystem;

// No file can grow while this lives, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, because an ordinary process could not raise it again in the
    // destructor.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class Save : public GameTest {
 protected:
  std::string File(const std::string& name) const { return game.options.launch.saveDir + "/" + name; }

  void Relaunch() {
    game.Kill();
    game.StartEmpty();
  }
};

TEST_F(Save, HoldsWholeFramesAndExactValues) {
  // The length is given because the text holds a null byte, at which a plain literal would end: 24
  // characters, the null and two bytes for the last letter make 27.
  const std::string awkward("'); DROP TABLE prefs; --\0é", 27);
  game.StartEmpty();
  PrefsStore::SetString(awkward, awkward);
  PrefsStore::SetString("digits", "007");
  PrefsStore::SetInt("lowest", INT_MIN);
  PrefsStore::SetInt("deleted", 1);
  game.Step();
  PrefsStore::DeleteKey("deleted");
  game.Step(5);
  // One commit for the four values of the first frame and one for the deletion. The four idle
  // frames after it add none.
  EXPECT_EQ(PrefsStore::CommitCount(), 2);
  PrefsStore::SetInt("unfinished frame", 1);
  // Flush does not store a frame that has not ended, so this key must be gone after the relaunch.
  PrefsStore::Flush();

  Relaunch();
  EXPECT_EQ(PrefsStore::All(), (PrefMap{{awkward, awkward}, {"digits", "007"}, {"lowest", INT_MIN}}));
  // A value read as the other type gives the default; "007" is not turned into 7.
  EXPECT_EQ(PrefsStore::GetInt("digits", 5), 5);
  EXPECT_EQ(PrefsStore::GetString("lowest", "default"), "default");
}

TEST_F(Save, ASecondCopyOfTheGameIsTurnedAway) {
  const SaveDatabase firstCopy(File("save.db"));
  EXPECT_THROW(game.StartEmpty(), SaveError);
  // A file held by another copy is not taken for a damaged one and stays where it is.
  EXPECT_FALSE(fs::exists(File("save.damaged-1.db")));
}

TEST_F(Save, ADamagedFileIsMovedAsideAndTheGoodCopyTakesOver) {
  game.Set("cones", 42);
  game.StartEmpty();
  int number = 0;
  // The comma makes the kill happen before the read, so the file is complete and no longer in use.
  const std::string whole = (game.Kill(), *Files::Read(File("save.db")));
  // Three kinds of damage: no database at all, a good beginning followed by garbage, and an empty
  // file. Each is kept under a number of its own, from 1 to 3.
  for (const std::string& damaged :
       {std::string(5000, 'x'), whole.substr(0, 4096) + std::string(8192, '\xff'), std::string()}) {
    game.Kill();
    ASSERT_TRUE(Files::Write(File("save.db"), damaged));
    game.StartEmpty();
    EXPECT_EQ(PrefsStore::GetInt("cones"), 42);
    EXPECT_EQ(PrefsStore::LastRecovery(), PrefsStore::Recovery::FromCopy);
    EXPECT_EQ(Files::Read(File("save.damaged-" + std::to_string(++number) + ".db")), damaged);
  }
  Relaunch();
  EXPECT_EQ(PrefsStore::GetInt("cones"), 42);
  EXPECT_EQ(PrefsStore::LastRecovery(), PrefsStore::Recovery::None);
}

TEST_F(Save, ThePlayerIsToldThatTheCampGoesOnFromTheGoodCopy) {
  game.Set("cones", 42);
  game.StartEmpty();
  game.Kill();
  ASSERT_TRUE(Files::Write(File("save.db"), std::string(5000, 'x')));
  game.failOnError = false;
  Play("start\nwait 0.1\nexpect-text \"last good copy\"\npress OnClickSaveNotice\nwait 0.1");
  EXPECT_THROW(Play("expect-text \"last good copy\""), PlayFailure);
}

TEST_F(Save, AFullDiskIsReportedAndEverythingIsWrittenOnceThereIsRoom) {
  game.failOnError = false;
  game.StartEmpty();
  {
    const FullDisk full;
    PrefsStore::SetInt("first", 1);
    game.Step();
    PrefsStore::SetInt("second", 2);
    game.Wait(3);
  }
  EXPECT_TRUE(PrefsStore::IsSaveFailing());
  EXPECT_EQ(PrefsStore::CommitCount(), 0);
  // The whole outage logs one error, however many frames try to save.
  EXPECT_EQ(std::exchange(game.errors, {}).size(), 1);
  // Nothing is set after the disk has room again, so the waiting changes must be written by the
  // game's own retry.
  game.Wait(1);
  EXPECT_FALSE(PrefsStore::IsSaveFailing());
  Relaunch();
  EXPECT_EQ(PrefsStore::All(), (PrefMap{{"first", 1}, {"second", 2}}));
}

TEST_F(Save, ThePlayerIsToldOfAnUnwritableFolderUntilItWorks) {
  // A plain file stands where a parent folder is needed, so the save folder can't be created until
  // the file is removed.
  const std::string obstacle = File("not a folder");
  ASSERT_TRUE(Files::Write(obstacle, ""));
  game.options.launch.saveDir = obstacle + "/save";
  game.failOnError = false;
  Play("start\nwait 0.1\nexpect-text \"can't be saved\"");
  game.errors.clear();
  fs::remove(obstacle);
  game.Wait(1.1);
  EXPECT_THROW(Play("expect-text \"can't be saved\""), PlayFailure);
  game.Kill();
  EXPECT_TRUE(game.Get("language"));
}
}  // namespace
