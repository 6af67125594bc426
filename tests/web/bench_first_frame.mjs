// Benchmark, not a test: time from navigation to the first frame and the bytes the page took
// before it, on a first visit under Chromium's network throttling and then from the offline copy.
//   node tests/web/bench_first_frame.mjs SITE MODULES
// (SITE from scripts/web/build.sh, MODULES from tests/web/deps.sh.) Prints one JSON line per link.
import { spawn } from "node:child_process";
import { existsSync, readFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";

const [site, modules] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: node tests/web/bench_first_frame.mjs SITE MODULES");
  process.exit(2);
}
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const LINKS = [
  { name: "localhost", latency: 0, mbit: 0 },
  { name: "9 Mbit/s 85 ms", latency: 85, mbit: 9 },
  { name: "1.5 Mbit/s 150 ms", latency: 150, mbit: 1.5 },
];

const portFile = join(mkdtempSync(join(tmpdir(), "tarot-bench-")), "port");
const server = spawn("python3", [join(root, "scripts/web/serve.py"), site, "--port", "0", "--port-file", portFile, "--quiet"],
                     { stdio: ["ignore", "ignore", "inherit"] });
for (let i = 0; i < 100 && !existsSync(portFile); ++i) await sleep(50);
const base = `http://127.0.0.1:${readFileSync(portFile, "utf8").trim()}`;

async function visit(browser, link) {
  const page = await browser.browser.newPage();
  await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                       userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  if (link.mbit > 0) {
    const bytes = (link.mbit * 1e6) / 8;
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: link.latency,
                                                         downloadThroughput: bytes, uploadThroughput: bytes });
  }
  // Bytes on the wire (compressed, with headers) of every response finished before the first frame.
  let wire = 0, done = false;
  cdp.on("Network.loadingFinished", (e) => { if (!done) wire += e.encodedDataLength; });
  await page.goto(`${base}/?seed=7&consent-region=other`, { waitUntil: "load", timeout: 180000 });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 180000, polling: 20 });
  done = true;
  const firstFrameMs = await page.evaluate(() => window.tarotPage.marks.firstFrame);
  // The offline copy is whole once the worker is active: the next visit comes from it.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.close();
  return { firstFrameMs: Math.round(firstFrameMs), wireBytes: wire };
}

for (const link of LINKS) {
  const browser = await launch(modules);
  try {
    const first = await visit(browser, link);
    await sleep(300);
    const cached = await visit(browser, link);
    console.log(JSON.stringify({ link: link.name, firstVisit: first, fromCache: cached }));
  } finally {
    await browser.close();
  }
}
server.kill();
