/*
 * Forwards the webfront::page functions to C functions that the page's JavaScript supplies. The
 * wrappers hold no state: they turn C++ strings, bools and boxes into the plain numbers and
 * pointers those functions take, and turn integer answers back into bools.
 */
#include "frontends/web/PageCalls.h"

extern "C" {
// C linkage keeps these names unmangled, so the JavaScript library can supply them by name.
void siji_js_begin(float left, float top, float width, float height);
void siji_js_end();
void siji_js_define_sprite(int id, const char* path);
void siji_js_picture(float x, float y, float w, float h, float angle, float r, float g, float b, float a,
                     int id, float fill);
void siji_js_text(float x, float y, float w, float h, float angle, float r, float g, float b, float a,
                  const char* text, int px, int wrap, int align, int valign);
int siji_js_take_loaded();
void siji_js_play(int voice, const char* path, int loop);
void siji_js_stop(int voice);
void siji_js_gain(float gain);
void siji_js_flush();
void siji_js_restart();
double siji_js_parameter(const char* name, double otherwise);
}

namespace webfront::page {

void Begin(float left, float top, float width, float height) {
  siji_js_begin(left, top, width, height);
}

void End() {
  siji_js_end();
}

void DefineSprite(int id, const std::string& path) {
  // The pointer belongs to the caller's string, so the page may read it only during this call
  // unless it copies the text.
  siji_js_define_sprite(id, path.c_str());
}

void Picture(const Box& b, int id, float fill) {
  // The box goes over field by field, so the JavaScript needs no knowledge of the struct's memory
  // layout.
  siji_js_picture(b.x, b.y, b.w, b.h, b.angle, b.r, b.g, b.b, b.a, id, fill);
}

void Text(const Box& b, const std::string& text, int px, int wrap, int align, int valign) {
  siji_js_text(b.x, b.y, b.w, b.h, b.angle, b.r, b.g, b.b, b.a, text.c_str(), px, wrap, align, valign);
}

bool TakeLoaded() {
  return siji_js_take_loaded() != 0;
}

void PlayVoice(int voice, const std::string& path, bool loop) {
  siji_js_play(voice, path.c_str(), loop ? 1 : 0);
}

void StopVoice(int voice) {
  siji_js_stop(voice);
}

void SetGain(float gain) {
  siji_js_gain(gain);
}

void Restart() {
  siji_js_restart();
}

double Parameter(const char* name, double otherwise) {
  return siji_js_parameter(name, otherwise);
}

void FlushStorage() {
  siji_js_flush();
}

}  // namespace webfront::page
