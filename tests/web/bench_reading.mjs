// Benchmark, not a test: a 7-card reading on a first visit over a throttled link, the faces fetched
// on demand. For each position: when its card was tapped (its flight began), the flight's length
// (distance to its slot at the card's speed), when its face had arrived, and the wait after the
// flight began; a face that arrives within the flight is never waited for.
//   node tests/web/bench_reading.mjs SITE MODULES [TAP_GAP_MS]
// (SITE from scripts/web/build.sh, MODULES from tests/web/deps.sh.) Prints one JSON line per card
// and a summary line. 1.5 Mbit/s, 150 ms; taps TAP_GAP_MS apart (default 150: a quick tapper).
import { spawn } from "node:child_process";
import { existsSync, readFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";

const [site, modules, gapArg] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: node tests/web/bench_reading.mjs SITE MODULES [TAP_GAP_MS]");
  process.exit(2);
}
const gap = Number(gapArg || 150);
const SPEED = 500;  // layout units a second: the card's flight (app/Scripts/EfectoCarta.h)
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const portFile = join(mkdtempSync(join(tmpdir(), "tarot-bench-")), "port");
const server = spawn("python3", [join(root, "scripts/web/serve.py"), site, "--port", "0", "--port-file", portFile, "--quiet"],
                     { stdio: ["ignore", "ignore", "inherit"] });
for (let i = 0; i < 100 && !existsSync(portFile); ++i) await sleep(50);
const base = `http://127.0.0.1:${readFileSync(portFile, "utf8").trim()}`;

const browser = await launch(modules);
try {
  const page = await browser.browser.newPage();
  await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                       userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  // A first visit before any worker runs: every picture comes over the throttled link, none from a
  // worker's background fill (whose own requests the page's throttling does not slow).
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  const bytes = 1.5e6 / 8;
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: bytes, uploadThroughput: bytes });
  // The network's own times of each face (the throttled link's), as the page's clock gives them.
  const net = new Map();
  cdp.on("Network.requestWillBeSent", (e) => {
    if (/\/assets\/cards\/\d\d\.png$/.test(e.request.url)) net.set(e.requestId, { url: e.request.url, wall: e.wallTime * 1000, mono: e.timestamp * 1000 });
  });
  cdp.on("Network.loadingFinished", (e) => { const r = net.get(e.requestId); if (r) { r.end = e.timestamp * 1000; r.bytes = e.encodedDataLength; } });
  await page.goto(`${base}/?seed=7&consent-region=other`, { waitUntil: "load", timeout: 180000 });
  const scene = (n) => page.waitForFunction((s) => window.Module && Module._tarot_scene && Module.UTF8ToString(Module._tarot_scene()) === s,
                                            { timeout: 180000, polling: 50 }, n);
  const rect = async (path) => {
    const r = await page.evaluate((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])), path);
    const [x, y, w, h] = r.split(" ").map(Number);
    return { x, y, w, h };
  };
  const tap = async (path) => {
    const r = await rect(path);
    const box = await page.evaluate(() => {
      const b = Module.canvas.getBoundingClientRect();
      return { x: b.x, y: b.y, w: b.width, units: Number(Module.UTF8ToString(Module.ccall("tarot_canvas", "number", [], [])).split(" ")[0]) };
    });
    const s = box.w / box.units;  // the canvas takes the page's shape, at the size in units the program says
    await page.touchscreen.tap(box.x + (r.x + r.w / 2) * s, box.y + (r.y + r.h / 2) * s);
  };
  await scene("MenuInicio");
  const firstFrameMs = Math.round(await page.evaluate(() => window.tarotPage.marks.firstFrame));
  await sleep(300);
  await tap("Canvas/BotonBaraja78");
  await scene("MenuTiradas");
  await sleep(300);
  await tap("Canvas/Cuerpo/BotonTirada7");
  await scene("EscenaTiradaCartas");
  const spreadAt = await page.evaluate(() => performance.now());
  await sleep(300);
  const cards = [];
  for (let i = 0; i < 7; ++i) {
    const from = await rect(`Canvas/Cuerpo/PanelBaraja/Carta${i}`), to = await rect(`Canvas/Cuerpo/PanelTirada/Tirada7/Hueco${i}`);
    const flight = (Math.hypot(to.x + to.w / 2 - from.x - from.w / 2, to.y + to.h / 2 - from.y - from.h / 2) / SPEED) * 1000;
    const at = await page.evaluate(() => performance.now());
    await tap(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
    cards.push({ position: i, tappedMs: Math.round(at - spreadAt), flightMs: Math.round(flight) });
    await sleep(gap);
  }
  // The faces in the order they were asked for (the spread asks in position order), in the page's
  // clock: a network time is wall time less the page's time origin.
  const origin = await page.evaluate(() => performance.timeOrigin);
  let faces = [];
  for (let i = 0; i < 100; ++i) {
    faces = [...net.values()].filter((r) => r.end).sort((a, b) => a.wall - b.wall)
      .map((r) => ({ name: r.url.split("/").pop(), bytes: r.bytes, start: r.wall - origin, end: r.wall - origin + (r.end - r.mono) }));
    if (faces.length >= 7) break;
    await sleep(200);
  }
  let worst = 0;
  cards.forEach((c, i) => {
    const f = faces[i];
    const arrived = f ? f.end - spreadAt : NaN;
    const wait = Math.max(0, arrived - c.tappedMs);
    worst = Math.max(worst, wait - c.flightMs);
    console.log(JSON.stringify({ ...c, face: f && f.name, faceBytes: f && f.bytes, askedMs: f && Math.round(f.start - spreadAt), arrivedMs: Math.round(arrived),
                                 waitAfterFlightBeganMs: Math.round(wait), withinFlight: wait <= c.flightMs }));
  });
  console.log(JSON.stringify({ link: "1.5 Mbit/s 150 ms", firstFrameMs, tapGapMs: gap, faces: faces.length,
                               longestWaitBeyondFlightMs: Math.round(Math.max(0, worst)) }));
} finally {
  await browser.close();
  server.kill();
}
