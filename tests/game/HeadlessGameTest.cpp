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
  const auto run =
      automation::RunToEnd({SIJI_EXE, "--headless", "--data-dir", (scratch / "data").string()}, commands);
  exitCode = run.exitCode;
  return run.replies;
}

using automation::FindObject;

std::string FlowStateInTree(const json& tree) {
  for (const auto& o : tree)
    if (const json* c = automation::FindComponent(o, "FlowManager")) return (*c)["state"];
  return "";
}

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
  ASSERT_GE(r[2]["log"].size(), 2u);
  EXPECT_TRUE(r[2]["log"][0]["text"].get<std::string>().starts_with("随机种子 ")) << "the seed comes first";
  EXPECT_EQ(r[2]["log"][1], (json{{"level", "error"}, {"text", "文件不存在!"}}))
      << "the first run has no file yet";

  EXPECT_EQ(r[3]["ok"], true);
  EXPECT_EQ(r[4]["flow"], "Shangdian");

  const json& after = r[6]["tree"];
  EXPECT_EQ((*FindObject(after, "Canvas/MenuCanvas"))["active"], false);
  EXPECT_EQ(FlowStateInTree(after), "Waiting") << "the shop's deal ran";
  EXPECT_EQ(r[7]["flow"], "Waiting");
  EXPECT_EQ(ErrorLines(r[7]), 0) << r[7].dump();
  EXPECT_EQ(r[8]["ok"], false) << "the hidden menu's start cannot be pressed";
}

}  // namespace
