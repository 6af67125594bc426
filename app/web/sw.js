// The offline copy of the app: one cache per build. A build's shell (the page, the program, its
// first download, the icons, the interface's pictures) is cached whole before that build may run; the pictures it fetches
// on demand (assets/) are cached as the page asks for them, and the rest is filled in behind it.
// A new build installs in the background while the old one keeps running; it takes over only
// once no page of the old one is open (the next launch), so a page never mixes two builds' files.
// Every file is checked against the digest the build wrote here: a file of another build (the
// server updated mid-download) or a damaged one fails the install, which is tried again later, or
// is not cached. Only this origin's files are cached or answered; everything else goes to the
// network untouched.
"use strict";
const BUILD = /*TAROT_BUILD*/{"version": "", "files": {}}/*END*/;
const CACHE = "tarot-" + BUILD.version;
const PAGE = "index.html";
// The interface's own pictures (the top bar, its back arrow, the panels' frames) are in the
// shell: a first visit cut short once the worker is ready still has every screen whole offline.
const INTERFACE = "assets/ui/";
const later = (n) => n.startsWith("assets/") && !n.startsWith(INTERFACE);
const LATER = Object.keys(BUILD.files).filter(later);
const SHELL = Object.keys(BUILD.files).filter((n) => !later(n));

function sameOrigin(url) { return new URL(url, self.location.href).origin === self.location.origin; }

async function hex(buffer) {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(d, (b) => b.toString(16).padStart(2, "0")).join("");
}

// The page's security policy travels with it (the site server's header): a launch from the cache
// is held to the same rules, framing refused included, which the page's own meta cannot say.
function stored(body, type, policy) {
  const headers = { "Content-Type": type, "Content-Length": String(body.byteLength) };
  if (policy) headers["Content-Security-Policy"] = policy;
  return new Response(body, { headers });
}

async function fetchChecked(name, digest) {
  // Revalidated, never taken unchecked: the digest below decides.
  const r = await fetch(new Request(name, { cache: "no-cache" }));
  if (!r.ok) throw new Error(name + ": HTTP " + r.status);
  const body = await r.arrayBuffer();
  if ((await hex(body)) !== digest) throw new Error(name + ": not this build's file");
  return stored(body, r.headers.get("Content-Type") || "application/octet-stream", r.headers.get("Content-Security-Policy"));
}

// A picture the previous build had with the same digest is taken from its cache: an update
// downloads only the pictures that changed.
async function fromOlderCache(name, digest) {
  for (const key of await caches.keys()) {
    if (!key.startsWith("tarot-") || key === CACHE) continue;
    const hit = await (await caches.open(key)).match(name);
    if (!hit) continue;
    const body = await hit.arrayBuffer();
    if ((await hex(body)) === digest) return stored(body, hit.headers.get("Content-Type") || "image/png");
  }
  return null;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(SHELL.map((n) => fetchChecked(n, BUILD.files[n])));
    const kept = [];
    for (const n of LATER) {
      const r = await fromOlderCache(n, BUILD.files[n]);
      if (r) kept.push([n, r]);
    }
    // Nothing is written before the whole shell arrived; and this build answers no page until
    // its install has finished.
    const cache = await caches.open(CACHE);
    await Promise.all(SHELL.map((n, i) => cache.put(n, responses[i])));
    await Promise.all(kept.map(([n, r]) => cache.put(n, r)));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith("tarot-") && key !== CACHE) await caches.delete(key);
    }
    // The first build installed takes the page that installed it; a later one is here only
    // because no page of the old build is left.
    await self.clients.claim();
  })());
});

// The page's own requests for pictures on demand, on their way: the background fill waits while
// there is one, so it takes the link only when the page does not need it, one file at a time (a
// page request waits behind at most one picture of the fill).
let pageFetches = 0;
let quiet = null;  // resolves when pageFetches drops to 0
let quietDone = null;

function pageQuiet() {
  if (pageFetches === 0) return Promise.resolve();
  if (!quiet) quiet = new Promise((resolve) => { quietDone = resolve; });
  return quiet;
}

async function fetchLater(name, request) {
  ++pageFetches;
  try {
    const r = await fetch(request);
    if (!r.ok) return r;
    const body = await r.arrayBuffer();
    const type = r.headers.get("Content-Type") || "image/png";
    if ((await hex(body)) === BUILD.files[name]) await (await caches.open(CACHE)).put(name, stored(body, type));
    // Of another build: handed over uncached, the page's own check refuses it and asks again.
    return stored(body, type);
  } finally {
    if (--pageFetches === 0 && quietDone) {
      quietDone();
      quiet = quietDone = null;
    }
  }
}

let filling = null;
async function fillRest() {
  const cache = await caches.open(CACHE);
  for (const name of LATER) {
    if (await cache.match(name)) continue;
    await pageQuiet();
    if (await cache.match(name)) continue;  // the page asked for it meanwhile
    // Offline or refused: the fill stops here and goes on at the page's next launch.
    await cache.put(name, await fetchChecked(name, BUILD.files[name]));
  }
}

self.addEventListener("message", (event) => {
  if (!event.data || event.data.tarot !== "fill") return;
  if (!filling) filling = fillRest().catch(() => {}).finally(() => { filling = null; });
  event.waitUntil(filling);
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !sameOrigin(request.url)) return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate" || name === "") name = PAGE;
  if (!(name in BUILD.files)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(name);
    if (hit) return hit;
    return name.startsWith("assets/") ? fetchLater(name, request) : fetch(request);
  })());
});
