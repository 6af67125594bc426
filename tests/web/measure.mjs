// Measurements of the web build in chromium (not a test): time from navigation to the first frame
// on this machine, over fresh profiles, and the loop's passes on a still screen.
//   node tests/web/measure.mjs SITE MODULES [RUNS]
import { spawn } from "node:child_process";
import { existsSync, readFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";

const [site, modules, runsArg] = process.argv.slice(2);
if (!site || !modules) throw new Error("usage: node tests/web/measure.mjs SITE MODULES [RUNS]");
const runs = Number(runsArg || 5);
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const portFile = join(mkdtempSync(join(tmpdir(), "tarot-measure-")), "port");
const server = spawn("python3", [join(root, "scripts/web/serve.py"), site, "--port", "0", "--port-file", portFile, "--quiet"]);
while (!existsSync(portFile)) await new Promise((r) => setTimeout(r, 50));
const base = `http://127.0.0.1:${readFileSync(portFile, "utf8").trim()}`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const firstFrames = [];
let idle = null;
try {
  for (let i = 0; i < runs; ++i) {
    const b = await launch(modules);
    const page = await b.browser.newPage();
    await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                         userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await page.goto(`${base}/?consent-region=other`);
    await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 20 });
    firstFrames.push(await page.evaluate(() => window.tarotPage.marks.firstFrame));
    if (i === 0) {
      await sleep(3500);  // the main menu, still
      const p0 = await page.evaluate(() => Module._tarot_passes());
      await sleep(10000);
      idle = (await page.evaluate(() => Module._tarot_passes())) - p0;
    }
    await b.close();
  }
} finally {
  server.kill();
}
firstFrames.sort((a, b) => a - b);
console.log(JSON.stringify({ runs, firstFrameMs: firstFrames.map(Math.round), medianMs: Math.round(firstFrames[Math.floor(runs / 2)]),
                             loopPassesOnStillScreenIn10s: idle }, null, 1));
