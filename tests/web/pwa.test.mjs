// The web build as an installed phone app: Chromium's installability check, the page's phone
// metadata, an offline relaunch with the server stopped (a whole reading), the live region on each
// screen against the labels' texts (its buttons press the canvas's), and an update from one build
// to the next: the old one runs until the next launch, then the new one, never a mix; a file of
// another build makes an install fail instead.
// The next builds are copies of the built site with one file changed and stamped again
// (scripts/web/stamp.py): no second wasm build.
//   TAROT_WEB_SITE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, statSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, artFolder, need, root, sleep } from "./setting.mjs";
import { ask as askApp, objectRect, serveSite, tapPath as tapPathOf, waitScene as waitSceneOf } from "./app_page.mjs";
import { decodePng } from "./png.mjs";

const builtSite = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES");
const art = artFolder();
const work = mkdtempSync(join(tmpdir(), "tarot-pwa-"));
const MENU_78 = "Canvas/BotonBaraja78/Texto";
const INTERPRETATION = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const NEXT_BUILD = "\n// the next build\n";

let browser, server, port, page;

// --- the sites: this build, the next one, and one whose files do not match its worker ----------
const served = join(work, "served");  // a link to the site the server shows now
function stamp(site) {
  const r = spawnSync("python3", [join(root, "scripts/web/stamp.py"), site, join(root, "app/web/sw.js")], { encoding: "utf8" });
  assert.equal(r.status, 0, r.stderr);
  return r.stdout.trim();
}
function copySite(name) {
  const dir = join(work, name);
  cpSync(builtSite, dir, { recursive: true, preserveTimestamps: true });
  return dir;
}
function show(site) {
  const tmp = served + ".tmp";
  rmSync(tmp, { force: true });
  symlinkSync(site, tmp);
  renameSync(tmp, served);
}
const versionOf = (site) => /\/\*TAROT_VERSION\*\/"([0-9a-f]*)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];

async function startServer() {
  ({ server, port } = await serveSite(served, join(work, `port-${Date.now()}`), port || 0));
}
async function stopServer() {
  const gone = new Promise((r) => server.once("exit", r));
  server.kill();
  await gone;
  server = null;
}
const base = () => `http://127.0.0.1:${port}`;

