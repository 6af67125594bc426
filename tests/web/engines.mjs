// The three browser engines phones run, behind one small interface for the journeys of
// tests/web/engines.test.mjs: Blink (Debian's chromium) and Gecko (Debian's firefox-esr) through
// puppeteer-core (Gecko over WebDriver BiDi), WebKit (WebKitGTK's MiniBrowser) through Debian's
// WebKitWebDriver, W3C WebDriver over HTTP, under Xvfb. Every tap is the engine's own trusted
// touch input, every Back the browser's own.
//   page.goto(url)  page.evaluate(fn, ...args)  page.tap(x, y)  page.type(text)  page.back()
//   page.screenshot(file)
//   page.viewport   page.close()
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch as launchChromium } from "./browser.mjs";
import { sleep } from "./setting.mjs";

const require = createRequire(import.meta.url);
export const ENGINES = ["chromium", "firefox", "webkit"];
const FIREFOX = process.env.TAROT_FIREFOX || "/usr/bin/firefox-esr";
const WEBKIT_DRIVER = process.env.TAROT_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const MINIBROWSER = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/libexec/webkit2gtk-4.1/MiniBrowser"];

// What is missing to run an engine here, or null.
export function missing(engine) {
  if (engine === "firefox" && !existsSync(FIREFOX)) return `${FIREFOX} (apt-get install firefox-esr)`;
  if (engine === "webkit") {
    if (!existsSync(WEBKIT_DRIVER)) return `${WEBKIT_DRIVER} (apt-get install webkit2gtk-driver)`;
    if (!MINIBROWSER.some(existsSync)) return "WebKitGTK's MiniBrowser (apt-get install webkit2gtk-driver)";
    if (!process.env.DISPLAY) return "a display for WebKitGTK (run under xvfb-run)";
  }
  return null;
}

