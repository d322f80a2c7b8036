/*
 * Sends JSON command lines to a headless runner and checks the single JSON reply to each, first
 * against a small world in this process and last through the real executable over a pipe. The
 * runner advances 0.25 seconds a frame, so frame and time in the replies can be worked out by
 * hand. Frames and unread log lines carry over from one command to the next within a test, so the
 * order of the commands matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "frontends/headless/HeadlessRunner.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

using nlohmann::json;

namespace {

class HeadlessRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    world.RegisterScene("S", [this](platform::World& w) {
      auto& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      // The same name twice, so that the second object needs a path with a suffix.
      for (const char* name : {"Go", "Go"}) {
        auto& go = w.CreateObject(name, &canvas);
        go.AddComponent<platform::Text>().text = "开始";
        // The first button gets Menu.OnClickStart and the second Menu.Other, so a click by handler
        // finds exactly one button. Both count into clicks and log one line.
        go.AddComponent<platform::Button>().AddListener(name == std::string("Go") && !first ? "Menu.Other" : "Menu.OnClickStart",
                                                        [this] { ++clicks; platform::Log::Info("点击"); });
        first = false;
      }
    });
    world.LoadSceneNow("S");
    runner.emplace(world, 0.25f);
  }
  json Send(const std::string& line) { return json::parse(runner->HandleLine(line)); }

  platform::World world;
  // Declared after world, so it is destroyed first; optional, so that it can be made once the
  // scene is loaded.
  std::optional<headless::HeadlessRunner> runner;
  int clicks = 0;
  bool first = true;
};

TEST_F(HeadlessRunnerTest, StepsTreeStateAndClicksRoundTrip) {
  EXPECT_EQ(Send(R"({"cmd":"step","frames":4})")["frame"], 4);
  // 0.5 seconds at 0.25 a frame is 2 frames, on top of the 4 already run.
  EXPECT_EQ(Send(R"({"cmd":"step","seconds":0.5})")["frame"], 6);
  const json tree = Send(R"({"cmd":"tree"})")["tree"];
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[1]["path"], "Canvas/Go");
  EXPECT_EQ(tree[2]["path"], "Canvas/Go#1") << "repeated names get a path of their own";
  EXPECT_EQ(tree[1]["text"], "开始");
  EXPECT_EQ(tree[1]["handlers"][0], "Menu.OnClickStart");
  EXPECT_EQ(tree[1]["components"][0]["type"], "Text");

  EXPECT_EQ(Send(R"({"cmd":"click","handler":"Menu.OnClickStart"})")["ok"], true);
  EXPECT_EQ(Send(R"({"cmd":"click","path":"Canvas/Go#1"})")["ok"], true);
  EXPECT_EQ(clicks, 2);
  const json state = Send(R"({"cmd":"state"})");
  // Still 6 frames of 0.25 seconds: the tree and click commands do not advance time.
  EXPECT_EQ(state["time"], 1.5);
  ASSERT_EQ(state["log"].size(), 2u);
  EXPECT_EQ(state["log"][0]["level"], "info");
  EXPECT_EQ(state["log"][0]["text"], "点击");
  EXPECT_TRUE(Send(R"({"cmd":"state"})")["log"].empty()) << "the log is reported once";
}

TEST_F(HeadlessRunnerTest, BadCommandsGetAnErrorReplyAndTheRunGoesOn) {
  // Among these are text that is not JSON, JSON that is not an object, an unknown command, a
  // negative count and targets that do not exist. One runner takes them all, so each also shows
  // that the one before left it working.
  for (const char* bad : {"not json", "[1,2]", R"({"cmd":"fly"})", R"({"cmd":"step","frames":-1})",
                          R"({"cmd":"click","handler":"Nobody.OnClick"})", R"({"cmd":"click","path":"Canvas/Nope"})",
                          R"({"cmd":"tap","path":"Canvas"})"}) {
    const json reply = Send(bad);
    EXPECT_EQ(reply["ok"], false) << bad;
    EXPECT_TRUE(reply["error"].is_string()) << bad;
  }
  // Gives the second button the first one's handler name. The runner must then refuse the click
  // instead of picking one.
  world.FindByPath("Canvas/Go#1")->GetComponent<platform::Button>()->RemoveAllListeners();
  world.FindByPath("Canvas/Go#1")->GetComponent<platform::Button>()->AddListener("Menu.OnClickStart", [] {});
  EXPECT_EQ(Send(R"({"cmd":"click","handler":"Menu.OnClickStart"})")["ok"], false) << "two buttons: ambiguous";
  // The blank line gets no reply, and a step without a count runs one frame. That frame is number
  // 1, so none of the failed commands above advanced the world.
  std::istringstream in("{\"cmd\":\"step\"}\n\n{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
  std::ostringstream out;
  EXPECT_EQ(runner->Run(in, out), 0);
  EXPECT_EQ(out.str(), "{\"frame\":1,\"ok\":true,\"time\":0.25}\n{\"ok\":true}\n") << "nothing runs after quit";
}

// A step asking for more than the limit runs the limit, however the count is written: a huge
// "seconds" once overflowed the int it was cast to, and a count past 2^63 was called negative.
TEST_F(HeadlessRunnerTest, StepsAreHeldToTheLimit) {
  runner->SetStepLimit(40);
  struct Case {
    const char* line;
    // The running total after this line, not the frames of this step: 39, then 41 held to 40 makes
    // 79, and three more held steps give 119, 159 and 199. Zero seconds adds nothing.
    uint64_t frameAfter;
  };
  for (const Case& c :
       {Case{R"({"cmd":"step","frames":39})", 39}, Case{R"({"cmd":"step","frames":41})", 79},
        Case{R"({"cmd":"step","seconds":1e300})", 119}, Case{R"({"cmd":"step","seconds":5e9})", 159},
        Case{R"({"cmd":"step","frames":18446744073709551615})", 199},
        Case{R"({"cmd":"step","seconds":0})", 199}}) {
    const json reply = Send(c.line);
    EXPECT_EQ(reply["ok"], true) << c.line;
    EXPECT_EQ(reply["frame"], c.frameAfter) << c.line;
  }
  // Refused although the value is whole, because it is written as a floating-point number.
  EXPECT_EQ(Send(R"({"cmd":"step","frames":2.0})")["ok"], false) << "a count is an integer";
}

TEST_F(HeadlessRunnerTest, TheProtocolsStepLimitIsAMillionFrames) {
  // No SetStepLimit here, so this is the default limit.
  EXPECT_EQ(Send(R"({"cmd":"step","seconds":1e300})")["frame"], 1'000'000);
}

// The real executable, as outside scripts drive it.
TEST(HeadlessExecutable, AnswersEachLineWithOneJsonReplyAndExitsAtEndOfInput) {
  // printf puts each argument on a line of its own, and the input ends after the fourth. Error
  // output is dropped so that only replies reach the parser.
  const std::string cmd = std::string("printf '%s\\n' '{\"cmd\":\"step\",\"frames\":60}' '{\"cmd\":\"tree\"}' "
                                      "'{\"cmd\":\"state\"}' 'garbage' | ") +
                          SIJI_EXE + " --headless --data-dir /tmp/siji-headless-test 2>/dev/null";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  // A shell pipeline ends with the status of its last command, so this is the executable's result
  // and not printf's.
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0);
  std::istringstream lines(output);
  std::vector<json> replies;
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["frame"], 60);
  EXPECT_TRUE(replies[1]["tree"].is_array());
  EXPECT_FALSE(replies[1]["tree"].empty());
  // Still 60, as neither tree nor state runs a frame.
  EXPECT_EQ(replies[2]["frame"], 60);
  EXPECT_EQ(replies[3]["ok"], false);
}

}  // namespace
