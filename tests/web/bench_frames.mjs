// Benchmark, not a test: frame pacing of a 7-card reading's flights on a mid-range phone (the CPU
// slowed 4x), next to a floor page that only animates a canvas of the same size, measured the same
// way. Frame intervals come from requestAnimationFrame timestamps the page records while the cards
// fly. A second, profiled run of the same reading gives the functions with the most self time.
//   node tests/web/bench_frames.mjs SITE MODULES [THROTTLE] [PROFILE_SITE]
// (SITE from scripts/web/build.sh, MODULES from tests/web/deps.sh.) The profile names wasm functions
// only if the program was linked with --profiling-funcs: PROFILE_SITE, a copy of SITE with such a
// tarot.js/tarot.wasm, is then used for the profiled run alone (names change the program's size).
// Prints one JSON line for the reading, one for the floor (throttled and not), the profile's top
// 10 functions by self time and a last line:
//   frames reading MEDIAN COUNT_OVER_33 WORST floor MEDIAN COUNT_OVER_33 WORST PASS|MISS
// Goal: the reading's median <= 16.7 ms and no interval over 33 ms. TAROT_PROFILE_OUT=FILE keeps
// the reading's profile (a .cpuprofile, which Chromium's DevTools open).
import { spawn } from "node:child_process";
import { existsSync, readFileSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";

const [site, modules, throttleArg, profileSite] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: node tests/web/bench_frames.mjs SITE MODULES [THROTTLE]");
  process.exit(2);
}
const THROTTLE = Number(throttleArg || 4);
const SPEED = 500;  // layout units a second: the card's flight (app/Scripts/EfectoCarta.h)
const GAP = 150;    // ms between taps: a quick tapper keeps several cards in the air
// Intervals come in whole vsyncs (16.7, 33.3, 50 ms) give or take the timestamps' jitter: "over
// 33 ms" is a frame that missed more than two, counted from 40 ms.
const OVER = 40;
// Samples the profiler files under no function: native work, idle, the collector.
const PSEUDO = /^\((program|idle|garbage collector|root)\)$/;
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const PHONE = { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" };

const servers = [];
async function serve(dir) {
  const portFile = join(mkdtempSync(join(tmpdir(), "tarot-bench-")), "port");
  servers.push(spawn("python3", [join(root, "scripts/web/serve.py"), dir, "--port", "0", "--port-file", portFile, "--quiet"],
                     { stdio: ["ignore", "ignore", "inherit"] }));
  for (let i = 0; i < 100 && !existsSync(portFile); ++i) await sleep(50);
  return `http://127.0.0.1:${readFileSync(portFile, "utf8").trim()}`;
}

// The page records every animation frame's timestamp between start and stop.
const startFrames = (page) => page.evaluate(() => {
  window.benchFrames = [];
  window.benchRecording = true;
  const step = (t) => { if (!window.benchRecording) return; window.benchFrames.push(t); requestAnimationFrame(step); };
  requestAnimationFrame(step);
});
const stopFrames = (page) => page.evaluate(() => { window.benchRecording = false; return window.benchFrames; });

function summary(stamps) {
  const d = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
  const r = (x) => Math.round(x * 10) / 10;
  return { frames: d.length, medianMs: r(d.length ? d[Math.floor(d.length / 2)] : NaN),
           over33: d.filter((x) => x > OVER).length, worstMs: r(d.length ? d[d.length - 1] : NaN) };
}

// The profile's functions by self time (summed over samples), wasm and script alike.
function topSelf(profile, n) {
  const byId = new Map(profile.nodes.map((x) => [x.id, x]));
  const self = new Map();
  let total = 0;
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i] || 0) / 1000;
    const f = byId.get(id).callFrame;
    const key = `${f.functionName || "(anonymous)"} ${f.url ? f.url.split("/").pop() : ""}`.trim();
    self.set(key, (self.get(key) || 0) + dt);
    total += dt;
  });
  // Where the time went, by kind: the program's wasm, the page's script and browser bindings (the
  // WebGL calls among them), and what the profiler files under no function.
  const kinds = { wasm: 0, script: 0, outside: 0 };
  for (const [k, ms] of self) kinds[PSEUDO.test(k) ? "outside" : /\.wasm$/.test(k) ? "wasm" : "script"] += ms;
  const pseudo = [...self.entries()].filter(([k]) => PSEUDO.test(k)).map(([name, ms]) => `${name} ${Math.round((ms / total) * 100)}%`);
  return { totalMs: Math.round(total), pseudo, kinds: Object.fromEntries(Object.entries(kinds).map(([k, ms]) => [k, Math.round(ms)])), top: [...self.entries()].filter(([k]) => !PSEUDO.test(k)).sort((a, b) => b[1] - a[1]).slice(0, n)
    .map(([name, ms]) => ({ name, selfMs: Math.round(ms * 10) / 10, pct: Math.round((ms / total) * 1000) / 10 })) };
}

