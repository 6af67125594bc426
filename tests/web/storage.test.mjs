// The journal in the browser's storage (engine/platform/web/storage_glue.js): a journal of 3,000
// readings that an earlier build kept (emscripten's IDBFS) is taken over at the first launch; then
// a reading on each of several launches, and every save after the first writes only the blocks it
// changed, a few kilobytes against the file set's ~190 KB (weighed from outside the app, on every
// IndexedDB write, and as the page reports it); the store then holds a journal SQLite opens whole,
// with every reading, and the app found nothing to put aside.
//   TAROT_WEB_SITE, TAROT_NATIVE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { launch } from "./browser.mjs";
import { PHONE, artFolder, need } from "./setting.mjs";
import { serveSite, waitScene } from "./app_page.mjs";
import { JOURNAL, reading, seedOlderStore, watchWrites } from "./saves.mjs";

const site = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES"), native = need("TAROT_NATIVE");
const art = artFolder();
const work = mkdtempSync(join(tmpdir(), "tarot-storage-"));
const SEEDED = 3000, LAUNCHES = 4;
const BOUND = 16384;  // a reading's save: its row, the index's page and the file's header, block-sized

let server, browser, base;
before(async () => {
  ({ server, base } = await serveSite(site, join(work, "port")));
  browser = await launch(modules);
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  rmSync(work, { recursive: true, force: true });
});

// The journal file as the store holds it now, assembled from its blocks.
const storedJournal = (page) => page.evaluate((path) => new Promise((done, fail) => {
  const r = indexedDB.open("tarot-files");
  r.onerror = () => fail(r.error);
  r.onsuccess = () => {
    const t = r.result.transaction(["files", "blocks"], "readonly");
    const files = t.objectStore("files").getAllKeys(), file = t.objectStore("files").get(path);
    const blocks = t.objectStore("blocks").getAll(IDBKeyRange.bound([path, 0], [path, Infinity]));
    t.oncomplete = () => {
      const bytes = new Uint8Array(file.result ? file.result.size : 0);
      let at = 0;
      for (const b of blocks.result) { bytes.set(b, at); at += b.length; }
      r.result.close();
      done({ paths: files.result, size: bytes.length, pieces: at, base64: btoa(Array.from(bytes, (c) => String.fromCharCode(c)).join("")) });
    };
  };
}), JOURNAL);

function rowsIn(file) {
  const r = spawnSync("python3", ["-c", "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]);"
    + " print(c.execute('PRAGMA quick_check').fetchone()[0], c.execute('SELECT count(*) FROM readings').fetchone()[0])", file],
  { encoding: "utf8" });
  assert.equal(r.status, 0, r.stderr);
  const [check, rows] = r.stdout.trim().split(" ");
  return { check, rows: Number(rows) };
}

test("a journal kept by an earlier build is taken over, and after it each save writes only what changed", async () => {
  const fill = join(dirname(native), "bench", "journal_fill");
  assert.ok(existsSync(fill), `${fill} is missing (the native build's bench/journal_fill)`);
  const r = spawnSync(fill, [work, String(SEEDED)], { encoding: "utf8" });
  assert.equal(r.status, 0, r.stderr);
  const seeded = join(work, "journal.db");

  const page = await browser.browser.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile" });
  await watchWrites(page);
  await seedOlderStore(page, `${base}/manifest.webmanifest`, { [JOURNAL]: seeded });

  const saves = [];
  for (let launchNo = 0; launchNo < LAUNCHES; ++launchNo) {
    await page.goto(`${base}/?seed=${launchNo + 1}&consent-region=other`, { waitUntil: "load" });
    await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 50 });
    await waitScene(page, "MenuInicio", 30000);
    const from = await page.evaluate(() => window.storageCopies.length);
    await reading(page);
    // The copy that took the reading's save out (the app's report of it), with the bytes weighed
    // since the copy before it.
    const save = await page.waitForFunction((path, from) => {
      const copies = window.storageCopies;
      const i = copies.findIndex((c, k) => k >= from && (c.files || []).includes(path));
      return i >= 0 && { ...copies[i], files: copies[i].files, weighed: copies[i].idbBytes - (i > 0 ? copies[i - 1].idbBytes : 0) };
    }, { timeout: 20000, polling: 50 }, JOURNAL, from).then((h) => h.jsonValue());
    saves.push(save);
  }
  writeFileSync(join(art, "storage-saves.json"), JSON.stringify(saves, null, 2) + "\n");

  // The first launch took the older store's files over: its first copy wrote them all.
  assert.ok(saves[0].kept >= statSync(seeded).size, `the journal was not taken over: ${JSON.stringify(saves[0])}`);
  for (const [i, s] of saves.entries()) {
    if (i === 0) continue;
    assert.ok(s.written > 0 && s.written <= BOUND, `save ${i} wrote ${s.written} bytes (at most ${BOUND})`);
    assert.ok(s.weighed <= BOUND + 1024, `save ${i}: ${s.weighed} bytes went to IndexedDB (the page said ${s.written})`);
    assert.ok(s.written * 8 < s.kept, `save ${i} wrote ${s.written} of the ${s.kept} bytes kept`);
  }

  await page.goto(`${base}/?seed=9&consent-region=other`, { waitUntil: "load" });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 60000, polling: 50 });
  const stored = await storedJournal(page);
  assert.equal(stored.pieces, stored.size, "the journal's blocks do not cover the file");
  assert.ok(!stored.paths.some((p) => p.includes(".kept-")), `the app put a journal aside: ${stored.paths}`);
  const copy = join(work, "stored.db");
  writeFileSync(copy, Buffer.from(stored.base64, "base64"));
  assert.deepEqual(rowsIn(copy), { check: "ok", rows: SEEDED + LAUNCHES });
  await page.close();
});
