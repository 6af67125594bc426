// The web build in the three engines phones run (tests/web/engines.mjs): Blink, Gecko and WebKit,
// each as a phone at a high pixel ratio (3; WebKitGTK 2) and at 1, on one site build. At each
// ratio: the first frame, and the drawing filling the canvas (the menu against the
// native app's frame). At the high ratio, lean journeys with trusted touch and the browser's own
// Back: a reading dealing the native app's cards; a card shown large in the gallery, then Back
// three times with no tap between (the closer look, the gallery, the Arcana screen) to the main
// menu, and one more Back leaves; English chosen on a Spanish browser is the page's language and
// the next loading screen's. At ratio 1 the browser is French with nothing saved: the page, its
// loading screen and the consent form speak what the app opens in (English). Then, per engine,
// offline after a first visit cut short, the canvas kept inside a notch and a home indicator, and a
// question typed in the page's own text field.
// Everywhere under the site's security policy (the page's meta and the server's header), which
// refuses nothing the app does.
//   TAROT_WEB_SITE, TAROT_NATIVE, TAROT_ASSETS, TAROT_WEB_MODULES, TAROT_WEB_ART as for
//   browser.test.mjs; TAROT_WEB_ENGINES limits the engines (comma-separated).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { ENGINES, missing, openEngine } from "./engines.mjs";
import { PHONE, artFolder, need, sleep } from "./setting.mjs";
import { nativeRun, serveSite } from "./app_page.mjs";
import { cellColours, cellDistance, readPng } from "./png.mjs";

const site = need("TAROT_WEB_SITE"), native = need("TAROT_NATIVE"), assets = need("TAROT_ASSETS");
const modules = need("TAROT_WEB_MODULES");
const art = artFolder();
const engines = process.env.TAROT_WEB_ENGINES ? process.env.TAROT_WEB_ENGINES.split(",") : ENGINES;
const HIGH = { chromium: 3, firefox: 3, webkit: 2 };
const SEED = 7;
const INTERPRETATION = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const MENU_78 = "Canvas/BotonBaraja78/Texto";
const FORM_TITLE = "ConsentForm/Veil/Panel/Title";
const LOADING = { es: ["Cargando las cartas…", "Barajando…"], en: ["Loading the cards…", "Shuffling…"] };
const READING = ["tap Canvas/BotonBaraja22", "wait 1", "tap Canvas/Cuerpo/BotonTirada3", "wait 1",
                 "tap Canvas/Cuerpo/PanelBaraja/Carta0", "tap Canvas/Cuerpo/PanelBaraja/Carta1", "tap Canvas/Cuerpo/PanelBaraja/Carta2", "wait 3"];

let server, base, port, ref;
const metrics = {};

// --- the app in a page, whatever the engine ----------------------------------------------------
const ask = (p, name, arg) => p.evaluate((f, a) => Module.UTF8ToString(
  a === null ? Module["_" + f]() : Module.ccall(f, "number", ["string"], [a])), name, arg === undefined ? null : arg);
async function until(p, what, check, timeout = 15000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await check().catch((e) => `(${e.message})`);
    if (last === true) return;
    await sleep(100);
  }
  assert.fail(`${p.engine}: ${what} (last: ${JSON.stringify(last)})`);
}
const sceneIs = (p, name) => until(p, `expected the screen ${name}`, async () =>
  (await p.evaluate(() => Boolean(window.Module && Module._tarot_scene))) && (await ask(p, "tarot_scene")) === name || ask(p, "tarot_scene"));
// The canvas in page points: it takes the element's shape, at the size in units the program says
// (a short side of 1080, or more on a square or a tablet, or a page a download bar has shortened).
const canvasBox = (p) => p.evaluate(() => {
  const r = Module.canvas.getBoundingClientRect();
  const units = Number(Module.UTF8ToString(Module.ccall("tarot_canvas", "number", [], [])).split(" ")[0]);
  return { x: r.x, y: r.y, w: r.width, h: r.height, scale: r.width / units };
});
async function tapPath(p, path) {
  const r = await ask(p, "tarot_rect", path);
  assert.ok(r, `${p.engine}: no visible object at ${path}`);
  const [x, y, w, h] = r.split(" ").map(Number);
  const box = await canvasBox(p);
  await p.tap(box.x + (x + w / 2) * box.scale, box.y + (y + h / 2) * box.scale);
}
async function open(p, path) {
  await p.goto(`${base}${path}`);
  await until(p, "no first frame", () => p.evaluate(() => Boolean(window.tarotPage && window.tarotPage.marks.firstFrame)), 60000);
  return p.evaluate(() => Math.round(window.tarotPage.marks.firstFrame));
}
// What the page says of itself: its language, its loading screen's words, and what the site's
// security policy refused (the page keeps every report).
const pageSays = (p) => p.evaluate(() => ({ lang: document.documentElement.lang, status: document.getElementById("status").textContent,
                                            refused: window.tarotPage.violations.slice() }));
