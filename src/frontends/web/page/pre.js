// The page's side of the browser front end: drawing on the canvas, Web Audio, persistent storage
// and the listeners that feed the module. Runs inside the module's scope (FS, IDBFS, Module).
Module.sijiPage = (function () {
  var canvas = Module.canvas;
  var ctx = canvas.getContext('2d', { alpha: false });
  var FONTS = '"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC", "PingFang SC", ' +
    '"Hiragino Sans GB", "Microsoft YaHei", "Droid Sans Fallback", sans-serif';
  // A backing store past this many pixels costs more memory than a phone's screen shows.
  var MAX_PIXELS = 3200000;
  var page = {
    drawnFrames: 0, frames: 0, pending: 0, firstFrameAt: 0, loaded: false, density: 1,
    sprites: {}, tinted: new Map(), layouts: new Map(),
  };

  function rgba(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  page.begin = function (left, top, width, height) {
    ctx.restore();  // the last picture's clip
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, width, height);
    ctx.clip();
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
  };
  page.end = function () {
    page.drawnFrames++;
    if (!page.firstFrameAt) {
      page.firstFrameAt = performance.now();
      if (Module.sijiFirstFrame) Module.sijiFirstFrame();
    }
  };
  page.takeLoaded = function () { var was = page.loaded; page.loaded = false; return was; };

  page.defineSprite = function (id, path) {
    var sprite = { bitmap: null };
    page.sprites[id] = sprite;
    page.pending++;
    try {
      var blob = new Blob([FS.readFile(path)], { type: 'image/png' });
      createImageBitmap(blob).then(function (b) { sprite.bitmap = b; page.loaded = true; page.pending--; },
        function () { page.pending--; console.warn('picture cannot be decoded: ' + path); });
    } catch (e) {
      page.pending--;
      console.warn('picture cannot be read: ' + path);
    }
  };

  // A picture multiplied by a colour, made once per picture and colour: canvases cannot tint.
  function tint(id, bitmap, r, g, b) {
    if (r >= 0.999 && g >= 0.999 && b >= 0.999) return bitmap;
    var key = id + ':' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
    var made = page.tinted.get(key);
    if (made) return made;
    if (page.tinted.size > 256) page.tinted.clear();
    made = document.createElement('canvas');
    made.width = bitmap.width;
    made.height = bitmap.height;
    var c = made.getContext('2d');
    c.drawImage(bitmap, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = rgba(r, g, b, 1);
    c.fillRect(0, 0, made.width, made.height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(bitmap, 0, 0);
    page.tinted.set(key, made);
    return made;
  }

  // Turns the context about the box's centre; the caller draws relative to the box's top-left.
  function place(x, y, w, h, angle) {
    if (angle) {
      ctx.setTransform(1, 0, 0, 1, x, y);
      ctx.rotate(angle * Math.PI / 180);
      ctx.translate(-w / 2, -h / 2);
    } else {
      ctx.setTransform(1, 0, 0, 1, x - w / 2, y - h / 2);
    }
  }

  page.picture = function (x, y, w, h, angle, r, g, b, a, id, fill) {
    if (a <= 0) return;
    ctx.globalAlpha = Math.min(a, 1);
    place(x, y, w, h, angle);
    if (!id) {
      ctx.fillStyle = rgba(r, g, b, 1);
      ctx.fillRect(0, 0, w * fill, h);
      return;
    }
    var sprite = page.sprites[id];
    if (!sprite || !sprite.bitmap) return;
    var src = tint(id, sprite.bitmap, r, g, b);
    var sw = Math.max(1, Math.round(sprite.bitmap.width * fill));
    ctx.drawImage(src, 0, 0, sw, sprite.bitmap.height, 0, 0, w * fill, h);
  };

  function isWide(ch) { return ch.charCodeAt(0) >= 0x2e80; }

  // Lines of a text at `px` pixels no wider than `wrap` (0: only its own line breaks), breaking
  // between words of Latin text and between any two characters of Chinese.
  function layout(text, px, wrap) {
    var key = px + '|' + wrap + '|' + text;
    var found = page.layouts.get(key);
    if (found) return found;
    if (page.layouts.size > 1024) page.layouts.clear();
    ctx.font = px + 'px ' + FONTS;
    var lines = [];
    text.split('\n').forEach(function (para) {
      if (!wrap) { lines.push(para); return; }
      var line = '';
      for (var ch of para) {
        if (line && ctx.measureText(line + ch).width > wrap) {
          var space = line.lastIndexOf(' ');
          if (!isWide(ch) && ch !== ' ' && space > 0) {
            lines.push(line.slice(0, space));
            line = line.slice(space + 1);
          } else {
            lines.push(line);
            line = '';
          }
          if (ch === ' ') continue;
        }
        line += ch;
      }
      lines.push(line);
    });
    var widths = lines.map(function (l) { return ctx.measureText(l).width; });
    found = { lines: lines, widths: widths, width: Math.max.apply(null, widths),
      lineHeight: Math.ceil(px * 1.2) };
    page.layouts.set(key, found);
    return found;
  }

  page.text = function (x, y, w, h, angle, r, g, b, a, text, px, wrap, align, valign) {
    if (a <= 0 || px <= 0) return;
    var l = layout(text, px, wrap);
    var iw = l.width, ih = l.lines.length * l.lineHeight;
    var ox = align === 0 ? 0 : align === 1 ? (w - iw) / 2 : w - iw;
    var oy = valign === 0 ? 0 : valign === 1 ? (h - ih) / 2 : h - ih;
    place(x, y, w, h, angle);
    if (!angle) {  // unturned texts land on whole pixels, as on the desktop
      ox = Math.round(x - w / 2 + ox) - (x - w / 2);
      oy = Math.round(y - h / 2 + oy) - (y - h / 2);
    }
    ctx.globalAlpha = Math.min(a, 1);
    ctx.font = px + 'px ' + FONTS;
    ctx.textBaseline = 'middle';
    ctx.fillStyle = rgba(r, g, b, 1);
    for (var i = 0; i < l.lines.length; i++) {
      var lx = align === 0 ? 0 : align === 1 ? (iw - l.widths[i]) / 2 : iw - l.widths[i];
      ctx.fillText(l.lines[i], ox + lx, oy + (i + 0.5) * l.lineHeight);
    }
  };

  // Sound. Browsers refuse sound before a gesture: the context starts on the first tap or key,
  // and the music asked for before it starts then.
  var audio = { ctx: null, master: null, gain: 1, voices: {}, buffers: {} };
  function buffer(path) {
    if (!audio.buffers[path]) {
      var bytes = FS.readFile(path);
      audio.buffers[path] = audio.ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
    }
    return audio.buffers[path];
  }
  function start(voice, v) {
    var token = v.token;
    buffer(v.path).then(function (buf) {
      if (audio.voices[voice] !== v || v.token !== token) return;
      var src = audio.ctx.createBufferSource();
      src.buffer = buf;
      src.loop = v.loop;
      src.connect(audio.master);
      src.onended = function () { if (v.source === src) v.source = null; };
      src.start();
      v.source = src;
    }, function () { console.warn('sound cannot be decoded: ' + v.path); });
  }
  page.unlockAudio = function () {
    if (audio.ctx) return;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    audio.ctx = new Ctx();
    audio.master = audio.ctx.createGain();
    audio.master.gain.value = audio.gain;
    audio.master.connect(audio.ctx.destination);
    audio.ctx.resume();
    for (var voice in audio.voices) {
      var v = audio.voices[voice];
      if (v.loop) start(voice, v);
    }
  };
  page.play = function (voice, path, loop) {
    page.stop(voice);
    var v = { path: path, loop: loop, token: Math.random(), source: null };
    audio.voices[voice] = v;
    // A short sound asked for while the page is silent is dropped, not played late.
    if (audio.ctx && audio.ctx.state === 'running') start(voice, v);
  };
  page.stop = function (voice) {
    var v = audio.voices[voice];
    if (!v) return;
    v.token = 0;
    if (v.source) { try { v.source.stop(); } catch (e) {} }
    delete audio.voices[voice];
  };
  page.gain = function (gain) {
    audio.gain = gain;
    if (audio.master) audio.master.gain.value = gain;
  };
  page.setHidden = function (hidden) {
    if (!audio.ctx) return;
    if (hidden) audio.ctx.suspend(); else audio.ctx.resume();
  };
  page.audioState = function () { return audio.ctx ? audio.ctx.state : 'locked'; };

  // Persistent storage: the data folder lives in IndexedDB, which every tab of this site shares
  // while each holds its own copy of the folder in memory. A store, one at a time, takes the
  // 'siji-storage' lock (every tab's stores wait for each other), merges the leaderboard as the
  // storage holds it now into this tab's file (the game's own rule, in the module), then stores
  // the folder in one transaction, whole or not at all, and tells the other tabs, which merge it
  // into their copies. A refusal (private mode, quota) is said once; the game plays on.
  var LEADERBOARD = '/siji/leaderboard.json', INCOMING = '/siji/leaderboard.json.incoming';
  var store = { busy: false, again: false, refused: false, stored: 0, merging: false, live: false };
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('siji-storage') : null;
  page.storageRefused = function (err) {
    if (store.refused) return;
    store.refused = true;
    console.warn('排行榜无法保存到浏览器存储，本次的成绩在关闭页面后不会保留: ' + err);
  };
  // Runs `work(done)` holding the lock. Where the page has no Web Locks (an address that is not
  // a secure context) or the lock is refused (a sandboxed frame), it runs unlocked rather than not
  // at all: the game must still load and store, though tabs may then interleave.
  function locked(work) {
    if (!navigator.locks) { work(function () {}); return; }
    var ran = false;
    navigator.locks.request('siji-storage', function () {
      ran = true;
      return new Promise(function (resolve) { work(resolve); });
    }).catch(function (e) {
      if (ran) return;
      console.warn('存储锁无法取得，本次存取不加锁: ' + e);
      work(function () {});
    });
  }
  // Reads the storage as it is now: the files other tabs stored that this tab has not got are
  // copied in (storing the folder would otherwise remove them: a kept damaged file, settings),
  // then the leaderboard is merged into this tab's file by the module (the game's own rule). The
  // file writes this makes are stored by the caller, not from inside.
  function mergeStored(then) {
    IDBFS.getDB('/siji', function (err, db) {
      if (err || !store.live) { then(); return; }
      var leaderboard = null, missing = [];
      try {
        var files = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
        files.getAllKeys().onsuccess = function (e) {
          e.target.result.forEach(function (key) {
            if (key === LEADERBOARD || key.indexOf('/siji/') !== 0 || FS.analyzePath(key).exists) return;
            files.get(key).onsuccess = function (got) {
              var entry = got.target.result;
              if (entry && entry.contents && FS.isFile(entry.mode)) missing.push([key, entry]);
            };
          });
        };
        files.get(LEADERBOARD).onsuccess = function (e) {
          if (e.target.result && e.target.result.contents) leaderboard = e.target.result.contents;
        };
        files.transaction.oncomplete = function () { adopt(leaderboard, missing); then(); };
        files.transaction.onerror = function (e) { e.preventDefault(); then(); };
      } catch (e) {
        then();
      }
    });
  }
  function adopt(leaderboard, missing) {
    store.merging = true;
    try {
      missing.forEach(function (m) {
        IDBFS.storeLocalEntry(m[0], m[1], function (err) { if (err) console.warn('无法取回 ' + m[0] + ': ' + err); });
      });
      if (leaderboard) {
        FS.writeFile(INCOMING, leaderboard);
        Module.ccall('siji_merge_stored', 'number', ['string'], [INCOMING]);
      }
    } catch (e) {
      console.warn('排行榜无法与其他页面合并: ' + e);
    }
    store.merging = false;
  }
  page.flush = function () {
    if (store.refused || store.merging) return;
    if (store.busy) { store.again = true; return; }
    store.busy = true;
    locked(function (done) {
      mergeStored(function () {
        FS.syncfs(false, function (err) {
          done();
          store.busy = false;
          if (err) page.storageRefused(err);
          else {
            store.stored++;
            if (channel) channel.postMessage('stored');
          }
          if (store.again) { store.again = false; page.flush(); }
        });
      });
    });
  };
  // Another tab stored: this tab's copy takes its scores, so what it shows next is the newest.
  page.refresh = function () {
    // A store under way merges whatever the other tab stored before it: it waits for the lock.
    if (store.refused || !store.live || store.busy) return;
    store.busy = true;
    locked(function (done) {
      mergeStored(function () {
        done();
        store.busy = false;
        if (store.again) { store.again = false; page.flush(); }
      });
    });
  };
  if (channel) channel.onmessage = function () { page.refresh(); };
  page.locked = locked;
  page.storageLive = function () { store.live = true; };
  page.restart = function () {
    if (store.busy || store.again) { setTimeout(page.restart, 20); return; }
    location.reload();
  };
  page.storedWrites = function () { return store.busy || store.again ? -1 : store.stored; };

  return page;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/siji');
  try {
    FS.mount(IDBFS, {}, '/siji');
  } catch (e) {
    Module.sijiPage.storageRefused(e);
    return;
  }
  addRunDependency('siji-storage');
  // Under the lock, so a store another tab is making lands wholly before this tab reads.
  Module.sijiPage.locked(function (done) {
    FS.syncfs(true, function (err) {
      done();
      if (err) Module.sijiPage.storageRefused(err);
      removeRunDependency('siji-storage');
    });
  });
});

// Called by main once the scene is loaded: the page sizes the surface and starts listening.
Module.sijiReady = function () {
  var page = Module.sijiPage, canvas = Module.canvas, holder = canvas.parentElement;
  page.storageLive();
  function layout() {
    var box = holder.getBoundingClientRect();
    var style = getComputedStyle(holder);
    var w = Math.max(1, box.width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight));
    var h = Math.max(1, box.height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom));
    var dpr = window.devicePixelRatio || 1;
    dpr = Math.min(dpr, Math.sqrt(3200000 / (w * h)));
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    var cw = Math.round(w * dpr), ch = Math.round(h * dpr);
    if (canvas.width !== cw || canvas.height !== ch) { canvas.width = cw; canvas.height = ch; }
    page.density = cw / w;
    Module._siji_resize(cw, ch, cw / w);
  }
  layout();
  (function count() { page.frames++; requestAnimationFrame(count); })();
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

  function send(kind, clientX, clientY) {
    var r = canvas.getBoundingClientRect();
    Module._siji_pointer(kind, (clientX - r.left) * canvas.width / r.width, (clientY - r.top) * canvas.height / r.height);
  }
  // The first finger is the pointer, as on the desktop; the others are ignored.
  var finger = null;
  function touch(kind) {
    return function (e) {
      e.preventDefault();
      page.unlockAudio();
      for (var i = 0; i < e.changedTouches.length; i++) {
        var t = e.changedTouches[i];
        if (kind === 0 && finger === null) finger = t.identifier;
        if (t.identifier !== finger) continue;
        send(kind, t.clientX, t.clientY);
        if (kind >= 2) finger = null;
      }
    };
  }
  var opts = { passive: false };
  canvas.addEventListener('touchstart', touch(0), opts);
  canvas.addEventListener('touchmove', touch(1), opts);
  canvas.addEventListener('touchend', touch(2), opts);
  canvas.addEventListener('touchcancel', touch(3), opts);
  canvas.addEventListener('mousedown', function (e) { page.unlockAudio(); send(0, e.clientX, e.clientY); });
  canvas.addEventListener('mousemove', function (e) { send(1, e.clientX, e.clientY); });
  canvas.addEventListener('mouseup', function (e) { send(2, e.clientX, e.clientY); });
  canvas.addEventListener('mouseleave', function () { Module._siji_pointer(3, -1, -1); });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // The desktop's key names.
  var NAMES = { 'Enter': 'Return', ' ': 'Space', 'Escape': 'Escape', '-': '-', '=': '=' };
  window.addEventListener('keydown', function (e) {
    if (e.ctrlKey || e.metaKey || e.altKey || e.repeat) return;
    page.unlockAudio();
    var name = NAMES[e.key] || (e.key.length === 1 ? e.key.toUpperCase() : null);
    if (name && Module.ccall('siji_key', 'number', ['string'], [name])) e.preventDefault();
  });

  document.addEventListener('visibilitychange', function () {
    Module._siji_visible(document.hidden ? 0 : 1);
    page.setHidden(document.hidden);
  });

  // Automation: the headless protocol, line for line, and a few things the tests read.
  window.siji = {
    command: function (line) { return Module.ccall('siji_command', 'string', ['string'], [line]); },
    send: function (request) { return JSON.parse(window.siji.command(JSON.stringify(request))); },
    drawnFrames: function () { return page.drawnFrames; },
    frames: function () { return page.frames; },
    pendingPictures: function () { return page.pending; },
    firstFrameAt: function () { return page.firstFrameAt; },
    audioState: page.audioState,
    storedWrites: page.storedWrites,
    density: function () { return page.density; },
  };
  if (Module.sijiStarted) Module.sijiStarted();
};
