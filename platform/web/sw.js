// The page's service worker: it keeps one whole version of the site in a cache of its own and answers
// the page from it, so the game starts with no network after its first visit. The build writes the
// version (a hash of every file kept) and the list. A new version is fetched whole into a new cache
// beside the old one while the old one plays; it takes over only when a page starts and asks it to
// (page.js), and then the old cache goes: a page never mixes files of two versions.
'use strict';

const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = `gridlight-${VERSION}`;

self.addEventListener('install', (event) => {
    // The page has just loaded these files: the HTTP cache revalidates them rather than sending them again.
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('gridlight-') && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
    if (event.data === 'take-over') {
        self.skipWaiting();
    }
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    // The page's address carries the command line in its query: every address of the page is index.html.
    const key = request.mode === 'navigate' ? 'index.html' : request;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(key, {ignoreSearch: true}))
        .then((kept) => kept || fetch(request)));
});