// --- the page -----------------------------------------------------------------------------------
// `insets`: the phone's unsafe edges in page points (a notch, the home indicator), as the browser
// hands them to env(safe-area-inset-*).
async function openPage(path, media = [], insets = null) {
  page = await browser.browser.newPage();
  await page.emulateMediaFeatures(media);
  if (insets) await (await page.createCDPSession()).send("Emulation.setSafeAreaInsetsOverride", { insets });
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await page.emulateTimezone("Europe/Madrid");
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["es-ES"] });
    Object.defineProperty(navigator, "language", { get: () => "es-ES" });
  });
  await page.goto(`${base()}${path}`, { waitUntil: "load" });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 50 });
}
async function closePage() {
  await page.close();
  page = null;
}
const ask = (name, arg) => askApp(page, name, arg);
const scene = () => ask("tarot_scene");
const text = (path) => ask("tarot_text", path);
const waitScene = (name, timeout) => waitSceneOf(page, name, timeout);
const tapPath = (path) => tapPathOf(page, path);
// The live region as a screen reader finds it in the page: its paragraphs and its buttons.
const region = () => page.evaluate(() => {
  const r = document.getElementById("screen-text");
  if (!r) return null;
  return { live: r.getAttribute("aria-live"), texts: [...r.querySelectorAll("p, h2")].map((p) => p.textContent),
           buttons: [...r.querySelectorAll("button")].map((b) => b.textContent), shown: r.getBoundingClientRect().width };
});
async function waitRegion(check, what) {
  for (let i = 0; i < 100; ++i) {
    const r = await region();
    if (r && check(r)) return r;
    await sleep(100);
  }
  assert.fail(`the live region never ${what}: ${JSON.stringify(await region())}`);
}
const pressRegionButton = (label) => page.evaluate((l) => {
  const b = [...document.querySelectorAll("#screen-text button")].find((x) => x.textContent === l);
  if (!b) return false;
  b.click();
  return true;
}, label);
const plain = (t) => t.replace(/<color=#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?>|<\/color>/g, "").replace(/\s+/g, " ").trim();
// As read aloud: paragraph by paragraph, a middle dot a comma, case aside (names in capitals are
// read in small letters).
const spoken = (t) => t.split(/\n\n/).map((p) => plain(p).replaceAll(" \u00b7 ", ", ").toLowerCase()).filter((p) => p);
// Compared as heard: case aside, and a no-break space (which keeps a card's name whole on a journal
// row) is a space.
const heard = (t) => t.toLowerCase().replace(/\u00a0/g, " ");
const lower = (r) => ({ ...r, texts: r.texts.map(heard), buttons: r.buttons.map(heard) });
const workerReady = () => page.evaluate(async () => {
  const r = await navigator.serviceWorker.ready;
  if (r.active.state === "activating") await new Promise((done) => r.active.addEventListener("statechange", done, { once: true }));
  return r.active.state;
});
// Asks the worker to look for a new build, as a launch does; the new worker's state once it has
// settled ("installed": it waits; "redundant": its install failed). Only called with a new build
// served: it follows the browser's own events, never a clock, so a loaded machine only makes it
// slower (a lookup that finds nothing new ends in the protocol's timeout, a failure).
const nextBuild = () => page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  const found = new Promise((done) => r.addEventListener("updatefound", () => done(r.installing), { once: true }));
  try {
    await r.update();
  } catch (e) {
    return "the lookup failed: " + e;
  }
  const w = r.installing || (await found);
  while (w.state === "installing") await new Promise((done) => w.addEventListener("statechange", done, { once: true }));
  return w.state;
});
// Resolves once the build that waited has taken over: the registration's versions as the browser
// reports them (its DevTools protocol, from a page outside the site) have none waiting or taking
// over, and one active.
async function nextBuildActive() {
  const watcher = await browser.browser.newPage();
  const cdp = await watcher.target().createCDPSession();
  const states = new Map();
  await new Promise((done) => {
    cdp.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
      for (const v of versions) states.set(v.versionId, v.status);
      const all = [...states.values()];
      if (all.includes("activated") && !all.some((s) => s === "installed" || s === "activating" || s === "installing")) done();
    });
    cdp.send("ServiceWorker.enable");
  });
  await watcher.close();
}

before(async () => {
  show(copySite("site-a"));
  await startServer();
  browser = await launch(modules);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  rmSync(work, { recursive: true, force: true });
});

