// Keeps the whole build, so that after one visit the game starts without a network. The version
// is the build's own fingerprint (written by scripts/web.sh): a new build replaces the old cache.
var VERSION = 'siji-@SIJI_BUILD@';
var FILES = ['./', 'index.html', 'siji.js', 'siji.wasm', 'siji.data', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(VERSION).then(function (c) { return c.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== VERSION; }).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept copy first (it is this build's), the network for anything else.
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(VERSION).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (hit) { return hit || fetch(e.request); });
  }));
});
