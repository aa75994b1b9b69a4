// Keeps the whole build in a cache named for its content, so the game starts offline after the
// first visit. A new build installs beside the old one and takes over once no page runs the
// old one: a running page never mixes files of two builds.
const CACHE = 'pellora-@PELLORA_BUILD_VERSION@';
const FILES = [
  './', 'index.html', 'manifest.webmanifest', 'pellora.js', 'pellora.wasm', 'pellora.data',
  'icons/App_192.png', 'icons/App_512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('pellora-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
