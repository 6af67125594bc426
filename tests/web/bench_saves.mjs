// Benchmark, not a test: what a reading's save writes to the browser's storage. A journal of
// READINGS readings (bench/journal_fill) is put in the store the way earlier builds kept files, the
// site is launched once (it takes the files over), and then each of SAVES readings is weighed: the
// bytes handed to IndexedDB from the reading's first tap until the writes have been still for a
// second. Works on this build's site and on an earlier one (whose store is that older one).
//   node tests/web/bench_saves.mjs SITE MODULES JOURNAL_FILL [READINGS] [SAVES]
// (SITE from scripts/web/build.sh, MODULES from tests/web/deps.sh, JOURNAL_FILL the native build's
// bench/journal_fill.) Prints one JSON line per save and a summary line.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, sleep } from "./setting.mjs";
import { serveSite, waitScene } from "./app_page.mjs";
import { JOURNAL, reading, seedOlderStore, watchWrites } from "./saves.mjs";

const [site, modules, fill, readingsArg, savesArg] = process.argv.slice(2);
if (!site || !modules || !fill) {
  console.error("usage: node tests/web/bench_saves.mjs SITE MODULES JOURNAL_FILL [READINGS] [SAVES]");
  process.exit(2);
}
const readings = Number(readingsArg || 3000), saves = Number(savesArg || 5);
const work = mkdtempSync(join(tmpdir(), "tarot-bench-saves-"));
const made = spawnSync(fill, [work, String(readings)], { encoding: "utf8" });
if (made.status !== 0) throw new Error(made.stderr);
const { server, base } = await serveSite(site, join(work, "port"));
const browser = await launch(modules);
try {
  const page = await browser.browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await watchWrites(page);
  await seedOlderStore(page, `${base}/manifest.webmanifest`, { [JOURNAL]: join(work, "journal.db") });
  await page.goto(`${base}/?seed=3&consent-region=other`, { waitUntil: "load" });
  await waitScene(page, "MenuInicio", 60000);
  const weighed = () => page.evaluate(() => window.idbBytes);
  async function still() {
    for (let last = await weighed(); ; ) {
      await sleep(1000);
      const now = await weighed();
      if (now === last) return now;
      last = now;
    }
  }
  await still();
  const per = [];
  for (let i = 0; i < saves; ++i) {
    const before = await still();
    await reading(page);
    const bytes = (await still()) - before;
    per.push(bytes);
    console.log(JSON.stringify({ save: i + 1, bytes }));
    await page.goto(`${base}/?seed=${4 + i}&consent-region=other`, { waitUntil: "load" });
    await waitScene(page, "MenuInicio", 60000);
  }
  const sorted = [...per].sort((a, b) => a - b);
  console.log(JSON.stringify({ readings, journalBytes: statSync(join(work, "journal.db")).size, saves,
                               medianBytesPerSave: sorted[Math.floor(sorted.length / 2)], maxBytesPerSave: sorted[sorted.length - 1] }));
} finally {
  await browser.close();
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
