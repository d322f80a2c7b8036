/*
 * Lets the monkey play the game seed by seed and gathers the outcome in one report. Play starts
 * world after world until the seed's frames are used up; within a world the monkey's actions
 * alternate with single frames. The ledger checks the books after each action and each frame, and
 * the watch looks for a stall after each frame. Found turns broken rules and unexpected error
 * lines into failures, and any failure ends that world, so the seed goes on in a fresh one. Seeds
 * run one after another, as they share the game's statics, random numbers and data folder setting.
 */
#include "soak/Soak.h"

#include <chrono>
#include <map>
#include <memory>
#include <sstream>

#include "cards/Stack.h"
#include "flow/EventHandler.h"
#include "flow/FlowManager.h"
#include "levels/Jifen.h"
#include "platform/core/World.h"
#include "platform/ui/Pointer.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "platform/util/Statics.h"
#include "scene/Scenes.h"
#include "soak/Ledger.h"
#include "soak/Monkey.h"

namespace soak {
namespace {

constexpr size_t kFailuresKept = 200;
constexpr int kLostKey = 0;

// splitmix64: neighbouring seeds and worlds draw unrelated numbers.
uint64_t Mix(uint64_t seed, uint64_t index) {
  uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// One seed's run, from its first world to its last frame.
class SeedRun {
 public:
  // Index 0 of Mix belongs to the monkey and worlds count from 1, so the game's random numbers
  // start from a different seed than the player's.
  SeedRun(const Options& options, uint64_t seed, Report& report)
      : options_(options),
        seed_(seed),
        report_(report),
        folder_(options.dataRoot / ("seed-" + std::to_string(seed))),
        monkey_(Mix(seed, 0)),
        ledger_(folder_ / "leaderboard.json"),
        watch_(options.watch) {}

  void Play() {
    // Emptied once for each seed, not for each world, so scores saved in one world are still there
    // in the next.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const int sink = platform::Log::AddSink([this](const platform::LogLine& line) {
      if (line.level == platform::LogLevel::Error &&
          !(options_.expectedError && options_.expectedError(line.text)))
        errors_.push_back(line.text);
    });
    uint64_t worlds = 0;
    while (frame_ < options_.frames) PlayWorld(++worlds);
    report_.worlds += worlds;
    report_.frames += frame_;
    for (const auto& [what, n] : monkey_.taps()) report_.taps[what] += n;
    report_.checks += ledger_.checks() + watched_;
    // The sink captures this, and Run destroys the SeedRun right after Play, so it has to be gone
    // by then.
    platform::Log::RemoveSink(sink);
  }

 private:
  // One start of the game, until the seed's frames are done, the game quits or a failure is found.
  void PlayWorld(uint64_t index) {
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    platform::Files::SetDataFolderOverride(folder_);
    platform::Random::Shared().Seed(Mix(seed_, index));
    auto world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    EventHandler::GameOverEvent.Subscribe(
        {this, &kLostKey}, [this] { ++report_.gamesLost; }, life_.Watch());
    platform::PointerInput pointer(*world);
    ledger_.NewWorld(*world);
    watch_.NewWorld();
    monkey_.NewWorld();
    errors_.clear();
    int32_t level = 1;
    platform::Handle<Stack> pile;  // the scene's draw pile: a new one is a new game through the video

    while (frame_ < options_.frames) {
      for (int n = monkey_.Due(watch_.quiet()); n > 0; --n) {
        if (!monkey_.Act(*world, pointer, frame_, watch_.focus())) break;
        ++report_.actions;
        if (Found(ledger_.Check(false))) return Finish();
      }
      world->Step(options_.frameTime);
      ++frame_;
      ++watched_;
      std::vector<std::string> broken = ledger_.Check(true);
      if (auto stall = watch_.AfterFrame(*world)) broken.push_back(*stall);
      if (Found(std::move(broken))) return Finish();
      // Asked after Found, so a failure in the frame that quits is still recorded.
      if (world->quitRequested()) return Finish();
      if (const auto flow = FlowManager::Instance(); flow && flow->jifenPanel && flow->stack) {
        const int32_t now = flow->jifenPanel->HurdleIndex;
        // Only a rise counts: a fall from 3 to 1 just moves the mark back, and going from 1 to 2
        // then adds one.
        if (now > level) report_.levelsWon += static_cast<uint64_t>(now - level);
        level = now;
        if (pile.raw() && !(pile == flow->stack)) ++report_.restarts;
        pile = flow->stack;
      }
    }
    Finish();
  }

