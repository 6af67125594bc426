// Reversed cards in the browser (Chromium, as a phone): with the options screen's switch on, a seed
// deals the same cards and the same orientations as the native app, in a Celtic Cross asked a
// question; the reading is kept, reopened with the same text, its note typed in the page's own field, and shared from both screens.
//   TAROT_WEB_SITE, TAROT_NATIVE, TAROT_ASSETS, TAROT_WEB_MODULES, TAROT_WEB_ART (tests/web/run.sh)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, artFolder, need, sleep } from "./setting.mjs";
import { ask, nativeRun, serveSite, tapPath, waitScene } from "./app_page.mjs";

const site = need("TAROT_WEB_SITE"), native = need("TAROT_NATIVE"), assets = need("TAROT_ASSETS");
const modules = need("TAROT_WEB_MODULES");
const art = artFolder();

const SEED = 77;
const QUESTION = "Will the new work bring me joy?";
const INTERPRETATION = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const NOTICE = "Canvas/AvisoCompartir/Caja/Texto";
const NOTE = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/Nota";
const CARDS = [...Array(10).keys()].map((i) => `Canvas/Cuerpo/PanelBaraja/Carta${i}`);

let server, browser, base;

before(async () => {
  ({ server, base } = await serveSite(site, join(art, "reversed-port")));
  browser = await launch(modules);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

test("reversed cards: a seed deals the native app's cards and orientations; kept, reopened and shared", async (t) => {
  // The native reference: the same switch, spread, question and taps, the same seed.
  const ref = nativeRun(native, assets, mkdtempSync(join(art, "native-reversed-")), [
    "wait 2.5", "tap Canvas/BotonOpciones", "wait 1", "tap Canvas/Cuerpo/BotonCartasInvertidas", "wait 0.3",
    "tap Canvas/BarraSuperior/BotonAtras", "wait 1", "expect-scene MenuInicio",
    "tap Canvas/BotonBaraja78", "wait 1", "tap Canvas/Cuerpo/BotonTiradaCruzCelta", "wait 1",
    "tap Canvas/Cuerpo/Pregunta", `type ${QUESTION}`, "key enter",
    ...CARDS.map((c) => `tap ${c}`), "wait 3", `text ${INTERPRETATION}`,
  ], ["--seed", String(SEED), "--window", `${PHONE.width}x${PHONE.height}`, "--device-language", "en_GB",
      "--consent-region", "other"]);
  const expected = ref[INTERPRETATION];
  assert.ok(expected, "the native app composed no interpretation");
  const reversed = expected.split(" (reversed)</color>").length - 1;
  assert.ok(reversed > 0 && reversed < 10, `the seed should reverse some cards and not all (${reversed})`);
  assert.ok(expected.includes(QUESTION), "the native reading does not carry the question");

  const context = await browser.browser.createBrowserContext();
  const page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["en-GB"] });
    Object.defineProperty(navigator, "language", { get: () => "en-GB" });
  });
  const shot = (name) => page.screenshot({ path: join(art, `reversed-${name}.png`) });
  const interpretationShown = () => page.waitForFunction(
    (p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) !== "",
    { timeout: 15000, polling: 100 }, INTERPRETATION);
  // Share, and what the notice then says (headless Chromium has no share sheet: a download).
  async function share(whileShown = async () => {}) {
    await tapPath(page, "Canvas/BarraSuperior/BotonCompartir");
    await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) !== "",
                               { timeout: 10000, polling: 100 }, NOTICE);
    const said = await ask(page, "tarot_text", NOTICE);
    await sleep(200);
    await whileShown();
    await tapPath(page, "Canvas/AvisoCompartir/Velo");
    // Gone before anything else: a Back while it is still up would close it, not the screen.
    await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) === "",
                               { timeout: 10000, polling: 100 }, NOTICE);
    return said;
  }
  try {
    await page.goto(`${base}/?seed=${SEED}&consent-region=other`, { waitUntil: "load" });
    await waitScene(page, "MenuInicio", 60000);
    await sleep(500);

    await t.test("the options screen's switch turns reversed cards on", async () => {
      await tapPath(page, "Canvas/BotonOpciones");
      await waitScene(page, "EscenaOpciones");
      await sleep(300);
      await tapPath(page, "Canvas/Cuerpo/BotonCartasInvertidas");
      await sleep(300);
      assert.notEqual(await ask(page, "tarot_rect", "Canvas/Cuerpo/BotonCartasInvertidas/Interruptor/Marca"), "",
                      "the switch does not show it is on");
      await shot("1-options");
      await tapPath(page, "Canvas/BarraSuperior/BotonAtras");
      await waitScene(page, "MenuInicio");
      await sleep(300);
    });

    let fresh;
    await t.test("a Celtic Cross asked a question deals what the native app deals, orientations included", async () => {
      await tapPath(page, "Canvas/BotonBaraja78");
      await waitScene(page, "MenuTiradas");
      await sleep(300);
      await tapPath(page, "Canvas/Cuerpo/BotonTiradaCruzCelta");
      await waitScene(page, "EscenaTiradaCartas");
      await sleep(500);
      await tapPath(page, "Canvas/Cuerpo/Pregunta");
      await sleep(200);
      await page.keyboard.type(QUESTION, { delay: 20 });
      await page.keyboard.press("Enter");
      await sleep(200);
      for (const c of CARDS) {
        await tapPath(page, c);
        await sleep(150);
      }
      await interpretationShown();
      await sleep(800);
      await shot("2-reading");
      fresh = await ask(page, "tarot_text", INTERPRETATION);
      assert.equal(fresh, expected, "other cards, orientations or question than the native app's");
    });

    await t.test("shared from the spread screen", async () => {
      assert.match(await share(), /^Picture downloaded\./);
    });

    await t.test("kept in the journal and reopened with the same text, and shared again", async () => {
      await page.goBack();
      await waitScene(page, "EscenaIntermediaIntersticial", 5000);
      for (let i = 0; i < 100 && (await ask(page, "tarot_scene")) !== "MenuInicio"; ++i) {
        if ((await ask(page, "tarot_rect", "HouseAdvert/Veil/Close")) !== "") await tapPath(page, "HouseAdvert/Veil/Close");
        await sleep(100);
      }
      await waitScene(page, "MenuInicio");
      await sleep(300);
      await tapPath(page, "Canvas/BotonDiario");
      await waitScene(page, "EscenaDiario");
      await sleep(500);
      await tapPath(page, "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0");
      await waitScene(page, "EscenaLecturaGuardada");
      await interpretationShown();
      await sleep(800);
      await shot("3-reopened");
      assert.equal(await ask(page, "tarot_text", INTERPRETATION), fresh, "the reopened reading reads otherwise");
      // The note is a real field of the page too (a phone's keyboard): typed there, it is the note.
      const fields = () => page.evaluate(() => [...document.querySelectorAll("input.tarot-field")].map((i) => i.getAttribute("aria-label")));
      assert.equal((await fields()).length, 1, "no page field over the note");
      await page.tap("input.tarot-field");
      await page.keyboard.type("Calm after the storm", { delay: 20 });
      await page.keyboard.press("Enter");
      await sleep(300);
      assert.equal(await ask(page, "tarot_text", `${NOTE}/Texto`), "Calm after the storm");
      // Under the share notice the page's field steps aside: a tap on the notice's veil closes it.
      assert.match(await share(() => fields().then((f) => assert.deepEqual(f, [], "a page field lies over the open notice"))), /^Picture downloaded\./);
    });
  } finally {
    await context.close();
  }
});