async function nothingRefused(p) {
  assert.deepEqual((await pageSays(p)).refused, [], `${p.engine}: the page's policy refused something the app does`);
}
// The native app's frame of a screen for a page of this size (by a script's lines) on a device of
// `language`, made once.
const frames = {};
function nativeFrame(name, lines, size, language = "es_ES") {
  const key = `${name}-${size.width}x${size.height}-${language}`;
  if (!frames[key]) {
    const dir = join(art, "engines-native", key);
    nativeRun(native, assets, dir, ["wait 2.5", ...lines, `shot ${join(dir, "frame.png")}`],
              ["--seed", String(SEED), "--device-language", language, "--consent-region", "other", "--window", `${size.width}x${size.height}`]);
    frames[key] = join(dir, "frame.png");
  }
  return frames[key];
}
const MENU = [], ARCANA = ["tap Canvas/BotonArcanos", "wait 1"];
// How far the canvas in a screenshot is from the native frame of the same screen (`lines` reach
// it), cell by cell (0 to 255), over `part` of it; and the screenshot's size against the page's,
// which must be the pixel ratio's.
async function shotDistance(p, name, lines, part = { x: 0, y: 0, w: 1, h: 1 }, language = "es_ES") {
  const file = join(art, `engines-${p.engine}-${p.ratio}x-${name}.png`);
  await p.screenshot(file);
  const png = readPng(file);
  const box = await canvasBox(p);
  const inner = await p.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  assert.ok(Math.abs(png.width - inner.width * p.ratio) <= 1, `${p.engine}: a screenshot ${png.width} wide of a page ${inner.width} wide at ${p.ratio}x`);
  const area = { x: box.x / inner.width, y: box.y / inner.height, w: box.w / inner.width, h: box.h / inner.height };
  const of = (a) => ({ x: a.x + part.x * a.w, y: a.y + part.y * a.h, w: part.w * a.w, h: part.h * a.h });
  const nativeFile = nativeFrame(name.replace(/-.*/, ""), lines, { width: Math.round(box.w), height: Math.round(box.h) }, language);
  return cellDistance(cellColours(png, of(area), 16), cellColours(readPng(nativeFile), part, 16));
}