// One reading: the spread opened at full speed, then the CPU slowed and the seven cards tapped; the
// frames recorded from the first tap until the last flight has landed.
async function reading(browser, base, profiled) {
  const page = await browser.browser.newPage();
  await page.emulate(PHONE);
  const cdp = await page.createCDPSession();
  // No worker: its background fill of the offline copy would compete with the flights.
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  await page.goto(`${base}/?seed=7&consent-region=other`, { waitUntil: "load", timeout: 180000 });
  const scene = (s) => page.waitForFunction((x) => window.Module && Module._tarot_scene && Module.UTF8ToString(Module._tarot_scene()) === x,
                                            { timeout: 180000, polling: 50 }, s);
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
    const s = box.w / box.units;
    await page.touchscreen.tap(box.x + (r.x + r.w / 2) * s, box.y + (r.y + r.h / 2) * s);
  };
  await scene("MenuInicio");
  await sleep(300);
  await tap("Canvas/BotonBaraja78");
  await scene("MenuTiradas");
  await sleep(300);
  await tap("Canvas/Cuerpo/BotonTirada7");
  await scene("EscenaTiradaCartas");
  await sleep(800);  // the spread's own pictures settled before the clock starts
  const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
  const flights = [];
  for (let i = 0; i < 7; ++i) {
    const from = await rect(`Canvas/Cuerpo/PanelBaraja/Carta${i}`), to = await rect(`Canvas/Cuerpo/PanelTirada/Tirada7/Hueco${i}`);
    flights.push((Math.hypot(to.x + to.w / 2 - from.x - from.w / 2, to.y + to.h / 2 - from.y - from.h / 2) / SPEED) * 1000);
  }
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: THROTTLE });
  if (profiled) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
  }
  await startFrames(page);
  const t0 = Date.now();
  let end = 0;
  for (let i = 0; i < 7; ++i) {
    await tap(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
    end = Math.max(end, Date.now() - t0 + flights[i]);
    await sleep(GAP);
  }
  await sleep(Math.max(0, end - (Date.now() - t0)) + 200);
  const stamps = await stopFrames(page);
  const profile = profiled ? (await cdp.send("Profiler.stop")).profile : null;
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.close();
  return { stamps, canvas, profile };
}

// The floor: a canvas of the reading's backing size, cleared to a new colour with one moving
// rectangle each animation frame through WebGL, as cheap a full frame as the page can show.
async function floor(browser, canvas, throttle, profiled = false) {
  const page = await browser.browser.newPage();
  await page.emulate(PHONE);
  const cdp = await page.createCDPSession();
  await page.setContent(`<!doctype html><body style="margin:0"><canvas id="c" width="${canvas.width}" height="${canvas.height}"
    style="width:100vw;height:100vh;display:block"></canvas></body>`);
  await page.evaluate(() => {
    const c = document.getElementById("c"), gl = c.getContext("webgl");
    gl.enable(gl.SCISSOR_TEST);
    const draw = (t) => {
      gl.scissor(0, 0, c.width, c.height);
      gl.clearColor(0.1, 0.05, 0.2 + 0.1 * Math.sin(t / 300), 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.scissor(Math.round((t / 3) % c.width), Math.round(c.height / 3), Math.round(c.width / 4), Math.round(c.height / 5));
      gl.clearColor(0.8, 0.7, 0.4, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      requestAnimationFrame(draw);
    };
    requestAnimationFrame(draw);
  });
  await sleep(500);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  if (profiled) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
  }
  await startFrames(page);
  await sleep(3000);
  const stamps = await stopFrames(page);
  const profile = profiled ? (await cdp.send("Profiler.stop")).profile : null;
  await page.close();
  return profiled ? { stamps, profile } : stamps;
}

const base = await serve(site);
const browser = await launch(modules);
try {
  const run = await reading(browser, base, false);
  const app = summary(run.stamps);
  console.log(JSON.stringify({ page: "reading", throttle: THROTTLE, canvas: run.canvas, ...app }));
  const low = summary(await floor(browser, run.canvas, THROTTLE));
  console.log(JSON.stringify({ page: "floor", throttle: THROTTLE, canvas: run.canvas, ...low }));
  console.log(JSON.stringify({ page: "floor", throttle: 1, canvas: run.canvas, ...summary(await floor(browser, run.canvas, 1)) }));
  const prof = await reading(browser, profileSite ? await serve(profileSite) : base, true);
  const top = topSelf(prof.profile, 10);
  if (process.env.TAROT_PROFILE_OUT) writeFileSync(process.env.TAROT_PROFILE_OUT, JSON.stringify(prof.profile));
  const unnamed = prof.profile.nodes.filter((x) => /^\$?func\d+$|^wasm-function\[\d+\]$/.test(x.callFrame.functionName)).length;
  console.log(JSON.stringify({ profiled: { site: profileSite || site, throttle: THROTTLE, sampledMs: top.totalMs, ...summary(prof.stamps) },
                               selfMsByKind: top.kinds, outsideFunctions: top.pseudo }));
  if (unnamed > 0) console.log(`note: ${unnamed} wasm functions have no names (link with --profiling-funcs and pass PROFILE_SITE)`);
  // The floor's main thread profiled the same way: how much of "(program)" the browser spends on
  // any animated canvas of this size, whatever the page draws.
  const fp = await floor(browser, run.canvas, THROTTLE, true);
  const ft = topSelf(fp.profile, 3);
  console.log(JSON.stringify({ floorProfiled: { throttle: THROTTLE, sampledMs: ft.totalMs, ...summary(fp.stamps) },
                               selfMsByKind: ft.kinds, outsideFunctions: ft.pseudo }));
  top.top.forEach((t, i) => console.log(`top ${i + 1}: ${t.selfMs} ms ${t.pct}% ${t.name}`));
  const pass = app.medianMs <= 16.7 && app.over33 === 0;
  console.log(`frames reading ${app.medianMs} ${app.over33} ${app.worstMs} floor ${low.medianMs} ${low.over33} ${low.worstMs} ${pass ? "PASS" : "MISS"}`);
} finally {
  await browser.close();
  servers.forEach((s) => s.kill());
}
