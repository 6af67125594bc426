// The web build in Debian's chromium, as a phone: a 390 x 844 viewport at 3x with touch, a device
// that lists a bare "es" in Madrid's time zone. First launch with the consent form (accepted), a
// 7-card reading with the 78-card deck to its interpretation (the same cards and text as the
// native headless app for the same seed), the browser's Back to the pause screen, the advert
// closed, the main menu, a language switch kept across a reload, and a still screen that wakes
// nothing.
//   TAROT_WEB_SITE  the site folder (scripts/web/build.sh)
//   TAROT_NATIVE    the native tarot binary (references)      TAROT_ASSETS  its assets
//   TAROT_WEB_MODULES  the folder with node_modules (tests/web/deps.sh)
//   TAROT_WEB_ART   where screenshots and measurements go (a temporary folder by default)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, artFolder, need, sleep } from "./setting.mjs";
import { ask as askApp, nativeRun, serveSite, tapPath as tapPathOf, toPage as toPageOf, waitScene as waitSceneOf } from "./app_page.mjs";
import { readPng, cellColours, cellDistance } from "./png.mjs";

const site = need("TAROT_WEB_SITE"), native = need("TAROT_NATIVE"), assets = need("TAROT_ASSETS");
const modules = need("TAROT_WEB_MODULES");
const art = artFolder();

const SEED = 7;
const INTERPRETATION = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const MENU_78 = "Canvas/BotonBaraja78/Texto";
const ACCEPT = "ConsentForm/Veil/Panel/Accept";  // the overlays are scene data too
const CLOSE_ADVERT = "HouseAdvert/Veil/Close";

let server, browser, base, page;
const metrics = {};

// --- native references ------------------------------------------------------------------------
const headless = (name, lines, args) =>
  nativeRun(native, assets, mkdtempSync(join(tmpdir(), `tarot-web-ref-${name}-`)), lines,
            ["--seed", String(SEED), "--window", `${PHONE.width}x${PHONE.height}`, ...args]);

// --- the page -----------------------------------------------------------------------------------
const ask = (name, arg) => askApp(page, name, arg);
const scene = () => ask("tarot_scene");
const text = (path) => ask("tarot_text", path);
const waitScene = (name, timeout) => waitSceneOf(page, name, timeout);
const toPage = (p) => toPageOf(page, p);
// The canvas's part of a viewport screenshot, as fractions of it (the canvas takes the phone's
// shape, as the native references do from --window).
async function canvasArea() {
  const a = await toPage({ x: 0, y: 0 }), b = await toPage({ x: 1080, y: 1080 * PHONE.height / PHONE.width });
  return { x: a.x / PHONE.width, y: a.y / PHONE.height, w: (b.x - a.x) / PHONE.width, h: (b.y - a.y) / PHONE.height };
}
const tapPath = (path) => tapPathOf(page, path);
async function shot(name) {
  const file = join(art, `browser-${name}.png`);
  await page.screenshot({ path: file });
  return file;
}
// How far a browser screenshot is from a native frame, cell by cell over the canvas (0 to 255).
async function distance(browserFile, nativeFile, cells = 16) {
  const area = await canvasArea();
  return cellDistance(cellColours(readPng(browserFile), area, cells), cellColours(readPng(nativeFile), { x: 0, y: 0, w: 1, h: 1 }, cells));
}

async function openPage(path) {
  const t0 = Date.now();
  await page.goto(`${base}${path}`, { waitUntil: "load" });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 50 });
  return { firstFrameMs: await page.evaluate(() => window.tarotPage.marks.firstFrame), wallMs: Date.now() - t0 };
}

before(async () => {
  ({ server, base } = await serveSite(site, join(art, "port")));
  browser = await launch(modules);
  page = await browser.browser.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await page.emulateTimezone("Europe/Madrid");
  // A phone set to plain Spanish: no region in its language list, so the time zone must tell it.
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["es"] });
    Object.defineProperty(navigator, "language", { get: () => "es" });
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  writeFileSync(join(art, "metrics.json"), JSON.stringify(metrics, null, 2) + "\n");
  console.log(`browser screenshots and measurements: ${art}`);
});

