// Velmora's service worker: keeps a copy of the whole site, so after one visit the game starts
// with no network. The cache is named after the build (written in by the build), so a new build
// replaces the old copy once it is installed.
const CACHE = 'velmora-@VERSION@';
const FILES = ['./', 'index.html', 'velmora.js', 'velmora.wasm', 'velmora.data',
               'manifest.webmanifest', 'icon-256.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((n) => n.startsWith('velmora-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy first (the page's query, such as the bot's, does not change the file), the
// network for anything else.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(request))));
});
