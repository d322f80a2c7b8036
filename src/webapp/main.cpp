// The browser build's entry: joins the scene, the web front end and the headless protocol, and
// hands the page a few C functions (siji_*) to call. One thread, as on the desktop: the start-up
// runs in line, before the first animation frame.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameAutomation.h"
#include "app/GameKeys.h"
#include "app/GameSeed.h"
#include "frontends/headless/HeadlessRunner.h"
#include "frontends/web/PageCalls.h"
#include "frontends/web/WebAudio.h"
#include "frontends/web/WebFrontEnd.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/Files.h"
#include "platform/util/Random.h"
#include "presentation/LanguageSwitch.h"
#include "presentation/Texts.h"
#include "records/LeaderboardFile.h"
#include "scene/Scenes.h"

namespace {

// Where the page mounts its persistent storage, and where the assets are preloaded.
constexpr const char* kDataFolder = "/siji";
constexpr const char* kAssetsFolder = "/assets";

struct Session {
  platform::World world;
  std::unique_ptr<headless::HeadlessRunner> runner;
  std::unique_ptr<webfront::WebFrontEnd> front;
  sdlfront::KeyMap keys;
  std::string reply;
};

Session& Game() {
  static Session session;
  return session;
}

platform::Vec2 CentreOf(const platform::GameObject& o) {
  const platform::RectTransform& r = o.rect();
  return r.LocalToCanvas().Apply({(0.5f - r.pivot.x) * r.sizeDelta.x, (0.5f - r.pivot.y) * r.sizeDelta.y});
}

// {"cmd":"where", "handler":H | "path":P | "tag":T,"index":I}: where the player would touch that
// button or object, in page pixels from the canvas element's top-left. Browser tests use it to
// send real touches.
nlohmann::json Where(const nlohmann::json& request) {
  Session& s = Game();
  platform::GameObject* target = nullptr;
  if (request.contains("handler")) {
    if (platform::Button* b = sdlfront::ReachableButton(s.world, request.at("handler").get<std::string>()))
      target = &b->gameObject();
  } else if (request.contains("path")) {
    target = s.world.FindByPath(request.at("path").get<std::string>());
  } else if (request.contains("tag")) {
    target =
        sdlfront::NthTappableChild(request.at("tag").get<std::string>(), request.value("index", 0))(s.world);
  }
  if (!target) throw headless::CommandError("nothing reachable there");
  const platform::Vec2 page = s.front->CanvasToPage(CentreOf(*target));
  return {{"x", page.x}, {"y", page.y}, {"reachable", sdlfront::Reachable(s.world, *target)}};
}

// {"cmd":"timing"}: the script time of the animation frames since the last "timing".
nlohmann::json Timing(const nlohmann::json&) {
  const webfront::WebFrontEnd::Busy busy = Game().front->TakeBusy();
  return {{"frames", busy.frames}, {"totalMs", busy.totalMs}, {"longestMs", busy.longestMs}};
}

void Frame() {
  Game().front->Frame(emscripten_get_now());
}

}  // namespace

extern "C" {

// One line of the headless protocol; the reply line stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* siji_command(const char* line) {
  Session& s = Game();
  s.reply = s.runner->HandleLine(line ? line : "");
  return s.reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void siji_pointer(int kind, float x, float y) {
  Game().front->Pointer(kind, x, y);
}

EMSCRIPTEN_KEEPALIVE int siji_key(const char* name) {
  return Game().front->Key(name ? name : "") ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void siji_resize(int width, int height, float density) {
  Game().front->Resize(width, height, density);
}

EMSCRIPTEN_KEEPALIVE void siji_visible(int visible) {
  Game().front->SetVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE double siji_drawn_frames() {
  return static_cast<double>(Game().front->drawnFrames());
}

// The page hands over the leaderboard as the browser's storage holds it now (other tabs write it),
// copied to `copy` beside this tab's file: merged into it by the save rule, `copy` then gone.
// 1 when the merged file was written (or a damaged copy kept aside).
EMSCRIPTEN_KEEPALIVE int siji_merge_stored(const char* copy) {
  return LeaderboardFile::MergeCopy(LeaderboardFile::DefaultPath(), copy ? copy : "") ==
                 LeaderboardFile::Stored::Yes
             ? 1
             : 0;
}

}  // extern "C"

int main() {
  Session& s = Game();
  platform::Resources::SetRoot(kAssetsFolder);
  platform::Files::SetDataFolderOverride(kDataFolder);
  // The page keeps the data folder in memory: every write is stored before the next one.
  platform::Files::SetAfterWrite([](const std::filesystem::path&) { webfront::page::FlushStorage(); });
  s.world.SetAudioBackend(std::make_unique<webfront::WebAudio>());
  scene::RegisterScenes(s.world);
  s.runner = std::make_unique<headless::HeadlessRunner>(s.world, 1.0f / 60.0f);
  // The same seed gives the same game as the desktop's --seed (tests and screenshots use it);
  // without one every load deals a new game, and the log says which.
  const double asked = webfront::page::Parameter("seed", -1);
  const uint64_t seed =
      app::ChooseSeed(asked >= 0 ? std::optional<uint64_t>(static_cast<uint64_t>(asked)) : std::nullopt);
  platform::Random::Shared().Seed(seed);
  app::AddGameAutomation(*s.runner, seed);
  app::LogSeed(seed);
  // The language kept in the settings, else the browser's (emscripten gives LANG from it).
  Texts::Set(LanguageSwitch::AtStart(LanguageSwitch::SettingsPath()));
  s.runner->AddCommand("where", Where);
  s.runner->AddCommand("timing", Timing);
  s.keys = app::GameKeys();
  s.front = std::make_unique<webfront::WebFrontEnd>(
      s.world,
      [](const std::string& key) {
        for (const auto& binding : Game().keys)
          if (binding.key == key) return sdlfront::Perform(Game().world, binding);
        return false;
      },
      [] {
        // A page cannot close itself: quitting starts the game afresh, as launching it again would.
        webfront::page::Restart();
      });
  s.front->SetStepping(webfront::page::Parameter("stepping", 1) != 0);
  s.world.LoadSceneNow(scene::kMainScene);
  EM_ASM({ Module.sijiReady(); });  // the page sizes the surface and starts listening
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
