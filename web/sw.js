// Velmora's service worker: keeps a copy of the whole site, so after one visit the game starts
// with no network. The cache and the game's files are named after the build (written in by the
// build), so two versions never mix. A new build's worker installs beside the running one and
// waits: the page offers "A new version is ready - Reload" at a menu screen and, when the
// player takes it, tells the worker to take over ('velmora-activate').
const CACHE = 'velmora-@VERSION@';
const FILES = ['./', 'index.html', 'velmora.@VERSION@.js', 'velmora.@VERSION@.wasm',
               'velmora.@VERSION@.data', 'manifest.webmanifest', 'icon-192.png', 'icon-256.png',
               'icon-512.png'];

self.addEventListener('install', (event) => {
  // The first worker takes over at once; a later one waits for the player's Reload.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                    .then(() => (self.registration.active ? undefined : self.skipWaiting())));
});

self.addEventListener('message', (event) => {
  if (event.data === 'velmora-activate') self.skipWaiting();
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

// The daily reminder, registered by the page from the game's Settings (pre.js): the browser
// wakes the worker about once a day and it shows the texts the page left in 'app-reminder'.
self.addEventListener('periodicsync', (event) => {
  event.waitUntil(caches.open('app-reminder').then((cache) => cache.match('reminder.json'))
    .then((hit) => (hit ? hit.json() : null))
    .then((reminder) => {
      if (!reminder || reminder.tag !== event.tag) return undefined;
      return self.registration.showNotification(reminder.title,
          {body: reminder.body, icon: 'icon-192.png', tag: reminder.tag});
    }));
});

// A tap on the reminder brings the game forward, or opens it.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({type: 'window'}).then((windows) =>
      (windows.length ? windows[0].focus() : self.clients.openWindow('./'))));
});
