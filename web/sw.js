// The page's service worker: the page's files are kept in the browser's cache when it is
// installed, and each later load takes them from the network when there is one (so an update on
// the server shows at once) and from the cache when there is none, so the page starts offline.
'use strict';
var Store = 'kiv-page';
// Everything the page loads; kiv.wasm only where the program is built as a separate file.
var Files = ['./', 'index.html', 'page.js', 'kiv.js', 'manifest.webmanifest', 'icon.svg'];
var Optional = ['kiv.wasm'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(Store).then(function (cache) {
    return cache.addAll(Files).then(function () {
      return Promise.all(Optional.map(function (file) {
        return cache.add(file).catch(function () { /* not part of this build */ });
      }));
    });
  }).then(function () { return self.skipWaiting(); }));
});

// The page that installed the worker is served by it from now on, without a reload.
self.addEventListener('activate', function (event) { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      event.waitUntil(caches.open(Store).then(function (cache) { return cache.put(request, copy); }));
    }
    return response;
  }).catch(function () {
    return caches.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || Response.error();
    });
  }));
});
