// The app in a page, as the browser tests drive it: the site's server, the program's answers
// (the automation entry points of engine/platform/web), the screen shown, and taps on objects.
import assert from "node:assert/strict";
import { before, after } from "node:test";
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, root, sleep } from "./setting.mjs";

// scripts/web/serve.py on `site`; port 0 picks a free one. Resolves once it listens.
export async function serveSite(site, portFile, port = 0) {
  rmSync(portFile, { force: true });  // a folder used again holds the last run's
  const server = spawn("python3", [join(root, "scripts/web/serve.py"), site, "--port", String(port), "--port-file", portFile, "--quiet"],
                       { stdio: ["ignore", "ignore", "inherit"] });
  for (let i = 0; i < 100 && !existsSync(portFile); ++i) await sleep(50);
  assert.ok(existsSync(portFile), "the site server did not start");
  const listening = Number(readFileSync(portFile, "utf8").trim());
  return { server, port: listening, base: `http://127.0.0.1:${listening}` };
}

// The built site served and a browser started for a test file's tests: before they run, and
// ended after them with the file's work folder. Its fields are set once `before` has run.
export function siteInBrowser(site, modules, work) {
  const app = { server: null, base: "", browser: null };
  before(async () => {
    ({ server: app.server, base: app.base } = await serveSite(site, join(work, "port")));
    app.browser = await launch(modules);
  });
  after(async () => {
    if (app.browser) await app.browser.close();
    if (app.server) app.server.kill();
    rmSync(work, { recursive: true, force: true });
  });
  return app;
}

// A new page as a phone shows it: PHONE's screen and an Android browser's name.
export async function phonePage(browser) {
  const page = await browser.browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  return page;
}

// A program's answer as text: `tarot_scene` and the like without an argument, `tarot_text` and
// `tarot_rect` with an object's path.
export const ask = (page, name, arg) => page.evaluate((f, a) => Module.UTF8ToString(
  a === undefined ? Module["_" + f]() : Module.ccall(f, "number", ["string"], [a])), name, arg);

export async function waitScene(page, name, timeout = 15000) {
  await page.waitForFunction((n) => window.Module && Module._tarot_scene && Module.UTF8ToString(Module._tarot_scene()) === n,
                             { timeout, polling: 100 }, name).catch(async () => {
    assert.fail(`expected the screen ${name}, found ${await ask(page, "tarot_scene").catch(() => "?")}`);
  });
}

// Canvas units to page points: the canvas takes the element's shape, at the size in units the
// program says (a short side of 1080, or more on a square or a tablet: engine/ui/Canvas.h).
export async function toPage(page, p) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, units: Number(Module.UTF8ToString(Module.ccall("tarot_canvas", "number", [], [])).split(" ")[0]) };
  });
  const scale = box.w / box.units;
  return { x: box.x + p.x * scale, y: box.y + p.y * scale };
}

// A visible object's rectangle in page points.
export async function objectRect(page, path) {
  const r = await ask(page, "tarot_rect", path);
  assert.ok(r, `no visible object at ${path}`);
  const [x, y, w, h] = r.split(" ").map(Number);
  const a = await toPage(page, { x, y }), b = await toPage(page, { x: x + w, y: y + h });
  return { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y };
}

// A tap at the centre of a visible object, as a finger's.
export async function tapPath(page, path) {
  const r = await objectRect(page, path);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

// The native headless app on a script of `lines` in a folder of its own (settings and journal
// fresh there); the labels' texts its `text` lines printed, by path.
export function nativeRun(native, assets, dir, lines, args) {
  mkdirSync(dir, { recursive: true });
  const script = join(dir, "script.txt");
  writeFileSync(script, lines.join("\n") + "\n");
  const r = spawnSync(native, ["--headless", "--assets", assets, "--config-dir", join(dir, "config"), "--data-dir", join(dir, "data"),
                               "--script", script, ...args], { encoding: "utf8", timeout: 120000 });
  assert.equal(r.status, 0, `the native app on ${script} failed: ${r.stderr}`);
  const texts = {};
  for (const line of r.stdout.split("\n")) {
    const m = /^(\S+) = (".*")$/.exec(line);
    if (m) texts[m[1]] = JSON.parse(m[2]);
  }
  return texts;
}
