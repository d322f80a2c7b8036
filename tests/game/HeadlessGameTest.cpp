/*
 * Drives the real executable from outside: each test sends a list of JSON commands, waits for the
 * process to end, then checks the replies by index, since the reply at position i answers the
 * command at position i. Step commands let requested changes take effect, while tree and state
 * commands capture the scene and the flow at that point. Adding or removing a command shifts the
 * indices of those after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"

using nlohmann::json;

namespace {

using HeadlessGameTest = GameTest;

// Runs the game's executable headless on `commands` and returns its reply lines.
std::vector<json> RunGame(const std::filesystem::path& scratch, const std::vector<std::string>& commands,
                          int& exitCode) {
  // Both runs of a test get the same folder under `scratch`, which is how settings saved by one
  // process reach the next.
  const auto run =
      automation::RunToEnd({SIJI_EXE, "--headless", "--data-dir", (scratch / "data").string()}, commands);
  exitCode = run.exitCode;
  return run.replies;
}

using automation::FindObject;

// Takes the state from the first object that carries a FlowManager, and gives an empty string when
// none does, so a missing component fails the comparison instead of throwing.
std::string FlowStateInTree(const json& tree) {
  for (const auto& o : tree)
    if (const json* c = automation::FindComponent(o, "FlowManager")) return (*c)["state"];
  return "";
}

// Each comparison adds 0 or 1, so lines of other levels don't count.
int ErrorLines(const json& state) {
  int n = 0;
  for (const auto& l : state["log"]) n += l["level"] == "error";
  return n;
}

TEST_F(HeadlessGameTest, MenuStartsTheGameFromAFreshDataFolder) {
  int exitCode = -1;
  const auto r = RunGame(scratch,
                         {R"({"cmd":"step","frames":2})", R"({"cmd":"tree"})", R"({"cmd":"state"})",
                          R"({"cmd":"click","handler":"MenuCanvas.OnClickStart"})", R"({"cmd":"state"})",
                          R"({"cmd":"step","frames":1})", R"({"cmd":"tree"})", R"({"cmd":"state"})",
                          R"({"cmd":"click","handler":"MenuCanvas.OnClickStart"})"},
                         exitCode);
  EXPECT_EQ(exitCode, 0);
  // Nine commands, nine replies. This must be an ASSERT, because the fixed indices below would run
  // past the end of a shorter vector.
  ASSERT_EQ(r.size(), 9u);

  const json& before = r[1]["tree"];
  const json* label = FindObject(before, "Canvas/MenuCanvas/MaxScore");
  ASSERT_TRUE(label);
  EXPECT_EQ((*label)["text"], "最高分：0");
  ASSERT_TRUE(FindObject(before, "Canvas/MenuCanvas"));
  EXPECT_EQ((*FindObject(before, "Canvas/MenuCanvas"))["active"], true);
  EXPECT_EQ(FlowStateInTree(before), "None");
  EXPECT_EQ(r[2]["flow"], "None");
  ASSERT_EQ(ErrorLines(r[2]), 1) << r[2].dump();
  // The replies are const, and indexing a const JSON array past its end is undefined, so the size
  // is settled before entries 0 and 1 are read.
  ASSERT_GE(r[2]["log"].size(), 2u);
  EXPECT_TRUE(r[2]["log"][0]["text"].get<std::string>().starts_with("随机种子 ")) << "the seed comes first";
  EXPECT_EQ(r[2]["log"][1], (json{{"level", "error"}, {"text", "文件不存在!"}}))
      << "the first run has no file yet";

  EXPECT_EQ(r[3]["ok"], true);
  // The click alone already moves the flow to Shangdian; the single frame stepped afterwards takes
  // it on to Waiting.
  EXPECT_EQ(r[4]["flow"], "Shangdian");

  const json& after = r[6]["tree"];
  EXPECT_EQ((*FindObject(after, "Canvas/MenuCanvas"))["active"], false);
  EXPECT_EQ(FlowStateInTree(after), "Waiting") << "the shop's deal ran";
  EXPECT_EQ(r[7]["flow"], "Waiting");
  // The missing-file error counted in the earlier state reply does not show up here, so a state
  // reply's log does not repeat lines already reported.
  EXPECT_EQ(ErrorLines(r[7]), 0) << r[7].dump();
  EXPECT_EQ(r[8]["ok"], false) << "the hidden menu's start cannot be pressed";
}

}  // namespace

namespace {

// Two headless runs over one data folder: what the first sets, the second starts with.
TEST_F(HeadlessGameTest, TheSoundAndTheSkippedGuideCarryOverToTheNextRunAndTheMenuComesBack) {
  int exitCode = -1;
  const auto first = RunGame(
      scratch,
      {R"({"cmd":"step","frames":2})", R"({"cmd":"click","handler":"MenuCanvas.OnClickStart"})",
       R"({"cmd":"step","frames":120})", R"({"cmd":"click","handler":"FirstGameGuide.OnClickSkip"})",
       R"({"cmd":"click","handler":"UIPanel.OnClickExit"})",
       R"({"cmd":"click","handler":"SettingsPanel.OnClickQuieter"})",
       R"({"cmd":"click","handler":"SettingsPanel.OnClickBackToMenu"})", R"({"cmd":"step","frames":1})",
       R"({"cmd":"click","handler":"SettingsPanel.OnClickConfirmBack"})", R"({"cmd":"step","frames":3})",
       R"({"cmd":"tree"})", R"({"cmd":"state"})"},
      exitCode);
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(first.size(), 12u);
  // These are the positions of the click commands; the others are steps, the tree and the state. A
  // refused click would otherwise surface only later, as a confusing mismatch in the tree.
  for (size_t i : {1u, 3u, 4u, 5u, 6u, 8u}) EXPECT_EQ(first[i]["ok"], true) << i << ": " << first[i].dump();
  EXPECT_EQ((*FindObject(first[10]["tree"], "Canvas/MenuCanvas"))["active"], true) << "back at the menu";
  EXPECT_EQ(first[11]["flow"], "None");
  // The run asks for its state only once, at the end, so this log also covers the clicks before
  // it. Errors that IsRoutineError accepts are let through.
  for (const auto& line : first[11]["log"])
    EXPECT_TRUE(line["level"] != "error" || IsRoutineError(line["text"])) << line.dump();

  const auto second =
      RunGame(scratch,
              {R"({"cmd":"step","frames":2})", R"({"cmd":"tree"})",
               R"({"cmd":"click","handler":"Rank.OpenFromMenu"})", R"({"cmd":"step","frames":2})",
               R"({"cmd":"tree"})", R"({"cmd":"click","handler":"Rank.ClikBack"})",
               R"({"cmd":"step","frames":2})", R"({"cmd":"tree"})"},
              exitCode);
  ASSERT_EQ(second.size(), 8u);
  const json& tree = second[1]["tree"];
  EXPECT_EQ((*FindObject(tree, "Canvas/FirstGameGuide"))["active"], false);
  const json* slider = FindObject(tree, "Canvas/Settings/VolumeSlider");
  ASSERT_TRUE(slider);
  // One press of the quieter button in the first run leaves 0.9. The tolerance absorbs the
  // rounding of a float printed as a double: 0.9f is about 0.89999998.
  EXPECT_NEAR((*automation::FindComponent(*slider, "Slider"))["value"].get<double>(), 0.9, 1e-6);
  // The menu opens the leaderboard, and back leaves the menu up.
  EXPECT_EQ(second[2]["ok"], true);
  const json* board = FindObject(second[4]["tree"], "Canvas/Rank");
  ASSERT_TRUE(board);
  EXPECT_EQ((*board)["active"], true);
  const json* rank = automation::FindComponent(*board, "Rank");
  ASSERT_TRUE(rank);
  EXPECT_TRUE(rank->at("scoreList").empty()) << "the first run left its level at 0: nothing stored";
  // Reply 7 is the tree taken two frames after the back click, and reply 4 the one taken with the
  // board open.
  EXPECT_EQ((*FindObject(second[7]["tree"], "Canvas/Rank"))["active"], false);
  EXPECT_EQ((*FindObject(second[7]["tree"], "Canvas/MenuCanvas"))["active"], true);
  // Read from disk once both processes have ended, so it also shows that the second run kept the
  // skipped guide in the file.
  const json settings = json::parse(*platform::Files::ReadAllText(DataFile("settings.json")));
  EXPECT_EQ(settings["guide"], "skipped");
  EXPECT_EQ(settings["muted"], false);
}

}  // namespace