test("installable: Chromium finds no installability errors; the icons and the phone metadata are there", async () => {
  await openPage("/?seed=7&consent-region=other");
  assert.equal(await workerReady(), "activated");
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));
  const { url, errors } = await cdp.send("Page.getAppManifest");
  assert.ok(url.endsWith("/manifest.webmanifest"));
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(readFileSync(join(builtSite, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.display, "standalone");
  // No orientation lock: every screen lays itself out for a landscape phone or a tablet too.
  assert.equal(manifest.orientation, undefined);
  // Each icon is the size the manifest says, and a maskable one comes in each size.
  for (const icon of manifest.icons) {
    const png = decodePng(readFileSync(join(builtSite, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
  }
  for (const size of ["192x192", "512x512"]) {
    assert.ok(manifest.icons.some((i) => i.sizes === size && i.purpose === "maskable"), `no maskable ${size} icon`);
  }
  // The install sheet's pictures: one narrow and one wide, each the size the manifest says, drawn
  // by the program (not a blank canvas: many colours), and left out of the worker's downloads.
  assert.deepEqual(manifest.screenshots.map((s) => s.form_factor).sort(), ["narrow", "wide"]);
  for (const shot of manifest.screenshots) {
    const png = decodePng(readFileSync(join(builtSite, shot.src)));
    assert.equal(`${png.width}x${png.height}`, shot.sizes, shot.src);
    assert.equal(shot.form_factor === "wide", png.width > png.height, shot.src);
    const colours = new Set();
    const px = png.pixels;
    for (let i = 0; i < px.length; i += 4 * 97) colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    assert.ok(colours.size > 500, `${shot.src} has ${colours.size} colours: not a drawn screen`);
  }
  const meta = await page.evaluate(() => ({
    theme: document.querySelector('meta[name="theme-color"]')?.content,
    viewport: document.querySelector('meta[name="viewport"]')?.content,
    apple: document.querySelector('link[rel="apple-touch-icon"]')?.href,
  }));
  assert.equal(meta.theme, manifest.theme_color);
  assert.match(meta.viewport, /width=device-width/);
  const apple = await fetch(meta.apple);
  assert.equal(apple.status, 200);
  const applePng = decodePng(Buffer.from(await apple.arrayBuffer()));
  assert.equal(applePng.width, 180);
  await page.screenshot({ path: join(art, "pwa-1-installed.png") });
  // The pictures the page has not asked for yet are filled in behind it: once the cache holds
  // every file of the build, the app runs whole offline.
  const version = await page.evaluate(() => window.tarotPage.version);
  const files = readdirSync(builtSite, { recursive: true }).filter((f) => !/\.(gz|br)$/.test(f) && f !== "sw.js" &&
                                                                    !f.startsWith("screenshots/") &&
                                                                    statSync(join(builtSite, f)).isFile());
  assert.ok(files.some((f) => f.startsWith("assets/cards/")), "the site has no pictures on demand");
  await page.waitForFunction(async (v, n) => (await (await caches.open("tarot-" + v)).keys()).length >= n,
                             { timeout: 60000, polling: 250 }, version, files.length)
    .catch(async () => assert.fail(`the worker's cache holds ${await page.evaluate(async (v) => (await (await caches.open("tarot-" + v)).keys()).length, version)} of ${files.length} files`));
  await closePage();
});

test("offline: with the server stopped the app relaunches and reads, and the live region follows each screen", async () => {
  await stopServer();
  await openPage("/?seed=7&consent-region=eea&ads-latency=0.1");  // a first launch in the EEA: the consent form
  await waitScene("Presentacion", 10000);

  const form = await waitRegion((r) => r.buttons.length === 2, "showed the consent form's two buttons");
  assert.equal(form.live, "polite");
  assert.ok(form.shown <= 1, "the region is visually hidden");
  assert.ok(form.texts.length >= 2 && form.texts.every((t) => t.length > 0), "the form's title and body");
  assert.ok(await pressRegionButton(form.buttons[0]), "no button to press");  // accept
  await waitScene("MenuInicio", 10000);

  // The label takes its text as the menu starts: asked for once it has one.
  await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_text", "number", ["string"], [p])) !== "",
                             { timeout: 10000, polling: 100 }, MENU_78);
  const menu78 = plain(await text(MENU_78));
  const menu = await waitRegion((r) => r.buttons.includes(menu78), `named the 78-card button "${menu78}"`);
  assert.ok(!menu.texts.includes(menu78), "a button's label is said once, as the button");
  await page.screenshot({ path: join(art, "pwa-2-offline-menu.png") });
  assert.ok(await pressRegionButton(menu78));
  await waitScene("MenuTiradas");

  await sleep(300);
  await tapPath("Canvas/Cuerpo/BotonTirada7");
  await waitScene("EscenaTiradaCartas");
  await sleep(500);
  for (let i = 0; i < 7; ++i) {
    await tapPath(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
    await sleep(150);
  }
  await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) !== "",
                             { timeout: 15000, polling: 100 }, INTERPRETATION);
  const interpretation = plain(await text(INTERPRETATION));
  assert.ok(interpretation.length > 200, "the offline reading has no interpretation");
  const paragraphs = spoken(await text(INTERPRETATION));
  await waitRegion((r) => (r = lower(r)) && paragraphs.every((p) => r.texts.includes(p)), "read out the interpretation");
  await page.screenshot({ path: join(art, "pwa-3-offline-reading.png") });

  await page.goBack();
  await waitScene("EscenaIntermediaIntersticial", 5000);
  const advert = await waitRegion((r) => r.texts.includes("Anuncio"), "said it is an advert");
  assert.deepEqual(advert.buttons, ["Cerrar"]);
  assert.ok(await pressRegionButton("Cerrar"));
  await waitScene("MenuInicio", 10000);
  await closePage();
  await startServer();  // the same port: the same origin
});

test("on a phone with a notch and a home indicator, nothing of the app lies under them", async () => {
  const insets = { top: 59, bottom: 34, left: 0, right: 0 };  // an iPhone 15 held upright
  const safe = { top: insets.top, bottom: PHONE.height - insets.bottom, left: insets.left, right: PHONE.width - insets.right };
  await openPage("/?seed=7&consent-region=other", [], insets);
  try {
    await safeAreaKept(safe);
  } finally {
    await closePage();  // no page of this build is left open for the update that follows
  }
});
// The canvas, the menu's and the spread menu's controls inside `safe` (page points), and nothing drawn
// outside it.
async function safeAreaKept(safe) {
  const within = async (what, r) => {
    const fits = r.y >= safe.top - 0.5 && r.y + r.height <= safe.bottom + 0.5 && r.x >= safe.left - 0.5 && r.x + r.width <= safe.right + 0.5;
    assert.ok(fits, `${what} at ${JSON.stringify(r)} is outside the safe area ${JSON.stringify(safe)}`);
  };
  const canvas = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; });
  assert.deepEqual(canvas, { x: safe.left, y: safe.top, width: safe.right - safe.left, height: safe.bottom - safe.top },
                   "the canvas does not take the safe area");
  // What the screens draw, seen from outside: the unsafe bands hold the page's background only.
  const bands = async (name) => {
    const file = join(art, `pwa-safe-area-${name}.png`);
    await page.screenshot({ path: file });
    const png = decodePng(readFileSync(file)), ratio = png.width / PHONE.width;
    let drawn = 0;
    for (let y = 0; y < png.height; ++y) {
      if (y >= safe.top * ratio && y < safe.bottom * ratio) continue;
      for (let x = 0; x < png.width; ++x) {
        const i = 4 * (y * png.width + x), [r, g, b] = png.pixels.subarray(i, i + 3);
        if (Math.abs(r - 0x0d) + Math.abs(g - 0x0a) + Math.abs(b - 0x2a) > 6) ++drawn;
      }
    }
    assert.equal(drawn, 0, `${name}: ${drawn} pixels drawn under the notch or the home indicator`);
  };
  await waitScene("MenuInicio", 10000);
  await sleep(500);
  for (const path of ["Canvas/BotonBaraja78", "Canvas/BotonArcanos", "Canvas/BotonDiario", "Canvas/BotonOpciones", "Canvas/BotonCartaDelDia"])
    await within(path, await objectRect(page, path));
  await bands("menu");
  await tapPath("Canvas/BotonBaraja78");
  await waitScene("MenuTiradas");
  await sleep(500);
  for (const path of ["Canvas/BarraSuperior", "Canvas/BarraSuperior/BotonAtras", "Canvas/Cuerpo/BotonTiradaCruzCelta"])
    await within(path, await objectRect(page, path));
  await bands("spreads");
}

