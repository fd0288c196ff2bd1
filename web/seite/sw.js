// Keeps everything the page loads, so that it works without a network once
// opened. The cache's name carries the version and a checksum of the files
// (stamped by the build): a new build replaces the old cache.
'use strict';
const STAND = 'dreiecke-@STAND@';
const DATEIEN = [
    './', 'index.html', 'stil.css', 'seite.js', 'dreiecke.js', 'dreiecke.wasm', 'manifest.webmanifest',
    'dreiecke.svg', 'schrift/LiberationSans-Regular.ttf', 'schrift/LiberationSans-Bold.ttf',
];

self.addEventListener('install', (E) => {
    E.waitUntil(caches.open(STAND).then((C) => C.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (E) => {
    E.waitUntil(caches.keys()
        .then((Namen) => Promise.all(Namen.filter((N) => N !== STAND).map((N) => caches.delete(N))))
        .then(() => self.clients.claim()));
});

// Cache first; what is not kept comes from the network.
self.addEventListener('fetch', (E) => {
    if (E.request.method !== 'GET') return;
    E.respondWith(caches.open(STAND)
        .then((C) => C.match(E.request, { ignoreSearch: true }))
        .then((Gefunden) => Gefunden || fetch(E.request)));
});
