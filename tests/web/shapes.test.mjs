// The web build on screens that are not an upright phone: a phone turned (844 x 390), a tablet
// upright (820 x 1180) and a 16:10 laptop window (1280 x 800), in each engine of
// tests/web/engines.mjs. At each: the canvas takes the page's shape and holds its layouts whole,
// and the menu, the spread menu and a 3-card reading pass the app's own layout check (the one the
// automation script's `check-layout` line runs: text below 14 CSS px, a touch area below 44, text
// or objects outside their frame or the canvas, overlapping controls), with a button measured in
// the page as well.
//   TAROT_WEB_SITE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs; TAROT_WEB_ENGINES
//   limits the engines (comma-separated).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { ENGINES, missing, openEngine } from "./engines.mjs";
import { artFolder, need, sleep } from "./setting.mjs";
import { serveSite } from "./app_page.mjs";

const site = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES");
const art = artFolder();
const engines = process.env.TAROT_WEB_ENGINES ? process.env.TAROT_WEB_ENGINES.split(",") : ENGINES;
const SHAPES = [{ width: 844, height: 390 }, { width: 820, height: 1180 }, { width: 1280, height: 800 }];

let server, base;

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
const sceneIs = (p, name) => until(p, `expected the screen ${name}`, async () => (await ask(p, "tarot_scene")) === name || ask(p, "tarot_scene"));
// The canvas element in page points, and the canvas's size in units.
async function canvas(p) {
  const box = await p.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
  const [w, h] = (await ask(p, "tarot_canvas")).split(" ").map(Number);
  return { ...box, units: { w, h }, scale: box.w / w };
}
async function pageRect(p, path) {
  const r = await ask(p, "tarot_rect", path);
  assert.ok(r, `${p.engine}: no visible object at ${path}`);
  const [x, y, w, h] = r.split(" ").map(Number);
  const c = await canvas(p);
  return { x: c.x + x * c.scale, y: c.y + y * c.scale, w: w * c.scale, h: h * c.scale };
}
async function tapPath(p, path) {
  const r = await pageRect(p, path);
  await p.tap(r.x + r.w / 2, r.y + r.h / 2);
}
async function layoutPasses(p, where) {
  await sleep(700);  // the screen's entrance over
  const problems = (await ask(p, "tarot_layout")).split("\n").filter(Boolean);
  await p.screenshot(join(art, `shapes-${p.engine}-${p.viewport.width}x${p.viewport.height}-${where}.png`));
  assert.deepEqual(problems, [], `${p.engine} at ${p.viewport.width}x${p.viewport.height}: ${where}`);
}

before(async () => {
  const absent = engines.map((e) => [e, missing(e)]).filter(([, m]) => m);
  assert.deepEqual(absent, [], `engines that cannot run here: ${absent.map(([e, m]) => `${e}: ${m}`).join("; ")}`);
  ({ server, base } = await serveSite(site, join(art, "shapes-port")));
});

after(() => {
  if (server) server.kill();
});

for (const engine of engines) {
  test(`${engine}: a turned phone, an upright tablet and a laptop window`, async (t) => {
    for (const size of SHAPES) {
      await t.test(`${size.width}x${size.height}`, async () => {
        const p = await openEngine(engine, modules, { size, ratio: 2, languages: ["en-GB"] });
        try {
          await p.goto(`${base}/?seed=5&consent-region=other`);
          await until(p, "no first frame", () => p.evaluate(() => Boolean(window.tarotPage && window.tarotPage.marks.firstFrame)), 60000);
          await sceneIs(p, "MenuInicio");

          const c = await canvas(p);
          assert.ok(Math.abs(c.w / c.h - c.units.w / c.units.h) < 0.01,
                    `${engine}: a canvas of ${c.units.w} x ${c.units.h} units in a ${c.w} x ${c.h} element`);
          const wide = size.width * 5 > size.height * 6;
          const frame = wide ? { w: 1900, h: 1080 } : { w: 1080, h: 1900 };
          assert.ok(c.units.w >= frame.w - 0.5 && c.units.h >= frame.h - 0.5,
                    `${engine}: a canvas of ${c.units.w} x ${c.units.h} units cannot hold the ${frame.w} x ${frame.h} layouts`);
          await layoutPasses(p, "menu");
          // Measured in the page, not by the app's own figures: a menu button a finger can take.
          const button = await pageRect(p, "Canvas/BotonDiario");
          assert.ok(button.h >= 44, `${engine}: the journal button is ${button.h} CSS px high`);

          await tapPath(p, "Canvas/BotonBaraja22");
          await sceneIs(p, "MenuTiradas");
          await layoutPasses(p, "spreads");
          await tapPath(p, "Canvas/Cuerpo/BotonTirada3");
          await sceneIs(p, "EscenaTiradaCartas");
          await sleep(700);
          for (const i of [0, 1, 2]) await tapPath(p, `Canvas/Cuerpo/PanelBaraja/Carta${i}`);
          await until(p, "no interpretation after three cards", async () =>
            (await ask(p, "tarot_rect", "Canvas/Cuerpo/PanelInterpretacion")) !== "" &&
            (await ask(p, "tarot_text", "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion")).length > 100, 20000);
          await sleep(1500);  // the cards landed and turned
          await layoutPasses(p, "reading");
        } finally {
          await p.close();
        }
      });
    }
  });
}
