#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "game/GameFixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using SettingsFaultsTest = GameTest;

std::string Read(const fs::path& file) {
  std::stringstream all;
  all << std::ifstream(file, std::ios::binary).rdbuf();
  return all.str();
}

// The start button's caption after the first frames, and the log of the run so far.
struct Started {
  std::string start;
  std::vector<std::string> errors;
};

Started Start(automation::GameProcess& game) {
  game.Do({{"cmd", "step"}, {"frames", 2}});
  Started s;
  s.start = automation::Object(game.Do({{"cmd", "tree"}})["tree"], "Canvas/MenuCanvas/Start/Text")["text"];
  const json state = game.Do({{"cmd", "state"}});
  for (const json& line : state["log"]) {
    const std::string text = line["text"];
    if (line["level"] == "error" && !IsRoutineError(text)) s.errors.push_back(text);
  }
  return s;
}

// A damaged settings file is kept aside and the locale decides, as on a first start; the next
// choice is written afresh.
TEST_F(SettingsFaultsTest, ADamagedFileIsSetAsideAndTheLocaleDecides) {
  const fs::path data = scratch / "data";
  std::ofstream(data / "settings.json") << "{\"language\": \"zh\"";
  automation::GameProcess game({SIJI_EXE, "--headless", "--data-dir", data.string()},
                               {{"LANG", "en_US.UTF-8"}});
  const Started started = Start(game);
  EXPECT_EQ(started.start, "Start game");
  ASSERT_EQ(started.errors.size(), 1u);
  EXPECT_NE(started.errors[0].find("设置文件已损坏，已另存为"), std::string::npos) << started.errors[0];
  EXPECT_EQ(Read(data / "settings.json.damaged-1"), "{\"language\": \"zh\"");
  EXPECT_FALSE(fs::exists(data / "settings.json"));

  game.Do({{"cmd", "click"}, {"handler", "SettingsPanel.OnClickOpen"}});
  game.Do({{"cmd", "click"}, {"handler", "LanguageSwitch.OnClickLanguage"}});
  EXPECT_EQ(json::parse(Read(data / "settings.json")), (json{{"language", "zh"}}));
  EXPECT_EQ(game.Finish(), 0);
}

// A settings file that cannot be read stays as it is: the switch still works for the run, and says
// that it could not be kept.
TEST_F(SettingsFaultsTest, AFileThatCannotBeReadIsLeftAloneAndTheSwitchStillWorks) {
  const fs::path data = scratch / "data";
  fs::create_directories(data / "settings.json" / "inside");
  automation::GameProcess game({SIJI_EXE, "--headless", "--data-dir", data.string()});
  const Started started = Start(game);
  EXPECT_EQ(started.start, "开始游戏") << "no locale: Chinese";
  // Each part that reads its keys at start (the language, the sound, the guide) says so; nothing
  // else goes wrong.
  ASSERT_FALSE(started.errors.empty());
  for (const std::string& error : started.errors)
    EXPECT_NE(error.find("设置文件无法读取"), std::string::npos) << error;

  game.Do({{"cmd", "click"}, {"handler", "SettingsPanel.OnClickOpen"}});
  game.Do({{"cmd", "click"}, {"handler", "LanguageSwitch.OnClickLanguage"}});
  bool said = false;
  const json state = game.Do({{"cmd", "state"}});
  for (const json& line : state["log"])
    said = said || line["text"].get<std::string>().find("设置文件无法读取") != std::string::npos;
  EXPECT_TRUE(said) << "the choice could not be kept, and the log says so: " << state.dump();
  EXPECT_EQ(automation::Object(game.Do({{"cmd", "tree"}})["tree"], "Canvas/MenuCanvas/Start/Text")["text"],
            "Start game");
  EXPECT_TRUE(fs::is_directory(data / "settings.json" / "inside"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
