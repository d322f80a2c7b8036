#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/sdl/SdlHandles.h"
#include "game/GameFixture.h"

namespace fs = std::filesystem;

namespace {

// One thing missing from the machine or the game's files when the window opens. The real
// executable opens its window (dummy driver), starts a game, waits for the shop's offer and
// takes a picture of it.
struct WindowFault {
  const char* name;
  std::string env;  // set over the dummy drivers, in the shell, from the run's own folder
  // Breaks the run: `assets` is a private copy of the game's assets, `run` a folder of its own.
  std::function<void(const fs::path& assets, const fs::path& run)> make;
  std::string logged;  // the line that says what is wrong, with its level: "[warning] ..."
};

class WindowFaultsTest : public GameTest {
 protected:
  static std::vector<fs::path> CardPictures(const fs::path& assets) {
    std::vector<fs::path> pictures;
    for (const char* season : {"0", "1", "2", "3"})
      for (const auto& e : fs::directory_iterator(assets / season)) pictures.push_back(e.path());
    return pictures;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(WindowFaultsTest, TheWindowOpensAndTheGamePlaysOnAfterOneLineSaysWhatIsMissing) {
  const std::vector<WindowFault> cases = {
      {"no font covers Chinese", "FONTCONFIG_FILE=$PWD/fonts.conf",
       [](const fs::path&, const fs::path& run) {
         // Fontconfig with a font folder that holds nothing.
         fs::create_directories(run / "fonts");
         std::ofstream(run / "fonts.conf")
             << "<?xml version=\"1.0\"?><fontconfig><dir>" << (run / "fonts").string() << "</dir><cachedir>"
             << (run / "fonts").string() << "</cachedir></fontconfig>";
       },
       "[error] 找不到能显示中文的字体，文字将不显示"},
      {"no sound device", "SDL_AUDIODRIVER=nosuchdriver", [](const fs::path&, const fs::path&) {},
       "[warning] 无法打开声音设备，游戏将无声运行"},
      {"no card pictures", "",
       [](const fs::path& assets, const fs::path&) {
         for (const auto& p : CardPictures(assets)) fs::remove(p);
       },
       "[warning] 资源 poker 中有 52 张牌没有牌面图片，这些牌将显示为空白牌面: 0/2 0/3"},
      {"damaged card pictures", "",
       [](const fs::path& assets, const fs::path&) {
         for (const auto& p : CardPictures(assets)) std::ofstream(p, std::ios::binary) << "not a picture";
       },
       "[warning] 图片无法读取: "},
  };
  const std::string script =
      "{\"cmd\":\"step\",\"frames\":2}\n"
      "{\"cmd\":\"click\",\"handler\":\"MenuCanvas.OnClickStart\"}\n"
      "{\"cmd\":\"step\",\"seconds\":2}\n"
      "{\"cmd\":\"screenshot\",\"file\":\"shop.png\"}\n"
      "{\"cmd\":\"state\"}\n";
  int n = 0;
  for (const WindowFault& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path run = scratch / ("run" + std::to_string(++n));
    fs::create_directories(run / "data");
    fs::copy(SIJI_ASSETS_DIR, run / "assets", fs::copy_options::recursive);
    c.make(run / "assets", run);
    std::ofstream(run / "script") << script;
    const std::string command = "cd " + run.string() +
                                " && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + c.env +
                                " timeout -s KILL 60 " + SIJI_EXE +
                                " --seed 3 --frame-time 0.1 --assets assets --data-dir data --script script >out 2>err";
    const int status = std::system(command.c_str());
    const std::string err = Read(run / "err");
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    std::istringstream lines(err);
    int said = 0;
    for (std::string line; std::getline(lines, line);) {
      said += line.starts_with(c.logged);
      if (line.starts_with("[error] ") && !line.starts_with(c.logged) && !IsRoutineError(line.substr(8)))
        ADD_FAILURE() << "unexpected error line: " << line;
    }
    EXPECT_GE(said, 1);
    EXPECT_LE(said, 3) << "said once, or once for each picture shown, not on every frame";
    const std::string out = Read(run / "out");
    int replies = 0;
    for (size_t at = out.find("\"ok\":true"); at != std::string::npos; at = out.find("\"ok\":true", at + 1))
      ++replies;
    EXPECT_EQ(replies, 5) << out;
    EXPECT_NE(out.find("\"flow\":\"Waiting\""), std::string::npos) << "the offer was dealt: " << out;

    std::unique_ptr<SDL_Surface, sdlfront::SdlDeleter> shot(IMG_Load((run / "shop.png").string().c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
  }
}

}  // namespace