// The phone: `size` in CSS pixels at `ratio` device pixels each, its languages (first preferred).
export async function openEngine(engine, modules, { size = { width: 390, height: 844 }, ratio = 3, languages = ["es-ES"] } = {}) {
  if (engine === "webkit") return openWebKit(size, ratio, languages);
  let browser, page;
  // A browser whose set-up fails is closed here: left open, it would keep the test run from ending.
  try {
    if (engine === "chromium") {
      browser = await launchChromium(modules, [`--lang=${languages[0]}`]);
      page = await browser.browser.newPage();
      await page.emulate({ viewport: { ...size, deviceScaleFactor: ratio, isMobile: true, hasTouch: true },
                           userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
      await page.evaluateOnNewDocument((l) => {
        Object.defineProperty(navigator, "languages", { get: () => l });
        Object.defineProperty(navigator, "language", { get: () => l[0] });
      }, languages);
    } else {
      const puppeteer = require(join(modules, "node_modules", "puppeteer-core"));
      const profile = mkdtempSync(join(tmpdir(), "tarot-firefox-"));
      const b = await puppeteer.launch({
        browser: "firefox", executablePath: FIREFOX, headless: true, userDataDir: profile, protocolTimeout: 60000,
        extraPrefsFirefox: {
          "layout.css.devPixelsPerPx": String(ratio), "intl.accept_languages": languages.join(","),
          "dom.w3c_touch_events.enabled": 1, "browser.sessionstore.resume_from_crash": false,
          // The program draws without WebGL here, as on a phone whose graphics driver the browser
          // refuses: the path that must fill a high-density canvas too.
          "webgl.disabled": true,
        },
      });
      browser = { browser: b, async close() { await b.close().catch(() => {}); rmSync(profile, { recursive: true, force: true }); } };
      page = (await b.pages())[0] || (await b.newPage());
      // Firefox ESR 140 (Debian 12 without its updates) has no screen orientation override; the
      // viewport and ratio, sent with it, are set all the same.
      await page.setViewport(size).catch((e) => { if (!/setScreenOrientationOverride/.test(e.message)) throw e; });
    }
  } catch (e) {
    await browser?.close();
    throw e;
  }
  return {
    engine, ratio, viewport: size, browser,
    goto: (url) => page.goto(url, { waitUntil: "load" }),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    tap: (x, y) => page.touchscreen.tap(x, y),
    type: (text) => page.keyboard.type(text, { delay: 20 }),
    back: () => page.goBack({ timeout: 5000 }).catch(() => {}),
    async screenshot(file) {
      const png = await page.screenshot({ path: file });
      return Buffer.from(png);
    },
    close: () => browser.close(),
  };
}

let nextPort = 4600 + (process.pid % 200) * 2;

// WebKitGTK takes the page's languages from the C library's locale: the first language's, built
// into a private folder (LOCPATH) from the locales package's sources, as the machine may have none.
const locales = {};
function localeFor(language) {
  const name = `${language.replace("-", "_")}.UTF-8`;
  if (!locales[name]) {
    const dir = mkdtempSync(join(tmpdir(), "tarot-locale-"));
    const r = spawnSync("localedef", ["-i", language.replace("-", "_"), "-f", "UTF-8", join(dir, name)], { encoding: "utf8" });
    if (r.status !== 0) throw new Error(`localedef ${name} failed (apt-get install locales): ${r.stderr}`);
    locales[name] = { LOCPATH: dir, LC_ALL: name };
  }
  return locales[name];
}

async function openWebKit(size, ratio, languages) {
  const port = nextPort++;
  const env = { ...process.env, ...localeFor(languages[0]), GDK_SCALE: String(ratio), GDK_DPI_SCALE: "1" };
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], { stdio: ["ignore", "ignore", "inherit"], env });
  const base = `http://127.0.0.1:${port}`;
  async function call(method, path, body) {
    const r = await fetch(base + path, { method, headers: { "Content-Type": "application/json" },
                                         body: body === undefined ? undefined : JSON.stringify(body) });
    const j = await r.json();
    if (!r.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(j.value)}`);
    return j.value;
  }
  let session = null;
  for (let i = 0; i < 50 && !session; ++i) {
    try {
      session = await call("POST", "/session", { capabilities: { alwaysMatch: { browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: MINIBROWSER.find(existsSync),
        // As an iPhone's WebKit: sound starts only inside a person's gesture.
        args: ["--automation", "--media-playback-requires-user-gesture=true", "--autoplay-policy=deny"] } } } });
    } catch (e) {
      if (!/fetch failed|ECONNREFUSED/.test(String(e.cause || e))) throw e;
      await sleep(100);
    }
  }
  if (!session) throw new Error("WebKitWebDriver did not answer");
  const s = (method, path, body) => call(method, `/session/${session.sessionId}${path}`, body);
  const evaluate = async (fn, ...args) => {
    const r = await s("POST", "/execute/async", {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve().then(() => (${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                 .then((v) => done({ v: v === undefined ? null : v }), (e) => done({ e: String(e && e.stack || e) }));`,
      args,
    });
    if (r && r.e) throw new Error(`in WebKit: ${r.e}`);
    return r ? r.v : null;
  };
  // The window is sized so that the page, without the browser's own bars, is the phone's.
  await s("POST", "/url", { url: "about:blank" });
  let rect = { width: size.width, height: size.height };
  for (let i = 0; i < 3; ++i) {
    await s("POST", "/window/rect", rect);
    const inner = await evaluate(() => [innerWidth, innerHeight]);
    if (inner[0] === size.width && inner[1] === size.height) break;
    rect = { width: rect.width + size.width - inner[0], height: rect.height + size.height - inner[1] };
  }
  return {
    engine: "webkit", ratio, viewport: size,
    goto: (url) => s("POST", "/url", { url }),
    evaluate,
    tap: (x, y) => s("POST", "/actions", { actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "touch" },
      actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y) }, { type: "pointerDown", button: 0 },
                { type: "pause", duration: 30 }, { type: "pointerUp", button: 0 }] }] }),
    // The keys of a keyboard, one after the other, to the focused element.
    type: (text) => s("POST", "/actions", { actions: [{ type: "key", id: "keys",
      actions: [...text].flatMap((k) => [{ type: "keyDown", value: k }, { type: "keyUp", value: k }]) }] }),
    back: () => s("POST", "/back", {}),
    async screenshot(file) {
      const png = Buffer.from(await s("GET", "/screenshot"), "base64");
      writeFileSync(file, png);
      return png;
    },
    async close() {
      await s("DELETE", "").catch(() => {});
      driver.kill();
    },
  };
}
