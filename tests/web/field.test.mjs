// The question as a real text field of the page, in Chromium as a phone: it lies over the engine's
// field, is named for a screen reader, takes the focus from a tap (which brings up a phone's
// keyboard) or from the live region's button, and what the browser's keyboard events and an input
// method's composing put in it reaches the reading's question: no more than 200 characters, the
// window's own keys (Backspace, Escape as Back) not acting twice.
//   TAROT_WEB_SITE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, artFolder, need, sleep } from "./setting.mjs";
import { ask, objectRect, serveSite, tapPath, waitScene } from "./app_page.mjs";

const site = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES");
const art = artFolder();
const work = mkdtempSync(join(tmpdir(), "tarot-field-"));
const FIELD = "Canvas/Cuerpo/Pregunta";
const INTERPRETATION = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
let browser, server, base, page;

const shown = () => ask(page, "tarot_text", `${FIELD}/Texto`);
const input = () => page.evaluate(() => {
  const all = [...document.querySelectorAll("input.tarot-field")];
  const i = all[0];
  if (!i) return { count: 0 };
  const r = i.getBoundingClientRect();
  return { count: all.length, value: i.value, label: i.getAttribute("aria-label"), focused: document.activeElement === i,
           rect: { x: r.x, y: r.y, width: r.width, height: r.height } };
});
async function until(check, what) {
  for (let i = 0; i < 50; ++i) {
    if (await check()) return;
    await sleep(100);
  }
  assert.fail(`never ${what}: field ${JSON.stringify(await input())}, shown ${JSON.stringify(await shown())}`);
}

before(async () => {
  ({ server, base } = await serveSite(site, join(work, "port")));
  browser = await launch(modules);
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  rmSync(work, { recursive: true, force: true });
});

test("the question is the page's own text field: a tap, keys, composed accents, the limit, to the reading", async () => {
  page = await browser.browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["en-GB"] });
    Object.defineProperty(navigator, "language", { get: () => "en-GB" });
  });
  await page.goto(`${base}/?seed=7&consent-region=other`, { waitUntil: "load" });
  await waitScene(page, "MenuInicio", 60000);
  await sleep(300);
  await tapPath(page, "Canvas/BotonBaraja78");
  await waitScene(page, "MenuTiradas");
  await sleep(300);
  await tapPath(page, "Canvas/Cuerpo/BotonTirada3");
  await waitScene(page, "EscenaTiradaCartas");
  await until(async () => (await input()).label === "What do you ask the cards?", "laid a field named as asked over the question");

  // Over the engine's field, named as its placeholder says.
  let f = await input();
  const engineRect = await objectRect(page, FIELD);
  for (const k of ["x", "y", "width", "height"])
    assert.ok(Math.abs(f.rect[k] - engineRect[k]) < 1.5, `the page's field is not over the engine's (${k}): ${JSON.stringify([f.rect, engineRect])}`);
  assert.equal(f.count, 1);
  assert.equal(f.value, "");

  // A finger's tap gives it the focus, and the engine's field is edited (its caret).
  await page.touchscreen.tap(f.rect.x + f.rect.width / 2, f.rect.y + f.rect.height / 2);
  await until(async () => (await input()).focused && (await shown()) === "|", "took the focus and edited the engine's field");

  // Past 200 characters (a four-byte moon counts as one): the rest is dropped, in the page's field too.
  await page.keyboard.sendCharacter("x".repeat(150) + "\u{1F319}".repeat(100));
  await until(async () => [...(await input()).value].length === 200, "kept 200 characters");
  f = await input();
  assert.equal(f.value, "x".repeat(150) + "\u{1F319}".repeat(50));
  assert.equal(await shown(), f.value + "|");
  await page.evaluate(() => document.querySelector("input.tarot-field").select());
  await page.keyboard.press("Backspace");
  await until(async () => (await shown()) === "|", "emptied the field");

  // Keys, then accents composed as dead keys and input methods compose them; one Backspace erases
  // one character (the window's own Backspace does not act as well).
  await page.keyboard.type("Will I travel to Espana");
  const cdp = await page.createCDPSession();
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  for (const [dead, composed] of [["~", "\u00f1"], ["", "a"], [" ", " "]]) {
    if (dead) await cdp.send("Input.imeSetComposition", { text: dead, selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.insertText", { text: composed });
  }
  await page.keyboard.type("with Jos");
  await cdp.send("Input.imeSetComposition", { text: "\u00b4", selectionStart: 1, selectionEnd: 1 });
  await until(async () => (await shown()).endsWith("Jos\u00b4|"), "showed what is being composed");
  await cdp.send("Input.insertText", { text: "\u00e9" });
  await cdp.send("Input.imeSetComposition", { text: "\u00b8", selectionStart: 1, selectionEnd: 1 });
  await cdp.send("Input.insertText", { text: " and Fran\u00e7oise?" });
  const question = "Will I travel to Espa\u00f1a with Jos\u00e9 and Fran\u00e7oise?";
  await until(async () => (await input()).value === question && (await shown()) === question + "|", "took the composed question");

  // Escape ends the typing and is no Back: the screen stays. A tap on the live region's button for
  // the field (a screen reader's way in) gives the page's field the focus again, text kept.
  await page.keyboard.press("Escape");
  await until(async () => !(await input()).focused && (await shown()) === question, "ended the editing on Escape");
  await sleep(300);
  assert.equal(await ask(page, "tarot_scene"), "EscenaTiradaCartas", "Escape while typing left the screen");
  await page.evaluate((q) => [...document.querySelectorAll("#screen-text button")].find((b) => b.textContent.includes(q))?.click(), question);
  await until(async () => (await input()).focused && (await shown()) === question + "|", "took the focus from the live region's button");
  await page.keyboard.press("Enter");
  await until(async () => !(await input()).focused, "ended the editing on Enter");
  await page.screenshot({ path: join(art, "field-question.png") });

  // The first card closes the question; it heads the interpretation as typed.
  for (let i = 0; i < 3; ++i) {
    await tapPath(page, `Canvas/Cuerpo/PanelBaraja/Carta${i}`);
    await sleep(150);
  }
  await until(async () => (await input()).count === 0, "took the page's field away once the cards were drawn");
  await page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_text", "number", ["string"], [p])) !== "",
                             { timeout: 15000, polling: 100 }, INTERPRETATION);
  const reading = await ask(page, "tarot_text", INTERPRETATION);
  assert.ok(reading.startsWith(`<color=#E8C872>${question}</color>\n\n`), reading.slice(0, 120));
  await page.close();
});