test("the site serves the wasm with its type, in brotli or gzip to browsers that take them", async () => {
  for (const encoding of ["br", "gzip"]) {
    const r = await fetch(`${base}/tarot.wasm`, { headers: { "Accept-Encoding": encoding } });
    assert.equal(r.status, 200);
    assert.equal(r.headers.get("content-type"), "application/wasm");
    assert.equal(r.headers.get("content-encoding"), encoding, "the layout's copy is sent (not stale, not missing)");
    const body = Buffer.from(await r.arrayBuffer());  // fetch undoes the compression
    assert.deepEqual([...body.subarray(0, 4)], [0x00, 0x61, 0x73, 0x6d]);
    assert.equal(body.length, statSync(join(site, "tarot.wasm")).size);
  }
  const outside = await fetch(`${base}/..%2f..%2fetc/passwd`);
  assert.equal(outside.status, 404);
});

test("a phone's first launch to a reading, Back, the advert, and a language kept after reload", async (t) => {
  // References from the native headless app, the same seed and taps.
  const refDir = mkdtempSync(join(art, "native-"));
  const ref = (n) => join(refDir, `${n}.png`);
  headless("form", ["wait 0.5", `shot ${ref("form")}`], ["--device-language", "es_ES", "--consent-region", "eea"]);
  const deckCards = [0, 1, 2, 3, 4, 5, 6].map((i) => `tap Canvas/Cuerpo/PanelBaraja/Carta${i}`);
  const readingRef = headless("reading", ["wait 2.5", `shot ${ref("menu-es")}`, `text ${MENU_78}`, "tap Canvas/BotonBaraja78", "wait 1",
                                          "tap Canvas/Cuerpo/BotonTirada7", "wait 1", ...deckCards, "wait 3", `shot ${ref("reading")}`,
                                          `text ${INTERPRETATION}`],
                              ["--device-language", "es_ES", "--consent-region", "other"]);
  const englishRef = headless("menu-en", ["wait 2.5", `shot ${ref("menu-en")}`, `text ${MENU_78}`],
                              ["--device-language", "en_GB", "--consent-region", "other"]);
  assert.notEqual(readingRef[MENU_78], englishRef[MENU_78]);

  const first = await openPage(`/?seed=${SEED}&ads-latency=0.1`);
  metrics.firstLaunch = first;

  await t.test("the consent form comes up in Spanish and accepting it lets the app go on", async () => {
    await sleep(800);
    assert.equal(await scene(), "Presentacion");
    const form = await shot("1-consent-form");
    const toForm = await distance(form, ref("form")), toMenu = await distance(form, ref("menu-es"));
    metrics.formDistance = { toForm, toMenu };
    assert.ok(toForm < 12 && toForm < toMenu / 2, `the page does not show the native form (${toForm} vs ${toMenu})`);
    await tapPath(ACCEPT);
    await waitScene("MenuInicio", 10000);
    await sleep(500);
    const menu = await shot("2-menu-es");
    assert.equal(await text(MENU_78), readingRef[MENU_78]);
    assert.ok((await distance(menu, ref("menu-es"))) < 12);
  });

  await t.test("a still screen wakes nothing", async () => {
    const before = await page.evaluate(() => Module._tarot_passes());
    await sleep(3000);
    const passes = (await page.evaluate(() => Module._tarot_passes())) - before;
    metrics.idlePassesIn3s = passes;
    assert.equal(passes, 0, `the loop ran ${passes} times on a still screen`);
  });

  await t.test("a 7-card reading with the 78-card deck deals the native app's cards", async () => {
    await tapPath("Canvas/BotonBaraja78");
    await waitScene("MenuTiradas");
    await sleep(300);
    await tapPath("Canvas/Cuerpo/BotonTirada7");
    await waitScene("EscenaTiradaCartas");
    await sleep(500);
    await shot("3-deck");
    for (let i = 0; i < 7; ++i) {
      await tapPath(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
      await sleep(150);
    }
    await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) !== "",
                               { timeout: 15000, polling: 100 }, "Canvas/Cuerpo/PanelInterpretacion");
    await sleep(800);
    const reading = await shot("4-reading");
    assert.equal(await text(INTERPRETATION), readingRef[INTERPRETATION], "another interpretation than the native app's");
    const d = await distance(reading, ref("reading"), 24);
    metrics.readingDistance = d;
    assert.ok(d < 12, `the reading looks unlike the native one (${d})`);
  });

  await t.test("the taps' sounds went through the page's audio, which is suspended once silent", async () => {
    const audio = () => page.evaluate(() => Module.tarotAudio ? { state: Module.tarotAudio.context.state,
      clips: Object.keys(Module.tarotAudio.clips).length, playing: Module.tarotAudio.playing } : null);
    assert.ok(await audio(), "no sound was played");
    await page.waitForFunction(() => Module.tarotAudio.context.state === "suspended", { timeout: 5000, polling: 100 });
    const now = await audio();
    metrics.audio = now;
    assert.equal(now.playing, 0);
    assert.ok(now.clips >= 1, "the click was decoded");
  });

  await t.test("the browser's Back leaves the reading; the advert closes; the main menu follows", async () => {
    await page.goBack();
    await waitScene("EscenaIntermediaIntersticial", 5000);
    await sleep(400);
    await shot("5-advert");
    await tapPath(CLOSE_ADVERT);
    await waitScene("MenuInicio", 10000);
    await sleep(400);
    await shot("6-menu-after-advert");
  });

  await t.test("a language chosen in the options is kept after a reload", async () => {
    await tapPath("Canvas/BotonOpciones");
    await waitScene("EscenaOpciones");
    await sleep(300);
    const synced = await page.evaluate(() => window.tarotPage.storageSyncs);
    await tapPath("Canvas/Cuerpo/BotonEn");
    await page.waitForFunction((n) => window.tarotPage.storageSyncs > n, { timeout: 10000, polling: 50 }, synced);
    await sleep(300);
    await shot("7-options-en");
    const again = await openPage(`/?seed=${SEED}`);
    metrics.reload = again;
    await waitScene("MenuInicio", 10000);  // no consent form this time: the answer was kept too
    await sleep(500);
    const menu = await shot("8-menu-en-after-reload");
    assert.equal(await text(MENU_78), englishRef[MENU_78]);
    assert.ok((await distance(menu, ref("menu-en"))) < 12);
  });
});