before(async () => {
  const absent = engines.map((e) => [e, missing(e)]).filter(([, m]) => m);
  assert.deepEqual(absent, [], `engines that cannot run here: ${absent.map(([e, m]) => `${e}: ${m}`).join("; ")}`);
  ({ server, base, port } = await serveSite(site, join(art, "engines-port")));
  const dir = join(art, "engines-native");
  ref = {
    ...nativeRun(native, assets, dir, ["wait 2.5", ...READING, `text ${INTERPRETATION}`],
                 ["--seed", String(SEED), "--device-language", "es_ES", "--consent-region", "other"]),
    english: nativeRun(native, assets, join(dir, "en"), ["wait 2.5", `text ${MENU_78}`],
                       ["--device-language", "en_GB", "--consent-region", "other"])[MENU_78],
    // A French device with nothing saved: the app opens in English, its consent form too.
    frenchForm: nativeRun(native, assets, join(dir, "fr"), ["wait 0.5", `text ${FORM_TITLE}`],
                          ["--device-language", "fr_FR", "--consent-region", "eea"])[FORM_TITLE],
  };
  // A line of the reading's text as the clipboard gets it: no colour tags.
  ref.plain = ref[INTERPRETATION].replace(/<color=#[0-9a-fA-F]{6,8}>|<\/color>/g, "").split("\n").find((l) => l.length > 40);
});

after(() => {
  if (server) server.kill();
  writeFileSync(join(art, "engines-metrics.json"), JSON.stringify(metrics, null, 2) + "\n");
});

for (const engine of engines) {
  for (const ratio of [HIGH[engine], 1]) {
    const french = ratio === 1;
    test(`${engine} at pixel ratio ${ratio}${french ? ", a French browser" : ""}`, async (t) => {
      const p = await openEngine(engine, modules, { size: { width: PHONE.width, height: PHONE.height }, ratio, languages: [french ? "fr-FR" : "es-ES"] });
      try {
        // The page before ours, which a Back on the main menu goes to (not about:blank, which
        // Gecko replaces by the next page).
        const before = `${base}/icons/apple-touch-icon.png`;
        await p.goto(before);
        const firstFrameMs = await open(p, `/?seed=${SEED}&consent-region=${french ? "eea" : "other"}`);
        metrics[`${engine}-${ratio}x`] = { firstFrameMs };
        if (french) {
          await t.test("a French browser with nothing saved: the page, its loading screen and the consent form speak the app's English", async () => {
            await until(p, "no consent form", async () => (await ask(p, "tarot_rect", FORM_TITLE)) !== "");
            assert.equal(await ask(p, "tarot_text", FORM_TITLE), ref.frenchForm);
            assert.equal(ref.frenchForm, "Before your reading");
            const page = await pageSays(p);
            assert.equal(page.lang, "en");
            assert.ok(LOADING.en.includes(page.status), `the loading screen said ${page.status}`);
            await tapPath(p, "ConsentForm/Veil/Panel/Accept");
          });
        }
        await sceneIs(p, "MenuInicio");
        await sleep(500);

        await t.test("the drawing fills the canvas at the device's pixels", async () => {
          const backing = await p.evaluate(() => [Module.canvas.width, Module.canvas.height, devicePixelRatio]);
          assert.equal(backing[2], ratio);
          const d = await shotDistance(p, "menu", MENU, undefined, french ? "fr_FR" : "es_ES");
          metrics[`${engine}-${ratio}x`].menuDistance = d;
          assert.ok(d < 12, `${engine} at ${ratio}x: the menu looks unlike the native one (${d}); backing store ${backing}`);
        });
        if (french) {
          await t.test("the site's security policy: in the page, sent by the server, and nothing refused", async () => {
            const policy = await p.evaluate(async () => ({
              meta: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
              header: (await fetch(location.href, { cache: "no-store" })).headers.get("Content-Security-Policy"),
            }));
            assert.match(policy.meta, /script-src 'self' 'wasm-unsafe-eval' 'sha256-[A-Za-z0-9+/]+=*'(;|$)/);
            assert.doesNotMatch(policy.meta, /'unsafe-eval'|'unsafe-inline'/);
            assert.equal(policy.header, `${policy.meta}; frame-ancestors 'none'`);
            await nothingRefused(p);
          });
          return;
        }

        await t.test("a reading deals the native app's cards; sound runs from the first tap", async () => {
          const audio = () => p.evaluate(() => (window.Module && Module.tarotAudio && Module.tarotAudio.context
            ? Module.tarotAudio.context.state : "none"));
          assert.equal(await audio(), "none", "the audio started before any gesture");
          await tapPath(p, "Canvas/BotonBaraja22");
          // The engine starts audio only inside a gesture (WebKit's rule): the first tap's own.
          // Firefox here has no sound output: its contexts never run, autoplay allowed or not.
          if (engine !== "firefox")
            await until(p, "the audio does not run after the first tap", async () => (await audio()) === "running" || audio(), 3000);
          await sceneIs(p, "MenuTiradas");
          await sleep(300);
          await tapPath(p, "Canvas/Cuerpo/BotonTirada3");
          await sceneIs(p, "EscenaTiradaCartas");
          await sleep(500);
          for (let i = 0; i < 3; ++i) await tapPath(p, `Canvas/Cuerpo/PanelBaraja/Carta${i}`);
          await until(p, "no interpretation", async () => (await ask(p, "tarot_rect", INTERPRETATION)) !== "");
          assert.equal(await ask(p, "tarot_text", INTERPRETATION), ref[INTERPRETATION]);
          await sleep(500);
          await p.screenshot(join(art, `engines-${engine}-${ratio}x-reading.png`));
        });

        await t.test("Share hands the picture and the text on, and its notice says what happened, with no path", async () => {
          // What the page hands on, watched on its way out (the browsers' own downloads and
          // clipboards stay theirs): a link's download, and the text given to the clipboard.
          await p.evaluate(() => {
            window.handedOn = { downloads: [], copied: [], blobs: {} };
            const made = URL.createObjectURL;
            URL.createObjectURL = (blob) => { const url = made(blob); window.handedOn.blobs[url] = blob; return url; };
            const click = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function () {
              if (this.download) window.handedOn.downloads.push({ name: this.download, href: this.href });
              return click.call(this);
            };
            if (navigator.clipboard && navigator.clipboard.writeText) {
              const write = navigator.clipboard.writeText.bind(navigator.clipboard);
              navigator.clipboard.writeText = (text) => { window.handedOn.copied.push(text); return write(text); };
            }
          });
          await tapPath(p, "Canvas/BarraSuperior/BotonCompartir");
          await until(p, "no notice after sharing", async () => (await ask(p, "tarot_rect", "Canvas/AvisoCompartir/Caja/Texto")) !== "");
          const said = await ask(p, "tarot_text", "Canvas/AvisoCompartir/Caja/Texto");
          const handed = await p.evaluate(async () => {
            const d = window.handedOn.downloads[0];
            const blob = d && window.handedOn.blobs[d.href];
            const bytes = blob ? new Uint8Array(await blob.arrayBuffer()) : new Uint8Array();
            return { downloads: window.handedOn.downloads.length, name: d && d.name, png: Array.from(bytes.slice(0, 4)), copied: window.handedOn.copied };
          });
          metrics[`${engine}-${ratio}x`].share = { said, downloads: handed.downloads, copied: handed.copied.length };
          assert.ok(!said.includes("/"), `the notice names a path: ${said}`);
          // Headless, no engine here offers a share sheet for files: the picture is downloaded.
          assert.equal(handed.downloads, 1, "the picture was not downloaded");
          assert.match(handed.name, /^tarot-\d{8}-\d{4}(-\d+)?\.png$/);
          assert.deepEqual(handed.png, [0x89, 0x50, 0x4e, 0x47], "the download is no PNG");
          assert.equal(handed.copied.length, 1, "the text was not given to the clipboard");
          assert.ok(handed.copied[0].includes(ref.plain), "the clipboard's text is not the reading's");
          assert.ok(["Imagen descargada. El texto de la lectura está copiado, listo para pegar.",
                     "Imagen descargada. No se ha podido copiar el texto."].includes(said), `the notice said: ${said}`);
          await p.screenshot(join(art, `engines-${engine}-${ratio}x-shared.png`));
          await tapPath(p, "Canvas/AvisoCompartir/Velo");
          await until(p, "the notice did not close", async () => (await ask(p, "tarot_rect", "Canvas/AvisoCompartir")) === "");
          await sleep(300);
          await nothingRefused(p);
        });

        await t.test("Back three times with no tap between: the closer look, the gallery, the Arcana screen; then Back leaves", async () => {
          await p.back();  // the reading's Back: the pause screen, then the menu
          await sceneIs(p, "EscenaIntermediaIntersticial");
          await until(p, "the pause screen did not lead to the main menu", async () => {
            if ((await ask(p, "tarot_rect", "HouseAdvert/Veil/Close")) !== "") await tapPath(p, "HouseAdvert/Veil/Close");
            return (await ask(p, "tarot_scene")) === "MenuInicio";
          });
          await sleep(300);
          await tapPath(p, "Canvas/BotonArcanos");
          await sceneIs(p, "EscenaExplicacionArcanos");
          await sleep(300);
          await tapPath(p, "Canvas/BarraSuperior/BotonGaleria");
          await sceneIs(p, "EscenaGaleria");
          await sleep(300);
          await tapPath(p, "Canvas/Cuerpo/Rejilla/Contenido/Carta0");
          await until(p, "the closer look did not open", async () => (await ask(p, "tarot_rect", "Canvas/Detalle")) !== "");
          await p.back();
          await until(p, "the first Back did not close the closer look", async () => (await ask(p, "tarot_rect", "Canvas/Detalle")) === "");
          await p.back();
          await sceneIs(p, "EscenaExplicacionArcanos");
          await p.back();
          await sceneIs(p, "MenuInicio");
          await sleep(500);
          assert.match(await p.evaluate(() => location.href), /seed=/, "the page was left");
          await nothingRefused(p);
          await p.back();
          await until(p, "a Back on the main menu did not leave", async () =>
            (await p.evaluate(() => location.href)) === before || p.evaluate(() => location.href));
        });

        await t.test("English chosen on a Spanish browser: the page's language at once, and the next loading screen's", async () => {
          await open(p, `/?seed=${SEED}&consent-region=other`);
          await sceneIs(p, "MenuInicio");
          const first = await pageSays(p);
          assert.equal(first.lang, "es");
          assert.ok(LOADING.es.includes(first.status), `the loading screen said ${first.status}`);
          await sleep(300);
          await tapPath(p, "Canvas/BotonOpciones");
          await sceneIs(p, "EscenaOpciones");
          await sleep(300);
          const synced = await p.evaluate(() => window.tarotPage.storageSyncs);
          await tapPath(p, "Canvas/Cuerpo/BotonEn");
          await until(p, "the choice was not saved", async () => (await p.evaluate(() => window.tarotPage.storageSyncs)) > synced);
          assert.equal((await pageSays(p)).lang, "en");
          await nothingRefused(p);
          await open(p, `/?seed=${SEED}&consent-region=other`);
          await sceneIs(p, "MenuInicio");
          await until(p, "the menu is not in English", async () => (await ask(p, "tarot_text", MENU_78)) === ref.english || ask(p, "tarot_text", MENU_78));
          const next = await pageSays(p);
          assert.equal(next.lang, "en");
          assert.ok(LOADING.en.includes(next.status), `the loading screen said ${next.status}`);
          await nothingRefused(p);
        });

      } finally {
        await p.close();
      }
    });
  }
}

// Offline after a first visit cut short: the server stops as soon as the worker is ready. The app
// relaunches whole: the top bar and its back arrow are drawn (the interface's pictures came with
// the worker's install), a reading's text is there, and the faces it could not fetch show their
// backs with the page's notice that they need a connection once.
for (const engine of engines) {
  test(`${engine}: offline after a first visit cut short`, async () => {
    const p = await openEngine(engine, modules, { size: { width: PHONE.width, height: PHONE.height }, ratio: HIGH[engine], languages: ["es-ES"] });
    try {
      await open(p, `/?seed=${SEED}&consent-region=other`);
      await until(p, "the offline copy was not installed", () => p.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        return r.active && r.active.state === "activated";
      }), 30000);
      server.kill();
      await open(p, `/?seed=${SEED}&consent-region=other`);
      await sceneIs(p, "MenuInicio");
      await sleep(300);
      await tapPath(p, "Canvas/BotonArcanos");
      await sceneIs(p, "EscenaExplicacionArcanos");
      await sleep(800);
      const bar = await shotDistance(p, "arcana-offline", ARCANA, { x: 0, y: 0, w: 1, h: 0.12 });
      assert.ok(bar < 12, `${engine}: the top bar offline looks unlike the native one (${bar})`);
      await p.back();
      await sceneIs(p, "MenuInicio");
      await sleep(300);
      await tapPath(p, "Canvas/BotonBaraja22");
      await sceneIs(p, "MenuTiradas");
      await sleep(300);
      await tapPath(p, "Canvas/Cuerpo/BotonTirada3");
      await sceneIs(p, "EscenaTiradaCartas");
      await sleep(500);
      for (let i = 0; i < 3; ++i) await tapPath(p, `Canvas/Cuerpo/PanelBaraja/Carta${i}`);
      await until(p, "no interpretation offline", async () => (await ask(p, "tarot_rect", INTERPRETATION)) !== "");
      assert.equal(await ask(p, "tarot_text", INTERPRETATION), ref[INTERPRETATION]);
      // Said once, for a while (it may be gone again by now), unless the worker's fill had cached
      // the faces before the server stopped.
      const told = await p.evaluate(async () => ({
        told: Boolean(window.tarotPage.toldOffline), text: document.getElementById("notice").textContent,
        faces: (await (await caches.open("tarot-" + window.tarotPage.version)).keys()).filter((r) => r.url.includes("/assets/cards/")).length,
      }));
      if (told.told) assert.equal(told.text, "Algunas cartas se quedan boca abajo: sus imágenes necesitan conexión una vez. La lectura sigue.");
      else assert.ok(told.faces > 0, "a face could not be had offline and the page did not say they need a connection");
      await p.screenshot(join(art, `engines-${engine}-offline-reading.png`));
      await nothingRefused(p);
    } finally {
      await p.close();
      ({ server } = await serveSite(site, join(art, "engines-port"), port));
    }
  });
}

