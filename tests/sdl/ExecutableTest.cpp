#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frontends/sdl/SdlHandles.h"

namespace {

namespace fs = std::filesystem;

// The game executable run as a player or a script would, without a display.
class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("siji_sdl_exe_" + std::to_string(getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game with `env` and `args`; standard output and error go to files in `dir`.
  int Run(const std::string& env, const std::string& args, const std::string& input = "") {
    std::string command = "env " + env + " SDL_AUDIODRIVER=dummy timeout -s KILL 60 " + SIJI_EXE +
                          " --data-dir " + (dir / "data").string() + " " + args + " >" +
                          (dir / "out").string() + " 2>" + (dir / "err").string();
    if (!input.empty()) {
      std::ofstream(dir / "in") << input;
      command += " <" + (dir / "in").string();
    }
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int Lines(const std::string& text, const std::string& prefix) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.starts_with(prefix);
    return n;
  }
  static void ExpectPicture(const fs::path& file) {
    std::unique_ptr<SDL_Surface, sdlfront::SdlDeleter> png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png) << file << ": " << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
  }

  fs::path dir;
};

TEST_F(ExecutableTest, ScreenshotWritesThePictureAndExits) {
  const fs::path shot = dir / "menu.png";
  ASSERT_EQ(Run("SDL_VIDEODRIVER=dummy", "--screenshot " + shot.string() + " --screenshot-frames 3"), 0)
      << Read("err");
  ExpectPicture(shot);
  // A fresh data folder: the one error is the first run's missing leaderboard file.
  EXPECT_EQ(Lines(Read("err"), "[error]"), 1) << Read("err");
  EXPECT_EQ(Lines(Read("err"), "[error] 文件不存在!"), 1) << Read("err");
}

TEST_F(ExecutableTest, AWindowThatCannotBeMadeEndsTheGameWithOneErrorLine) {
  // SDL has no video driver of this name, so no window can be opened.
  EXPECT_NE(Run("SDL_VIDEODRIVER=nosuchdriver", ""), 0);
  EXPECT_EQ(Lines(Read("err"), "[error]"), 1) << Read("err");
}

TEST_F(ExecutableTest, WithNoDisplayTheGameSaysSoAndEnds) {
  // No display and no driver asked for: SDL would fall back to one that shows nothing.
  EXPECT_EQ(Run("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", ""), 1);
  EXPECT_EQ(Lines(Read("err"), "[error]"), 1) << Read("err");
  EXPECT_NE(Read("err").find("no display"), std::string::npos) << Read("err");
  EXPECT_EQ(Read("out"), "");
  // A driver that shows nothing, asked for by name, is the caller's choice. (The dummy one: the
  // offscreen one's GL leaks past the sanitizers at exit.)
  EXPECT_EQ(Run("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy",
                "--screenshot " + (dir / "shot.png").string() + " --screenshot-frames 1"),
            0)
      << Read("err");
}

TEST_F(ExecutableTest, TheCommandLineAnswersBeforeAnyWindow) {
  struct Case {
    std::string args;
    int exit;
    std::string out;  // the start of standard output
    std::string err;  // a part of standard error
  };
  const std::vector<Case> cases{
      {"--version", 0, "siji " SIJI_VERSION "\n", ""},
      {"--help", 0, "四季牌", ""},
      {"--seed=x", 2, "", "--seed"},
      {"--headless --screenshot a.png", 2, "", "excludes"},
      {"--data-dir ''", 2, "", "empty"},
      {"--no-such-option", 2, "", "--no-such-option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // No display: any of them that tried to open a window would end with 1 instead.
    EXPECT_EQ(Run("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", c.args), c.exit);
    EXPECT_EQ(Read("out").rfind(c.out, 0), 0u) << Read("out");
    EXPECT_NE(Read("err").find(c.err), std::string::npos) << Read("err");
    if (c.exit == 2) {
      EXPECT_EQ(Lines(Read("err"), "siji: "), 1) << Read("err");
    }
  }
}

TEST_F(ExecutableTest, AScriptDrivesTheWindowAndTakesPictures) {
  const fs::path shot = dir / "step.png";
  // The third command lacks its file on purpose: it must be answered with a message, and the run
  // must still exit with 0.
  const std::string script =
      "{\"cmd\":\"step\",\"frames\":2}\n"
      "{\"cmd\":\"screenshot\",\"file\":\"" +
      shot.string() +
      "\"}\n"
      "{\"cmd\":\"screenshot\"}\n";
  ASSERT_EQ(Run("SDL_VIDEODRIVER=dummy", "--script -", script), 0) << Read("err");
  const std::string out = Read("out");
  // One reply line for each of the three commands, the refused one included.
  EXPECT_EQ(Lines(out, "{"), 3) << out;
  EXPECT_NE(out.find("\"file\":\"" + shot.string() + "\""), std::string::npos) << out;
  EXPECT_NE(out.find("screenshot needs a file"), std::string::npos) << out;
  ExpectPicture(shot);
}

}  // namespace