  // life_ outlasts the world, so the end of a world does not end the subscription. Each return
  // from PlayWorld comes through here, and the key must be the pair it subscribed with.
  void Finish() { EventHandler::GameOverEvent.Unsubscribe({this, &kLostKey}); }

  // Takes the broken rules and the unexpected error lines as failures; true when there was any.
  bool Found(std::vector<std::string> broken) {
    for (std::string& e : errors_) broken.push_back("error logged: " + e);
    errors_.clear();
    for (std::string& what : broken) {
      Failure f;
      f.seed = seed_;
      f.frame = frame_;
      f.what = std::move(what);
      for (const Action& a : monkey_.recent()) f.actions.push_back(Describe(a));
      ++report_.failureCount;
      if (report_.failures.size() < kFailuresKept) report_.failures.push_back(std::move(f));
    }
    // The strings have been moved out, but the vector keeps its size, so it still tells whether
    // there was any.
    return !broken.empty();
  }

  const Options& options_;
  uint64_t seed_;
  Report& report_;
  // Has to stay declared above ledger_: members are built in the order of their declaration, and
  // ledger_ takes its path from this one.
  std::filesystem::path folder_;
  Monkey monkey_;
  Ledger ledger_;
  Watch watch_;
  uint64_t frame_ = 0;
  uint64_t watched_ = 0;
  std::vector<std::string> errors_;
  platform::Lifetime life_;
};

// What a failure is about, without the numbers and names that differ from one time to the next.
std::string Kind(const std::string& what) {
  std::string kind;
  // Keeps what stands before the first colon, or the whole text without one, each digit as #. All
  // logged errors thus form one kind, while 9 and 12 become # and ## and make two.
  for (char c : what.substr(0, what.find(':'))) kind += (c >= '0' && c <= '9') ? '#' : c;
  return kind;
}

}  // namespace

Report Run(const Options& options) {
  Report report;
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t seed : options.seeds) {
    SeedRun(options, seed, report).Play();
    ++report.seeds;
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  platform::Statics::ResetAll();
  return report;
}

std::string Format(const Report& report, bool everyFailure) {
  std::ostringstream out;
  out << "soak: seeds " << report.seeds << ", frames " << report.frames << ", actions " << report.actions
      << ", invariant checks " << report.checks << ", failures " << report.failureCount << "\n";
  out << "      game starts " << report.worlds << ", new games through the video " << report.restarts
      << ", levels won " << report.levelsWon << ", games lost " << report.gamesLost << ", "
      << static_cast<int>(report.seconds) << " s\n";
  out << "      taps:";
  for (const auto& [what, n] : report.taps) out << " " << what << " " << n;
  out << "\n";
  // Each kind of failure once in full, with the actions before it, and the others of its kind by seed
  // and frame; or every failure in full.
  std::vector<std::vector<const Failure*>> groups;
  std::map<std::string, size_t> kinds;
  for (const Failure& f : report.failures) {
    // groups.size() is the index the new group is about to get. With everyFailure each failure
    // opens its own group, so the stored indexes no longer matter: the branch that reads them is
    // not taken.
    const auto [it, added] = kinds.try_emplace(Kind(f.what), groups.size());
    if (added || everyFailure) {
      groups.push_back({&f});
    } else {
      groups[it->second].push_back(&f);
    }
  }
  for (const auto& group : groups) {
    const Failure& f = *group.front();
    out << "FAILURE seed " << f.seed << " frame " << f.frame << ": " << f.what << "\n";
    for (const std::string& a : f.actions) out << "    " << a << "\n";
    if (group.size() > 1) {
      out << "  and " << group.size() - 1 << " more like it:";
      for (size_t i = 1; i < group.size(); ++i) out << " " << group[i]->seed << "/" << group[i]->frame;
      out << "\n";
    }
  }
  // With 250 failures the groups above cover the 200 kept, so their counts of similar ones leave
  // out the other 50.
  if (report.failureCount > report.failures.size())
    out << "(only the first " << report.failures.size() << " failures are kept)\n";
  return out.str();
}

}  // namespace soak
