// The service worker: the whole site of one build in one cache, so a later visit starts without
// the network. A new build installs beside the old one while the game plays and takes over only
// when no page of the old one is open (the next launch): a voyage never changes version under it.
const BUILD = @BUILD@;
const PRECACHE = @PRECACHE@;
const CACHE = 'voyage-' + BUILD;

self.addEventListener('install', (event) => {
  // The page asks the server again ('no-cache'); the files named by their content come from the
  // HTTP cache when the page has just downloaded them (a first visit downloads once).
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(PRECACHE.map((url) => new Request(url, { cache: url === './' ? 'no-cache' : 'default' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('voyage-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page's network probe must reach the network (or fail): it is never answered from here.
  if (url.searchParams.has('network-check')) return;
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(page ? './' : request, { ignoreSearch: page }).then((hit) => hit || fetch(request))));
});
