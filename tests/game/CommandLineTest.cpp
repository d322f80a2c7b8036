#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "automation_client/GameProcess.h"

using nlohmann::json;

namespace {

using CommandLineTest = GameTest;

struct Ran {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// The executable with `args`, its input empty; each argument is passed as it is, empty ones too.
Ran RunWith(const std::vector<std::string>& args) {
  std::string command = std::string("'") + SIJI_EXE + "'";
  for (const std::string& a : args) command += " '" + a + "'";  // none of the cases holds a quote
  command += " </dev/null 2>&1";
  Ran ran;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return ran;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.output.append(buffer, n);
  const int status = ::pclose(pipe);
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

TEST_F(CommandLineTest, ARefusedCommandLineSaysWhyPointsAtTheHelpAndExitsWithTwo) {
  struct Refused {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Refused> cases = {
      // An empty name would put the data folder at the file-system root.
      {{"--headless", "--data-dir", ""}, "--data-dir: needs a folder, not an empty name"},
      {{"--headless", "--data-dir"}, "--data-dir: 1 required TEXT missing"},
      {{"--headless", "--seed", "18446744073709551616"}, "--seed: must be a whole number from 0"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.says);
    const Ran ran = RunWith(c.args);
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
    EXPECT_NE(ran.output.find("siji --help"), std::string::npos) << ran.output;
  }
}

// A game's seed, its start-up log and its first shop, as the automation protocol shows them.
struct Start {
  json state;
  json shop;  // the shop's objects, after the first offer is dealt
};

Start StartGame(const std::filesystem::path& data, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {SIJI_EXE, "--headless", "--data-dir", data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  automation::GameProcess game(args);
  Start start;
  game.Do({{"cmd", "step"}, {"seconds", 0.05}});
  start.state = game.Do({{"cmd", "state"}});
  game.Do({{"cmd", "click"}, {"handler", "MenuCanvas.OnClickStart"}});
  game.Do({{"cmd", "step"}, {"seconds", 2}});
  start.shop = json::array();
  const json tree = game.Do({{"cmd", "tree"}});
  for (const auto& o : tree["tree"])
    if (o["path"].get<std::string>().starts_with("Canvas/Shangdian/")) start.shop.push_back(o);
  game.Finish();
  return start;
}

bool LogsSeed(const json& state, uint64_t seed) {
  const std::string line = "随机种子 " + std::to_string(seed) + "（用 --seed " + std::to_string(seed);
  for (const auto& l : state["log"])
    if (l["level"] == "info" && l["text"].get<std::string>().starts_with(line)) return true;
  return false;
}

TEST_F(CommandLineTest, WithoutASeedEachStartDealsAnotherGameThatItsLoggedSeedPlaysAgain) {
  const Start first = StartGame(scratch / "a");
  const Start second = StartGame(scratch / "b");
  ASSERT_TRUE(first.state["seed"].is_number_unsigned()) << first.state.dump();
  const uint64_t seed = first.state["seed"];
  EXPECT_NE(second.state["seed"], first.state["seed"]);
  EXPECT_NE(second.shop, first.shop) << "another deal";
  EXPECT_TRUE(LogsSeed(first.state, seed)) << first.state["log"].dump();

  const Start replay = StartGame(scratch / "c", {"--seed", std::to_string(seed)});
  EXPECT_EQ(replay.state["seed"], seed);
  EXPECT_TRUE(LogsSeed(replay.state, seed));
  EXPECT_EQ(replay.shop, first.shop) << "the same deal again";
  ASSERT_FALSE(first.shop.empty());

  // A given seed is kept to, the largest one too.
  const Start largest = StartGame(scratch / "d", {"--seed", "18446744073709551615"});
  EXPECT_EQ(largest.state["seed"], UINT64_MAX);
  EXPECT_EQ(StartGame(scratch / "e", {"--seed", "18446744073709551615"}).shop, largest.shop);
}

}  // namespace