// A notch and a home indicator: the page keeps the canvas, and so every control, inside the safe
// area whatever the engine. Firefox and WebKitGTK offer no way to emulate the insets
// env(safe-area-inset-*) hands a phone's page, so the test gives the page's own variables that
// env() feeds (app/web/index.html) an iPhone's values, as a rotation would change them.
for (const engine of engines) {
  test(`${engine}: nothing lies under a notch or a home indicator`, async () => {
    const p = await openEngine(engine, modules, { size: { width: PHONE.width, height: PHONE.height }, ratio: HIGH[engine], languages: ["es-ES"] });
    try {
      await open(p, `/?seed=${SEED}&consent-region=other`);
      await sceneIs(p, "MenuInicio");
      const insets = { top: 59, right: 0, bottom: 34, left: 0 };
      await p.evaluate((i) => {
        // Through the CSS object model: the page's security policy refuses a style element of
        // anyone else's.
        for (const [k, v] of Object.entries(i)) document.body.style.setProperty(`--${k}`, `${v}px`, "important");
        window.dispatchEvent(new Event("resize"));
      }, insets);
      // The page's own size: WebKitGTK's window keeps a least width of its own.
      const page = await p.evaluate(() => ({ w: innerWidth, h: innerHeight }));
      const safe = { x: insets.left, y: insets.top, w: page.w - insets.left - insets.right, h: page.h - insets.top - insets.bottom };
      await until(p, "the canvas does not keep to the safe area", async () => {
        const b = await canvasBox(p);
        return [b.x - safe.x, b.y - safe.y, b.w - safe.w, b.h - safe.h].every((d) => Math.abs(d) < 0.5) || JSON.stringify(b);
      });
      // The program has taken the new shape: its controls lie inside, and a tap still finds them.
      await sleep(500);
      const box = await canvasBox(p);
      for (const path of ["Canvas/BotonBaraja22", "Canvas/BotonOpciones"]) {
        const [x, y, w, h] = (await ask(p, "tarot_rect", path)).split(" ").map(Number);
        const top = box.y + y * box.scale, bottom = box.y + (y + h) * box.scale;
        assert.ok(top >= safe.y - 0.5 && bottom <= safe.y + safe.h + 0.5, `${engine}: ${path} at ${top}..${bottom} leaves the safe area`);
      }
      await tapPath(p, "Canvas/BotonOpciones");
      await sceneIs(p, "EscenaOpciones");
      await p.screenshot(join(art, `engines-${engine}-safe-area.png`));
    } finally {
      await p.close();
    }
  });
}

