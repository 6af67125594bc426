// The offline copy of the app: one cache per build, filled whole before that build may run.
// A new build installs in the background while the old one keeps running; it takes over only
// once no page of the old one is open (the next launch), so a page never mixes two builds' files.
// Every file is checked against the digest the build wrote here: a file of another build (the
// server updated mid-download) or a damaged one fails the install, which is tried again later.
// Only this origin's files are cached or answered; everything else goes to the network untouched.
"use strict";
const BUILD = /*TAROT_BUILD*/{"version": "", "files": {}}/*END*/;
const CACHE = "tarot-" + BUILD.version;
const PAGE = "index.html";

function sameOrigin(url) { return new URL(url, self.location.href).origin === self.location.origin; }

async function hex(buffer) {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(d, (b) => b.toString(16).padStart(2, "0")).join("");
}

async function fetchChecked(name, digest) {
  // Revalidated, never taken unchecked: the digest below decides.
  const r = await fetch(new Request(name, { cache: "no-cache" }));
  if (!r.ok) throw new Error(name + ": HTTP " + r.status);
  const body = await r.arrayBuffer();
  if ((await hex(body)) !== digest) throw new Error(name + ": not this build's file");
  const type = r.headers.get("Content-Type") || "application/octet-stream";
  return new Response(body, { headers: { "Content-Type": type, "Content-Length": String(body.byteLength) } });
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(BUILD.files);
    const responses = await Promise.all(names.map((n) => fetchChecked(n, BUILD.files[n])));
    // Nothing is written before every file arrived whole; and this build answers no page until
    // its install has finished.
    const cache = await caches.open(CACHE);
    await Promise.all(names.map((n, i) => cache.put(n, responses[i])));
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
    return hit || fetch(request);
  })());
});
