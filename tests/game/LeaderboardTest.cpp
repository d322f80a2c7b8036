/*
 * Checks how lost games' totals reach the score file, and how the file survives damage, other
 * writers and killed saves. A test sets up a data folder, adds a GameManager store, raises the
 * game's events and compares the file's raw text with the expected bytes. The store and
 * LeaderboardDataLoader read the same file, so the order in which they run decides who meets a
 * missing or damaged one. LeaderboardFile::MergeCopy is tested on paths alone, without a store.
 * The event handler, the log, the data folder override and the lock provider are process-wide
 * state, which is why cases that need a clean start go through FreshRun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "flow/EventHandler.h"
#include "platform/util/FileLock.h"
#include "platform/util/JsonInts.h"
#include "records/GameManager.h"
#include "records/LeaderboardDataLoader.h"
#include "records/LeaderboardFile.h"
#include "scene/MainSceneParts.h"

namespace fs = std::filesystem;
using platform::LogLevel;

namespace {

class LeaderboardTest : public GameTest {
 protected:
  // The base setup runs first because scratch belongs to it.
  void SetUp() override {
    GameTest::SetUp();
    dataDir = scratch / "data";
  }

  // A new application run with its own data folder: nothing survives from the previous one.
  void FreshRun(const std::string& name) {
    // The old world goes before the statics are reset, and the new one is made last, when the
    // resource root and data folder are in place. The settings follow ResetAll so that the reset
    // cannot undo them. Clearing the log lets a case count its own messages from zero.
    world.reset();
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    dataDir = scratch / name;
    fs::create_directories(dataDir);
    platform::Files::SetDataFolderOverride(dataDir);
    world = std::make_unique<platform::World>();
    log->Clear();
  }

  fs::path File(const std::string& name = "leaderboard.json") const { return dataDir / name; }
  void Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // bytes are on disk when Write returns. Binary mode keeps a newline in the text as it is on
    // every platform.
    std::ofstream(File(name), std::ios::binary) << text;
  }
  // A file that cannot be read gives an empty optional, which equals no string, so comparing
  // Read() with a text also checks that the file is there.
  std::optional<std::string> Read(const std::string& name = "leaderboard.json") const {
    return platform::Files::ReadAllText(File(name));
  }
  // The folder's entries besides the lock file, which stays once made.
  int Entries() const {
    // Files set aside and temporary files count as well, so a result of 1 after a save means the
    // score file stands alone.
    return static_cast<int>(
        std::count_if(fs::directory_iterator(dataDir), fs::directory_iterator(),
                      [](const auto& e) { return e.path().filename() != "leaderboard.json.lock"; }));
  }

  int Roots(const std::string& name) const {
    return static_cast<int>(std::count_if(world->roots().begin(), world->roots().end(),
                                          [&](const auto& root) { return root->name() == name; }));
  }
  // Adding the component is enough to load the file: tests look at scoreList straight afterwards,
  // with no Step in between.
  GameManager& AddStore() { return world->CreateObject("GameManager").AddComponent<GameManager>(); }
  // The total has to be announced first, because the game-over event carries none and the store
  // saves the last total it heard.
  static void Lose(int32_t total) {
    EventHandler::CallGetPointEvent(total);
    EventHandler::CallGameOverEvent();
  }

  // Must name the same folder as the data folder override, or the helpers would look at other
  // files than the game does.
  fs::path dataDir;
};

// The loader and the store treat a missing file differently: the loader logs an error and a
// warning, the store says nothing. The log is cleared between the two so that the store's silence
// can be seen.
TEST_F(LeaderboardTest, AFirstRunHasNoScoresAndItsFirstLossCreatesAOneEntryFile) {
  EXPECT_EQ(LeaderboardDataLoader::GetMaxScore(), 0);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "文件不存在!"));
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "得分列表为空!"));
  log->Clear();

  GameManager& store = AddStore();
  EXPECT_TRUE(store.scoreList.empty());
  EXPECT_TRUE(store.GetScoreListDate().empty());
  EXPECT_TRUE(log->lines().empty()) << "the store reads a missing file without a message";
  EXPECT_EQ(store.dataPath, File().string());

  Lose(35);
  EXPECT_EQ(Read(), "[35]");
  EXPECT_EQ(LeaderboardDataLoader::GetMaxScore(), 35);
}

struct SaveCase {
  const char* name;
  // Empty means that no file is written, which differs from a file holding "[]".
  std::optional<std::string> before;
  std::vector<int32_t> losses;
  std::string after;
};

// A new total is added only if the list lacks it, but values already stored are not thinned out:
// "[5,3,5]" with a loss of 4 becomes "[5,5,4,3]". From "[]", losses of 10, 30, 10 and 20 leave
// "[30,20,10]", the second 10 adding nothing.
TEST_F(LeaderboardTest, EachLossAddsANewTotalAndTheFileIsRewrittenCompactAndDescending) {
  const std::vector<SaveCase> cases = {
      {"no file", std::nullopt, {35}, "[35]"},
      {"exact bytes", "[900,120]", {450}, "[900,450,120]"},
      {"a total already stored", "[900,450,120]", {450}, "[900,450,120]"},
      {"hand-written ascending", "[120, 450 ,900]\n", {300}, "[900,450,300,120]"},
      {"a stored duplicate is kept", "[5,3,5]", {4}, "[5,5,4,3]"},
      {"several losses in one run", "[]", {10, 30, 10, 20}, "[30,20,10]"},
      {"the full range", "[-7]", {INT32_MAX, INT32_MIN}, "[2147483647,-7,-2147483648]"},
  };
  int n = 0;
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun("case" + std::to_string(++n));
    if (c.before) Write("leaderboard.json", *c.before);
    GameManager& store = AddStore();
    // Without a starting file there is no text to parse, and dereferencing the empty optional
    // would be undefined.
    if (c.before) {
      // Until the next loss the readers give the values in file order.
      const auto inFile = platform::ParseIntArray(*c.before);
      EXPECT_EQ(store.scoreList, inFile);
      EXPECT_EQ(LeaderboardDataLoader::GetScoresFromJsonFile(), inFile);
    }
    for (int32_t total : c.losses) Lose(total);
    EXPECT_EQ(Read(), c.after) << "compact, no newline, no byte-order mark";
    EXPECT_EQ(platform::WriteIntArray(store.scoreList), c.after);
    EXPECT_EQ(Entries(), 1) << "no temporary file is left behind";
    const auto saved = *platform::ParseIntArray(c.after);
    // This read comes after the save, so even the case that began with no file has one by now and
    // the error count below stays at zero.
    EXPECT_EQ(LeaderboardDataLoader::GetMaxScore(), *std::max_element(saved.begin(), saved.end()));
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
  }
}

// An announced total replaces the one before it: after 12 and 40 the score is 40, not 52. The
// second game over offers 40 again, which the file already holds, so nothing changes.
TEST_F(LeaderboardTest, OnlyALossSavesAndTheLastAnnouncedTotalCarriesOver) {
  GameManager& store = AddStore();
  EventHandler::CallGetPointEvent(12);
  EventHandler::CallGetPointEvent(40);
  EXPECT_EQ(store.score, 40);
  EXPECT_FALSE(platform::Files::Exists(File())) << "an announced total alone is not saved";
  EventHandler::CallGameOverEvent();
  EXPECT_EQ(Read(), "[40]");
  EventHandler::CallGameOverEvent();  // a restarted game lost before any announcement
  EXPECT_EQ(Read(), "[40]");
  Lose(7);
  EXPECT_EQ(Read(), "[40,7]");

  // Disabled, the store hears neither event.
  store.SetEnabled(false);
  Lose(99);
  EXPECT_EQ(Read(), "[40,7]");
  // Still 7 and not 99, which shows that the announcement went unheard too.
  EXPECT_EQ(store.score, 7);
}

TEST_F(LeaderboardTest, TheStoreSurvivesReloadsAndTheCopyAReloadBringsNeitherTakesOverNorSaves) {
  Write("leaderboard.json", "[50]");
  world->RegisterScene("Records", [](platform::World& w) {
    scene::MainSceneParts parts;
    parts.world = &w;
    scene::BuildRecords(parts);
  });
  world->LoadSceneNow("Records");
  GameManager* first = GameManager::instance.get();
  ASSERT_NE(first, nullptr);
  Step();
  Lose(20);

  // The copy the reload brings lives until the load's end; a game over raised meanwhile, from the
  // load's own notification, must not make it save its total of 0.
  int roots = 0;
  // The handler writes to the local variable roots, so the subscription is cleared further down,
  // before that variable goes out of scope.
  world->sceneLoaded.Subscribe({this, nullptr}, [&](const platform::SceneInfo&, platform::LoadSceneMode) {
    roots = Roots("GameManager");
    EventHandler::CallGameOverEvent();
  });
  world->LoadSceneNow("Records");
  // Two roots prove that the copy was alive when the game over was raised. Had it saved, the file
  // would have gained a 0.
  EXPECT_EQ(roots, 2);
  EXPECT_EQ(Read(), "[50,20]") << "the survivor's total 20 is stored already";
  EXPECT_EQ(Roots("GameManager"), 1);
  EXPECT_EQ(GameManager::instance.get(), first);
  world->sceneLoaded.Clear();
  Step();
  Lose(30);
  EXPECT_EQ(Read(), "[50,30,20]") << "the games of one run add to one list";
}

struct DamageCase {
  const char* name;
  const char* text;
  // Picks who meets the damage first, the loader or the store; that one sets the file aside and
  // the other then finds none.
  bool menuReadsFirst;
};

// Anything but an array of 32-bit integers counts as damaged; 2147483648 is one past the largest.
// With damaged-1 already taken, the file moves to damaged-2.
TEST_F(LeaderboardTest, ADamagedFileIsKeptAsideUnderAFreshNameAndTheGameGoesOnWithNoScores) {
  const std::vector<DamageCase> cases = {
      {"text", "排行榜", false},
      {"null", "null", true},
      {"an object", R"({"scores":[900]})", false},
      {"out of range", "[900,2147483648]", true},
      {"a fraction", "[1.5]", false},
      {"cut short", "[900,45", true},
  };
  int n = 0;
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun("damaged" + std::to_string(++n));
    Write("leaderboard.json", c.text);
    Write("leaderboard.json.damaged-1", "kept earlier");
    if (c.menuReadsFirst) {
      EXPECT_EQ(LeaderboardDataLoader::GetMaxScore(), 0);
      EXPECT_TRUE(log->Contains(LogLevel::Warning, "得分列表为空!"));
    }
    GameManager& store = AddStore();
    EXPECT_TRUE(store.scoreList.empty());
    // The count stays at one when the loader reads first, because the store then meets a missing
    // file, which it passes over in silence.
    EXPECT_EQ(log->Count(LogLevel::Error), 1) << "reported once, by whoever read it first";
    EXPECT_TRUE(log->ContainsText("leaderboard.json.damaged-2"));
    EXPECT_FALSE(platform::Files::Exists(File()));
    EXPECT_EQ(Read("leaderboard.json.damaged-2"), c.text);
    EXPECT_EQ(Read("leaderboard.json.damaged-1"), "kept earlier") << "an earlier kept file is never replaced";

    Lose(7);
    EXPECT_EQ(Read(), "[7]");
    EXPECT_EQ(Read("leaderboard.json.damaged-2"), c.text);
  }
}

// Stands in for another game sharing the folder: when this one asks for the lock, the other is
// just done with it, having run `other` while holding it.
void OtherGameGoesFirst(std::function<void()> other) {
  // The provider runs `other` at every lock request while it is installed, not just the first, so
  // a callback must suit the number of requests its test causes. The lock handed back is the one
  // held during `other`, so no gap opens between the two.
  platform::FileLock::SetProvider([other = std::move(other)](const fs::path& lockFile, std::string* error) {
    if (auto held = platform::FileLock::DesktopProvider()(lockFile, error)) {
      other();
      return held;
    }
    // Both returns of the lambda must have the same type, hence the typed empty pointer. If the
    // lock is not obtained, `other` does not run.
    return std::unique_ptr<platform::FileLock::Held>();
  });
}

TEST_F(LeaderboardTest, AtStartTheTemporaryFilesOfKilledSavesGoAndNothingElseDoes) {
  // What saves killed part-way leave: "." + the file's name + "." + six letters or digits.
  const std::vector<std::string> leftovers = {".leaderboard.json.AbC123", ".leaderboard.json.000000"};
  // Near misses of the pattern: five characters, seven characters, a dash among the six, a further
  // suffix, another file's name, and no leading dot.
  const std::vector<std::string> kept = {
      "leaderboard.json",          "leaderboard.json.damaged-1", ".leaderboard.json.abc12",
      ".leaderboard.json.abc1234", ".leaderboard.json.ab-123",   ".leaderboard.json.abc123.keep",
      ".other.json.abc123",        "leaderboard.json.abc123",    "notes.txt"};
  Write("leaderboard.json", "[50]");
  for (const auto& name : leftovers) Write(name, "[50,4");
  for (const auto& name : kept)
    if (name != "leaderboard.json") Write(name, "kept");
  // The names of this folder and the link below do fit the pattern, so it is their kind, not their
  // name, that must spare them.
  fs::create_directories(File(".leaderboard.json.dir123"));
  fs::create_symlink(File("notes.txt"), File(".leaderboard.json.lnk123"));

  AddStore();
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(File(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(File(name))) << name;
  EXPECT_TRUE(fs::is_directory(File(".leaderboard.json.dir123")));
  EXPECT_TRUE(fs::is_symlink(File(".leaderboard.json.lnk123")));
  EXPECT_EQ(Read("notes.txt"), "kept");
  EXPECT_TRUE(log->Contains(LogLevel::Info, "已删除 2 个中断的保存留下的临时文件"));
  EXPECT_EQ(log->Count(LogLevel::Error), 0);

  // A store that comes later in the same run (a reloaded scene's copy) leaves a save's file alone.
  Write(".leaderboard.json.XyZ789", "[50,4");
  AddStore();
  EXPECT_TRUE(fs::exists(File(".leaderboard.json.XyZ789")));
}

TEST_F(LeaderboardTest, ALiveSaveOfAnotherGameKeepsItsTemporaryFile) {
  // The other game is part-way through its save when this one starts: its temporary file must
  // still be there when it finishes, which is when it lets go of the lock.
  Write("leaderboard.json", "[50]");
  Write(".leaderboard.json.Live01", "[50,9]");
  // The rename throws if its source is gone, so a store that cleaned up before taking the lock
  // would fail here. In the right order the file becomes "[50,9]" first and the cleanup finds
  // nothing left over.
  OtherGameGoesFirst([this] { fs::rename(File(".leaderboard.json.Live01"), File()); });
  AddStore();
  EXPECT_EQ(Read(), "[50,9]");
}

TEST_F(LeaderboardTest, ASaveMergesIntoTheFileAsItIsWhenTheLockIsTaken) {
  Write("leaderboard.json", "[50]");
  GameManager& store = AddStore();
  // Installed after the store has loaded "[50]", so the 30 is news to it. A save written from
  // memory alone would give "[50,7]" and lose the other game's score.
  OtherGameGoesFirst([this] { Write("leaderboard.json", "[50,30]"); });
  Lose(7);
  EXPECT_EQ(Read(), "[50,30,7]");
  EXPECT_EQ(store.scoreList, (std::vector<int32_t>{50, 30, 7}));
}

// The browser merges the stored copy other tabs left into its own file before storing it.
TEST_F(LeaderboardTest, ACopyFromElsewhereMergesByTheSaveRuleAndADamagedOneIsKeptAside) {
  // `ours` is empty when the folder has no score file; `copy` is the incoming file's raw text and
  // `after` the exact bytes expected.
  struct MergeCase {
    const char* name;
    std::optional<std::string> ours;
    std::string copy;
    std::string after;
  };
  const std::vector<MergeCase> cases = {
      {"both hold scores", "[50,7]", "[30,7]", "[50,30,7]"},
      {"no file of our own", std::nullopt, "[9,2]", "[9,2]"},
      {"a hand-edited copy", "[5]", " [ 3 , 9 ] ", "[9,5,3]"},
      {"an empty copy", "[5,1]", "[]", "[5,1]"},
  };
  int n = 0;
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun("merge" + std::to_string(++n));
    if (c.ours) Write("leaderboard.json", *c.ours);
    Write("leaderboard.json.incoming", c.copy);
    // The merge leaves one 7 when both sides hold it, and it removes the incoming file once its
    // scores are stored.
    EXPECT_EQ(LeaderboardFile::MergeCopy(File().string(), File("leaderboard.json.incoming").string()),
              LeaderboardFile::Stored::Yes);
    EXPECT_EQ(Read(), c.after);
    EXPECT_FALSE(platform::Files::Exists(File("leaderboard.json.incoming")));
  }

  FreshRun("merge-damaged");
  Write("leaderboard.json", "[5]");
  Write("leaderboard.json.damaged-1", "kept earlier");
  // The first pass puts the damaged text in damaged-2, as damaged-1 is taken by other text. The
  // second pass brings the same text again and must find it there rather than add damaged-3. The
  // result is Yes both times, though no score was gained.
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again);
    Write("leaderboard.json.incoming", "[7, 8,");
    EXPECT_EQ(LeaderboardFile::MergeCopy(File().string(), File("leaderboard.json.incoming").string()),
              LeaderboardFile::Stored::Yes);
    EXPECT_EQ(Read(), "[5]");
    EXPECT_EQ(Read("leaderboard.json.damaged-1"), "kept earlier");
    EXPECT_EQ(Read("leaderboard.json.damaged-2"), "[7, 8,");
    EXPECT_FALSE(platform::Files::Exists(File("leaderboard.json.damaged-3"))) << "the same text is kept once";
    EXPECT_FALSE(platform::Files::Exists(File("leaderboard.json.incoming")));
  }

  // Our own file damaged: it goes aside as a save would put it, and the copy's scores are stored.
  FreshRun("merge-ours-damaged");
  Write("leaderboard.json", "null");
  Write("leaderboard.json.incoming", "[4]");
  EXPECT_EQ(LeaderboardFile::MergeCopy(File().string(), File("leaderboard.json.incoming").string()),
            LeaderboardFile::Stored::Yes);
  EXPECT_EQ(Read(), "[4]");
  EXPECT_EQ(Read("leaderboard.json.damaged-1"), "null");
}

TEST_F(LeaderboardTest, TotalsThatCouldNotBeStoredAreStoredByTheNextSave) {
  fs::create_directories(File());  // a folder in the file's place: unreadable
  GameManager& store = AddStore();
  Lose(12);
  EXPECT_TRUE(log->ContainsText("得分 12 未保存"));
  // This works because the folder is empty; fs::remove does not delete one with contents.
  fs::remove(File());
  Write("leaderboard.json", "[40]");  // put right while the game runs
  // The save joins three sources: 40 from the repaired file, 12 still held from the failed save,
  // and the new 5.
  Lose(5);
  EXPECT_EQ(Read(), "[40,12,5]");
  EXPECT_EQ(store.scoreList, (std::vector<int32_t>{40, 12, 5}));
}

}  // namespace