// The question is the page's own text field in every engine: a tap gives it the focus (a phone's
// keyboard) and the keys typed there are the question the app shows.
for (const engine of engines) {
  test(`${engine}: a question typed in the page's field reaches the app`, async () => {
    const p = await openEngine(engine, modules, { size: { width: PHONE.width, height: PHONE.height }, ratio: 1, languages: ["en-GB"] });
    try {
      await open(p, `/?seed=${SEED}&consent-region=other`);
      await sceneIs(p, "MenuInicio");
      await sleep(300);
      await tapPath(p, "Canvas/BotonBaraja22");
      await sceneIs(p, "MenuTiradas");
      await sleep(300);
      await tapPath(p, "Canvas/Cuerpo/BotonTirada3");
      await sceneIs(p, "EscenaTiradaCartas");
      await sleep(500);
      await tapPath(p, "Canvas/Cuerpo/Pregunta");
      await until(p, "the page's field did not take the focus", () => p.evaluate(() => document.activeElement?.className === "tarot-field"));
      await p.type("Will it rain");
      await until(p, "the typed question did not reach the app", async () =>
        (await ask(p, "tarot_text", "Canvas/Cuerpo/Pregunta/Texto")).replace("|", "") === "Will it rain" || ask(p, "tarot_text", "Canvas/Cuerpo/Pregunta/Texto"));
    } finally {
      await p.close();
    }
  });
}
