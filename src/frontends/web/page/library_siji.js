// The C++ front end's calls into the page (see PageCalls.h); the page's own code is in pre.js.
mergeInto(LibraryManager.library, {
  siji_js_begin: function (left, top, width, height) { Module.sijiPage.begin(left, top, width, height); },
  siji_js_end: function () { Module.sijiPage.end(); },
  siji_js_define_sprite: function (id, path) { Module.sijiPage.defineSprite(id, UTF8ToString(path)); },
  siji_js_picture: function (x, y, w, h, angle, r, g, b, a, id, fill) {
    Module.sijiPage.picture(x, y, w, h, angle, r, g, b, a, id, fill);
  },
  siji_js_text: function (x, y, w, h, angle, r, g, b, a, text, px, wrap, align, valign) {
    Module.sijiPage.text(x, y, w, h, angle, r, g, b, a, UTF8ToString(text), px, wrap, align, valign);
  },
  siji_js_take_loaded: function () { return Module.sijiPage.takeLoaded() ? 1 : 0; },
  siji_js_play: function (voice, path, loop) { Module.sijiPage.play(voice, UTF8ToString(path), loop !== 0); },
  siji_js_stop: function (voice) { Module.sijiPage.stop(voice); },
  siji_js_gain: function (gain) { Module.sijiPage.gain(gain); },
  siji_js_flush: function () { Module.sijiPage.flush(); },
  siji_js_restart: function () { Module.sijiPage.restart(); },
  siji_js_parameter: function (name, otherwise) {
    var v = new URLSearchParams(location.search).get(UTF8ToString(name));
    return v === null || v === '' || isNaN(Number(v)) ? otherwise : Number(v);
  },
});