// Bounded: a wait on the browser's events that never ends fails here.
test("an update installs in the background, runs from the next launch, and never mixes builds", { timeout: 240000 }, async () => {
  const siteA = join(work, "site-a"), siteB = copySite("site-b"), siteC = copySite("site-c");
  appendFileSync(join(siteB, "tarot.js"), NEXT_BUILD);
  const a = versionOf(siteA), b = stamp(siteB);
  assert.notEqual(a, b);
  // A worker of build C that finds files of another build (C's tarot.js changed after stamping).
  appendFileSync(join(siteC, "tarot.js"), NEXT_BUILD);
  const c = stamp(siteC);
  appendFileSync(join(siteC, "tarot.js"), "// yet another build\n");
  rmSync(join(siteC, "tarot.js.gz"), { force: true });

  await openPage("/?seed=7");
  assert.equal(await page.evaluate(() => window.tarotPage.version), a);
  const servedJs = () => page.evaluate(async () => (await (await fetch("tarot.js")).text()).endsWith("// the next build\n"));

  show(siteC);
  const failed = await nextBuild();
  assert.equal(failed, "redundant", "a worker installed a build whose files are not its own");
  assert.ok(!(await page.evaluate(() => caches.keys())).includes(`tarot-${c}`), "the failed build's files were kept");

  show(siteB);
  const waiting = await nextBuild();
  assert.equal(waiting, "installed", "the next build did not install in the background");
  assert.equal(await page.evaluate(() => window.tarotPage.version), a, "the running page changed build");
  assert.equal(await servedJs(), false, "the old build's page got the next build's file");
  // A reload is not a new launch: the old build goes on while one of its pages is open.
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 50 });
  assert.equal(await page.evaluate(() => window.tarotPage.version), a);
  assert.equal(await servedJs(), false);
  assert.deepEqual((await page.evaluate(() => caches.keys())).sort(), [`tarot-${a}`, `tarot-${b}`].sort());
  await closePage();

  await nextBuildActive();  // the last page of the old build is gone: the next build takes over
  await openPage("/?seed=7");
  await waitScene("MenuInicio", 10000);
  assert.equal(await page.evaluate(() => window.tarotPage.version), b, "the next launch still runs the old build");
  assert.equal(await servedJs(), true);
  assert.deepEqual(await page.evaluate(() => caches.keys()), [`tarot-${b}`], "the old build's files were not cleared");
  await page.screenshot({ path: join(art, "pwa-4-updated.png") });
  await closePage();
});