test("a file that does not arrive stops the loading screen with the message to reload, not a blank page", async () => {
  // A fresh profile for each case: no offline copy answers in the server's place.
  // A French browser: with nothing kept the page speaks the English the app would open in; with
  // French kept from an earlier visit (the page keeps the app's language), French.
  const said = {
    en: "The app could not be loaded. Check your connection and reload the page.",
    fr: "L’application n’a pas pu être chargée. Vérifiez votre connexion et rechargez la page.",
  };
  const cases = [
    // [file, what the server does with it, the language kept]
    ["tarot.wasm", "missing", null], ["tarot.data", "missing", "fr"], ["tarot.js", "missing", null],
    ["tarot.wasm", "cut", "fr"], ["tarot.data", "cut", null], ["tarot.wasm", "not wasm", "fr"],
  ];
  for (const [file, how, kept] of cases) {
    const context = await browser.browser.createBrowserContext();
    try {
      const p = await context.newPage();
      await p.evaluateOnNewDocument((language) => {
        Object.defineProperty(navigator, "languages", { get: () => ["fr-FR"] });
        try { if (language) localStorage.setItem("tarot-language", language); } catch (e) {}  // about:blank
      }, kept);
      await p.setRequestInterception(true);
      p.on("request", (r) => {
        if (new URL(r.url()).pathname !== `/${file}`) return r.continue();
        if (how === "cut") return r.abort("connectionreset");
        if (how === "not wasm") return r.respond({ status: 200, contentType: "application/wasm", body: "<html>a portal page</html>" });
        return r.respond({ status: 404, contentType: "text/plain", body: "not found" });
      });
      // Every other download finished too, and a moment for what follows them: the message must
      // still be there after the rest of the loader has run.
      await p.goto(`${base}/?seed=${SEED}`, { waitUntil: "networkidle0" });
      await p.waitForFunction(() => document.getElementById("loading").classList.contains("failed"), { timeout: 30000, polling: 50 })
        .catch(() => assert.fail(`${file} ${how}: the page never said the loading failed`));
      await sleep(500);
      const shown = await p.evaluate(() => ({
        status: document.getElementById("status").textContent,
        visible: !document.getElementById("loading").hidden,
        frame: Boolean(window.tarotPage.marks.firstFrame),
      }));
      assert.deepEqual(shown, {
        status: said[kept || "en"], visible: true, frame: false,
      }, `${file} ${how}, kept ${kept}`);
    } finally {
      await context.close();
    }
  }
});
