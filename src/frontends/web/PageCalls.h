#pragma once

#include <string>

// The page's side of the front end (page/library_siji.js): the canvas, Web Audio and storage,
// reached through emscripten's JavaScript library mechanism. Coordinates are backing-store pixels.
namespace webfront::page {

// A draw command's rectangle: centre, size, clockwise degrees, and its colour (0..1 channels).
struct Box {
  float x, y, w, h, angle;
  float r, g, b, a;
};

// Clears the surface for a new picture (the bars beside the canvas are black) and keeps what
// follows inside the canvas's rectangle, as the window does: a panel resting beside the canvas
// until it slides in stays unseen.
void Begin(float left, float top, float width, float height);
// The picture is complete: the page counts drawn frames and notes the first one's time.
void End();
// Tells the page which file (in the module's file system) sprite `id` shows; it decodes it
// once, in the background, and draws nothing for it until then.
void DefineSprite(int id, const std::string& path);
// Sprite `id` (0: a plain rectangle) tinted by the box's colour, its left `fill` part shown.
void Picture(const Box& box, int id, float fill);
// A text in the box, at `px` pixels, wrapped at `wrap` pixels (0: no wrap), aligned 0 left,
// 1 centre, 2 right and 0 top, 1 middle, 2 bottom.
void Text(const Box& box, const std::string& text, int px, int wrap, int align, int valign);
// Whether a sprite finished decoding since the last call: the picture must then be painted again.
bool TakeLoaded();

// Sound: voices play clips (files in the module's file system) through one master gain.
void PlayVoice(int voice, const std::string& path, bool loop);
void StopVoice(int voice);
void SetGain(float gain);

// Loads the page again once every stored write has landed: the browser's way to quit and relaunch.
void Restart();

// A number from the page's address (?seed=18&stepping=0), or `otherwise` when it has none.
double Parameter(const char* name, double otherwise);

// Stores the data folder's files in the browser's persistent storage (asynchronously; a refusal
// is logged once by the page).
void FlushStorage();

}  // namespace webfront::page