test("the phone's reduced-motion preference is the app's until the person chooses, also when it changes", async () => {
  const MARK = "Canvas/Cuerpo/BotonReducirMovimiento/Interruptor/Marca";
  const optionsShowReduced = async () => {
    await tapPath("Canvas/BotonOpciones");
    await waitScene("EscenaOpciones");
    await sleep(300);
    const on = (await ask("tarot_rect", MARK)) !== "";
    await page.goBack();
    await waitScene("MenuInicio", 10000);
    await sleep(300);
    return on;
  };
  await openPage("/?seed=7", [{ name: "prefers-reduced-motion", value: "reduce" }]);
  await waitScene("MenuInicio", 10000);
  await sleep(300);
  assert.equal(await optionsShowReduced(), true, "a phone that asks for reduced motion at start");
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "no-preference" }]);
  await sleep(200);
  assert.equal(await optionsShowReduced(), false, "the phone's preference changed while the app ran");
  await closePage();
});

test("the live region on every screen says its labels' texts and offers its buttons, which lead on", async () => {
  await openPage("/?seed=7&consent-region=other&ads-latency=0.1");
  await waitScene("MenuInicio", 10000);
  await sleep(300);  // a new screen's labels get their words as it starts
  const ROW = "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0";
  const says = async (paths) => (await Promise.all(paths.map(async (p) => spoken(await text(p))))).flat();
  // Each screen: how it is reached (a region button's words, or a label whose words the button
  // has), the labels it must read as texts and as buttons, and the app's names for wordless ones.
  const SCREENS = [
    { scene: "MenuInicio", buttons: ["Canvas/BotonBaraja22/Texto", MENU_78, "Canvas/BotonArcanos/Texto",
                                     "Canvas/BotonDiario/Texto", "Canvas/BotonCartaDelDia/Texto"], named: ["Opciones"] },
    { by: "Opciones", scene: "EscenaOpciones", named: ["Atrás"],
      buttons: ["Canvas/Cuerpo/BotonEs/Texto", "Canvas/Cuerpo/BotonEn/Texto", "Canvas/Cuerpo/BotonFr/Texto",
                "Canvas/Cuerpo/BotonReducirMovimiento/Texto", "Canvas/Cuerpo/BotonTextoGrande/Texto"] },
    { byLabel: "Canvas/BotonArcanos/Texto", scene: "EscenaExplicacionArcanos", named: ["Atrás", "Ver todas las cartas"],
      texts: ["Canvas/BarraSuperior/Titulo", "Canvas/Cuerpo/Panel/Vista/Contenido/Texto"] },
    { byLabel: "Canvas/BotonCartaDelDia/Texto", scene: "EscenaCartaDelDia", named: ["Atrás"],
      texts: ["Canvas/Cuerpo/Nombre", "Canvas/Cuerpo/Fecha", "Canvas/Cuerpo/Panel/Vista/Contenido/Texto"] },
    // The journal: a kept reading's row is one button named by its date, title and cards, with
    // its delete button; an empty journal says so.
    { byLabel: "Canvas/BotonDiario/Texto", scene: "EscenaDiario", named: ["Atrás"],
      then: async () => (await ask("tarot_rect", `${ROW}`)) === "" ? { texts: ["Canvas/Cuerpo/Vacio"] }
        : { rowLabel: (await says([`${ROW}/Fecha`, `${ROW}/Titulo`, `${ROW}/Cartas`])).join(", "), named: ["Borrar esta entrada"] } },
  ];
  const home = async () => {
    for (let i = 0; i < 6 && (await scene()) !== "MenuInicio"; ++i) {
      // A pause screen's advert closes, a screen goes back by its arrow; a closer look by the phone's back.
      const r = await region();
      const out = ["Cerrar", "Atrás"].find((b) => r.buttons.includes(b));
      if (out) await pressRegionButton(out);
      else await page.goBack();
      await sleep(700);
    }
    await waitScene("MenuInicio", 10000);
  };
  for (const s of SCREENS) {
    if (s.by || s.byLabel) {
      const words = s.by || plain(await text(s.byLabel));
      await waitRegion((r) => r.buttons.includes(words), `offered "${words}"`);
      assert.ok(await pressRegionButton(words));
      await waitScene(s.scene);
      await sleep(300);
    }
    const more = s.then ? await s.then() : {};
    const texts = await says([...(s.texts || []), ...(more.texts || [])]);
    const buttons = [...(await says(s.buttons || [])), ...s.named, ...(more.named || []), ...(more.rowLabel ? [more.rowLabel] : [])]
      .map((b) => b.toLowerCase());
    assert.ok(texts.every((t) => t.length > 0) && buttons.every((b) => b.length > 0), `${s.scene}: a label without words: ${JSON.stringify({ texts, buttons })}`);
    await waitRegion((x) => (x = lower(x)) && texts.every((t) => x.texts.includes(t)) && buttons.every((b) => x.buttons.includes(b)),
                               `read ${s.scene} as its labels say: ${JSON.stringify({ texts, buttons })}`);
    if (s.scene === "EscenaExplicacionArcanos") {
      // The gallery: its first card's button says the name its closer look then shows.
      assert.ok(await pressRegionButton("Ver todas las cartas"));
      await waitScene("EscenaGaleria");
      const gallery = await waitRegion((x) => x.buttons.length > 10, "offered the gallery's cards");
      const first = gallery.buttons.find((b) => b !== "Atrás");
      assert.ok(await pressRegionButton(first));
      await page.waitForFunction(() => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], ["Canvas/Detalle/Cuerpo/Caja/Nombre"])) !== "",
                                 { timeout: 5000, polling: 100 });
      assert.equal(plain(await text("Canvas/Detalle/Cuerpo/Caja/Nombre")).toLowerCase(), first.toLowerCase());
      await waitRegion((x) => x.texts.includes(first), "read the card's closer look");
    }
    if (s.scene !== "MenuInicio") await home();
  }
  await closePage();
});
