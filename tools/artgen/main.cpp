// Regenerates the game's pictures and sounds: siji_artgen <assets folder>.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "card_art.h"
#include "icon_art.h"
#include "palette.h"
#include "sound_art.h"
#include "text.h"
#include "ui_art.h"
#include "wav.h"

namespace fs = std::filesystem;

namespace {

// Holds the three libraries open for its lifetime. main declares it before the TextPainter, so the
// painter is destroyed first and closes its fonts while SDL_ttf is still running; swapping the two
// would break that.
struct Libraries {
  bool ok = false;
  Libraries() {
    // Surfaces alone need no subsystem, so no window or video driver is involved.
    ok = SDL_Init(0) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // SDL_ttf and SDL_image report through SDL's own error string, so this one call covers
    // whichever of the three failed.
    if (!ok) std::cerr << "init: " << SDL_GetError() << '\n';
  }
  // Runs after a failed start too, because the constructor records the failure in `ok` instead of
  // throwing. Shuts down in the reverse order of starting.
  ~Libraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
  // A copy would shut the libraries down a second time.
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
};

// Saves files under one root folder and tallies the results. A save that returns false is counted
// and the run goes on; main turns the tally into the exit code at the end.
class Writer {
 public:
  explicit Writer(fs::path root) : root_(std::move(root)) {}

  void Png(const std::string& name, const artgen::Canvas& canvas,
           artgen::Canvas::PngKind kind = artgen::Canvas::PngKind::kRgba) {
    const fs::path file = Prepare(name);
    Count(canvas.SavePng(file, kind));
  }
  void Wav(const std::string& name, const std::vector<float>& samples) {
    const fs::path file = Prepare(name);
    Count(artgen::WriteWav(file, samples));
  }
  int failures() const { return failures_; }
  int written() const { return written_; }

 private:
  // Names may contain folders, such as "ui/panel.png", so the parent is created first. Folders
  // that already exist are left as they are, which lets a second run write into the same place.
  fs::path Prepare(const std::string& name) {
    fs::path file = root_ / name;
    fs::create_directories(file.parent_path());
    return file;
  }
  void Count(bool ok) { ok ? ++written_ : ++failures_; }

  fs::path root_;
  int written_ = 0;
  int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: siji_artgen <assets folder>\n";
    return 2;
  }
  Libraries libraries;
  if (!libraries.ok) return 1;

  // Checked before the first file is written, so a missing font leaves the assets folder
  // untouched.
  const auto font = artgen::FindChineseFont(artgen::CardCharacters());
  if (!font) {
    std::cerr << "no installed font covers the cards' Chinese characters (try fonts-wqy-microhei)\n";
    return 1;
  }
  std::cout << "font: " << font->path << " #" << font->index << '\n';
  artgen::TextPainter text(*font);

  Writer out{fs::path(argv[1])};
  // Four suits of thirteen values give 52 faces, "0/2.png" to "3/14.png".
  for (int suit = 0; suit < artgen::kSeasonCount; ++suit) {
    for (int value = artgen::kLowestValue; value <= artgen::kHighestValue; ++value) {
      out.Png(std::to_string(suit) + "/" + std::to_string(value) + ".png",
              artgen::CardFace(text, suit, value));
    }
  }
  const artgen::Canvas cardBack = artgen::CardBack(text);
  out.Png("ui/card_back.png", cardBack);
  out.Png("ui/panel.png", artgen::Panel());
  out.Png("ui/button.png", artgen::WarmButton());
  out.Png("ui/button_alt.png", artgen::CoolButton());
  const artgen::Canvas table = artgen::Table();
  out.Png("ui/table.png", table, artgen::Canvas::PngKind::kIndexed);
  out.Png("ui/white.png", artgen::White());
  // The desktop's usual icon sizes, laid out as the hicolor theme keeps them (the window uses one),
  // and the browser build's home-screen sizes: one icon for the game everywhere.
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    out.Png("icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/siji.png",
            artgen::Icon(size));
  for (const int size : {192, 512}) out.Png("web/icon-" + std::to_string(size) + ".png", artgen::Icon(size));

  out.Wav("audio/click_button.wav", artgen::ButtonClick());
  out.Wav("audio/click_card.wav", artgen::CardClick());
  out.Wav("audio/game_over.wav", artgen::GameOverPhrase());
  out.Wav("audio/chip.wav", artgen::ChipStep());
  out.Wav("audio/money_in.wav", artgen::MoneyGained());
  out.Wav("audio/money_out.wav", artgen::MoneySpent());
  out.Wav("audio/level_won.wav", artgen::LevelWon());
  out.Wav("audio/upgrade.wav", artgen::Upgrade());
  out.Wav("audio/bgm.wav", artgen::BackgroundMusic());

  std::cout << out.written() << " files written to " << argv[1] << '\n';
  // One failed save is enough for exit code 1, even though the other files were written; 2 is kept
  // for wrong usage.
  return out.failures() == 0 ? 0 : 1;
}
