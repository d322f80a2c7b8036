/*
 * Drives the headless runner, which reads one JSON command per line and writes one JSON reply per
 * line, over a small scene with two buttons of the same name. Most tests pass single lines to
 * HandleLine through Send, while those about quitting, blank lines and line length feed a stream
 * to Run or ReadLine. A frame lasts a quarter of a second and the frame count carries on within a
 * test, so expected numbers build on the steps before them. The last test starts the built
 * executable in a shell pipe instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
    // Statics are shared by the whole process, so they are reset before the scene is built.
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    world.RegisterScene("S", [this](platform::World& w) {
      auto& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      for (const char* name : {"Go", "Go"}) {
        auto& go = w.CreateObject(name, &canvas);
        go.AddComponent<platform::Text>().text = "开始";
        // Both objects are named Go, so `first` alone picks the handler: Menu.OnClickStart for the
        // first button, Menu.Other for the second. It is not set back to true, so the scene must
        // be loaded only once per test. Both buttons run the same lambda, and `clicks` counts them
        // together.
        go.AddComponent<platform::Button>().AddListener(
            name == std::string("Go") && !first ? "Menu.Other" : "Menu.OnClickStart", [this] {
              ++clicks;
              platform::Log::Info("点击");
            });
        first = false;
      }
    });
    world.LoadSceneNow("S");
    runner.emplace(world, 0.25f);
  }
  // A reply that is not valid JSON makes parse throw, so each Send checks the form of the reply
  // too.
  json Send(const std::string& line) { return json::parse(runner->HandleLine(line)); }

  platform::World world;
  // Optional because it is built in SetUp, once the scene is loaded. Declared after `world`, it is
  // destroyed before the world it was given.
  std::optional<headless::HeadlessRunner> runner;
  int clicks = 0;
  bool first = true;
};

TEST_F(HeadlessRunnerTest, StepsTreeStateAndClicksRoundTrip) {
  EXPECT_EQ(Send(R"({"cmd":"step","frames":4})")["frame"], 4);
  // 0.5 seconds at 0.25 a frame is 2 frames, on top of the 4 already run.
  EXPECT_EQ(Send(R"({"cmd":"step","seconds":0.5})")["frame"], 6);
  const json tree = Send(R"({"cmd":"tree"})")["tree"];
  // The canvas comes first, at index 0, followed by its two children.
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
  // 6 frames of 0.25 seconds; the clicks in between took no time.
  EXPECT_EQ(state["time"], 1.5);
  ASSERT_EQ(state["log"].size(), 2u);
  EXPECT_EQ(state["log"][0]["level"], "info");
  EXPECT_EQ(state["log"][0]["text"], "点击");
  EXPECT_TRUE(Send(R"({"cmd":"state"})")["log"].empty()) << "the log is reported once";
}

TEST_F(HeadlessRunnerTest, BadCommandsGetAnErrorReplyAndTheRunGoesOn) {
  for (const char* bad : {"not json", "[1,2]", R"({"cmd":"fly"})", R"({"cmd":"step","frames":-1})",
                          R"({"cmd":"click","handler":"Nobody.OnClick"})",
                          R"({"cmd":"click","path":"Canvas/Nope"})", R"({"cmd":"tap","path":"Canvas"})"}) {
    const json reply = Send(bad);
    EXPECT_EQ(reply["ok"], false) << bad;
    EXPECT_TRUE(reply["error"].is_string()) << bad;
  }
  // Gives the second button the first one's handler, so that a click by handler matches two.
  world.FindByPath("Canvas/Go#1")->GetComponent<platform::Button>()->RemoveAllListeners();
  world.FindByPath("Canvas/Go#1")->GetComponent<platform::Button>()->AddListener("Menu.OnClickStart", [] {});
  EXPECT_EQ(Send(R"({"cmd":"click","handler":"Menu.OnClickStart"})")["ok"], false)
      << "two buttons: ambiguous";
  // The blank line gets no reply. A step without a count runs one frame, and its number, 1, shows
  // that none of the bad commands above moved the game on.
  std::istringstream in("{\"cmd\":\"step\"}\n\n{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
  std::ostringstream out;
  EXPECT_EQ(runner->Run(in, out), 0);
  EXPECT_EQ(out.str(), "{\"frame\":1,\"ok\":true,\"time\":0.25}\n{\"ok\":true}\n")
      << "nothing runs after quit";
}

// A step asking for more than the limit runs the limit, however the count is written (a count
// near the top of the 32-bit range, or seconds whose frames overflow it).
TEST_F(HeadlessRunnerTest, StepsAreHeldToTheLimit) {
  runner->SetStepLimit(40);
  struct Case {
    const char* line;
    uint64_t frameAfter;
  };
  // The cases share one runner, so the frames add up: 39, then 41 held to 40 makes 79, and each of
  // the next three adds 40. 2147483647 seconds would be about 8.6 billion frames, more than 32
  // bits hold. Zero seconds adds nothing.
  for (const Case& c :
       {Case{R"({"cmd":"step","frames":39})", 39}, Case{R"({"cmd":"step","frames":41})", 79},
        Case{R"({"cmd":"step","seconds":2147483647})", 119}, Case{R"({"cmd":"step","seconds":1e6})", 159},
        Case{R"({"cmd":"step","frames":2147483647})", 199}, Case{R"({"cmd":"step","seconds":0})", 199}}) {
    const json reply = Send(c.line);
    EXPECT_EQ(reply["ok"], true) << c.line;
    EXPECT_EQ(reply["frame"], c.frameAfter) << c.line;
  }
  EXPECT_EQ(Send(R"({"cmd":"step","frames":2.0})")["ok"], false) << "a count is an integer";
}

TEST_F(HeadlessRunnerTest, TheProtocolsStepLimitIsAMillionFrames) {
  // 1e8 seconds would be 400 million frames.
  EXPECT_EQ(Send(R"({"cmd":"step","seconds":1e8})")["frame"], 1'000'000);
}

// A number cut down to fit would run something else than was asked: a count past 2^63 was once
// called negative, a huge "seconds" overflowed the int it became.
TEST_F(HeadlessRunnerTest, ANumberOutsideThe32BitRangeIsRefusedAndNamedWhereverItStands) {
  // Returns the request it was given, to show that the range check covers any command's fields,
  // however deeply nested, and not only those of step.
  runner->AddCommand("echo", [](const json& request) { return json{{"got", request}}; });
  struct Refused {
    const char* line;
    const char* error;
  };
  // Errors are compared by their beginning, and only the first case spells out the range.
  // 4294967298 is 2^32 + 2 and would turn into 2 if cut to 32 bits. 1e400 does not fit a double
  // either, so it already fails in parsing and no field is named.
  for (const Refused& c : {
           Refused{R"({"cmd":"step","frames":2147483648})",
                   "step: frames is 2147483648, outside the 32-bit range -2147483648..2147483647"},
           Refused{R"({"cmd":"step","frames":18446744073709551615})", "step: frames is 18446744073709551615"},
           Refused{R"({"cmd":"step","frames":-2147483649})", "step: frames is -2147483649"},
           Refused{R"({"cmd":"step","seconds":1e300})", "step: seconds is 1e+300"},
           Refused{R"({"cmd":"step","seconds":2147483647.5})", "step: seconds is 2147483647.5"},
           Refused{R"({"cmd":"step","seconds":1e400})", "malformed command"},
           Refused{R"({"cmd":"echo","cards":[[0,1],[0,4294967298]]})", "echo: cards[1][1] is 4294967298"},
           Refused{R"({"cmd":"echo","deep":{"x":[-9223372036854775808]}})",
                   "echo: deep.x[0] is -9223372036854775808"},
           Refused{R"({"cmd":3000000000})", "command: cmd is 3000000000"},
       }) {
    const json reply = Send(c.line);
    EXPECT_EQ(reply["ok"], false) << c.line;
    EXPECT_THAT(reply["error"].get<std::string>(), testing::StartsWith(c.error)) << c.line;
  }
  EXPECT_EQ(Send(R"({"cmd":"step","frames":0})")["frame"], 0) << "nothing ran";
  // The ends of the range are taken.
  const json edges = Send(R"({"cmd":"echo","n":[2147483647,-2147483648,-2147483648.0,2147483647.0]})");
  EXPECT_EQ(edges["ok"], true) << edges.dump();
}

// Input made of pieces, each either text or a run of one byte repeated, produced as it is read so
// that a line of hundreds of megabytes costs the test nothing.
class PiecedInput : public std::streambuf {
 public:
  struct Piece {
    std::string text;
    size_t repeat = 0;  // with one byte of text: that byte this many times
  };
  explicit PiecedInput(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

 protected:
  int_type underflow() override {
    // Each call hands out one text piece or at most 64 KiB of a run, so a run of 200 MiB takes
    // 3200 calls and never more than one block of memory. A run used up moves next_ on at once;
    // left in place with repeat 0, it would be taken for a text piece.
    while (next_ < pieces_.size()) {
      Piece& p = pieces_[next_];
      if (p.repeat == 0) {
        buffer_ = p.text;
        ++next_;
      } else {
        const size_t n = std::min<size_t>(p.repeat, 1 << 16);
        buffer_.assign(n, p.text[0]);
        p.repeat -= n;
        if (p.repeat == 0) ++next_;
      }
      // An empty piece has no first byte to return, so the next one is tried.
      if (buffer_.empty()) continue;
      // The stream reads straight from buffer_, which must therefore stay unchanged until the next
      // underflow.
      setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
      return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
  }

 private:
  std::vector<Piece> pieces_;
  size_t next_ = 0;
  std::string buffer_;
};

TEST_F(HeadlessRunnerTest, ALineOverAMebibyteIsAnsweredWithAnErrorSkippedAndTheRunGoesOn) {
  // The limit counts the bytes before the newline: the step padded with spaces to exactly kMax
  // still runs.
  constexpr size_t kMax = headless::HeadlessRunner::kMaxLineBytes;
  static_assert(kMax == 1 << 20);
  const std::string step = R"({"cmd":"step"})";
  PiecedInput input({
      {step + "\n"},
      {"x", 200u << 20},  // far over the limit
      {"\n" + step + "\n"},
      {step},  // exactly at the limit: a command like any other
      {" ", kMax - step.size()},
      {"\n"},
      {"{", kMax + 1},  // one byte over
      {"\n"},
      {"\t", kMax * 3},  // blank, yet over the limit
      {"\n" + step + "\n"},
      {"y", kMax * 2},  // over the limit and never ended
  });
  std::istream in(&input);
  std::ostringstream out;
  EXPECT_EQ(runner->Run(in, out), 0);
  std::vector<json> replies;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  const auto tooLong = json::parse(headless::HeadlessRunner::TooLongReply());
  EXPECT_EQ(tooLong["ok"], false);
  EXPECT_EQ(tooLong["error"], "line too long: a command line holds at most 1048576 bytes");
  // One reply for each of the eight lines. Overlong lines run no frame, so the frame numbers go on
  // unbroken from 1 to 4.
  const std::vector<json> expected = {
      {{"frame", 1}, {"ok", true}, {"time", 0.25}}, tooLong, {{"frame", 2}, {"ok", true}, {"time", 0.5}},
      {{"frame", 3}, {"ok", true}, {"time", 0.75}}, tooLong, tooLong,
      {{"frame", 4}, {"ok", true}, {"time", 1.0}},  tooLong};
  EXPECT_EQ(replies, expected);
}

TEST(HeadlessLines, AnOverlongLineIsNotKept) {
  using headless::HeadlessRunner;
  // The overlong line is 64 MiB; the last line has no newline, so the end of input closes it.
  PiecedInput input({{"z", 64u << 20}, {"\nnext"}});
  std::istream in(&input);
  std::string line;
  EXPECT_EQ(HeadlessRunner::ReadLine(in, line), HeadlessRunner::LineRead::TooLong);
  EXPECT_TRUE(line.empty());
  EXPECT_LE(line.capacity(), HeadlessRunner::kMaxLineBytes) << "what was held is given back";
  EXPECT_EQ(HeadlessRunner::ReadLine(in, line), HeadlessRunner::LineRead::Line);
  EXPECT_EQ(line, "next") << "the line after it is read whole, a last one without a newline too";
  EXPECT_EQ(HeadlessRunner::ReadLine(in, line), HeadlessRunner::LineRead::End);
}

// The real executable, as outside scripts drive it.
TEST(HeadlessExecutable, AnswersEachLineWithOneJsonReplyAndExitsAtEndOfInput) {
  // printf repeats its format for each argument, which puts each command on a line of its own.
  // Error output is dropped, so only replies reach the pipe.
  const std::string cmd = std::string(
                              "printf '%s\\n' '{\"cmd\":\"step\",\"frames\":60}' '{\"cmd\":\"tree\"}' "
                              "'{\"cmd\":\"state\"}' 'garbage' | ") +
                          SIJI_EXE + " --headless --data-dir /tmp/siji-headless-test 2>/dev/null";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  // Closed only after everything is read. The status is that of the pipeline's last command, the
  // game, which exits with 0 even though its last line was garbage.
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0);
  std::istringstream lines(output);
  std::vector<json> replies;
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["frame"], 60);
  EXPECT_TRUE(replies[1]["tree"].is_array());
  EXPECT_FALSE(replies[1]["tree"].empty());
  EXPECT_EQ(replies[2]["frame"], 60);
  EXPECT_EQ(replies[3]["ok"], false);
}

}  // namespace
