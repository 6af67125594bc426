// Pictures on demand, on a throttled phone link (1.5 Mbit/s, 150 ms): the first frame downloads no
// picture on demand (checked before the link is slowed); a 7-card reading asks for its faces as
// the spread starts; a face whose fetch fails is logged once and asked for again, and held back by
// the test leaves its card showing the back (compared with the back's own pixels) and, once let
// go, the face (compared with the face's). No service worker runs here (the worker's tests are
// pwa.test.mjs): each picture is the page's own request, seen and held by the test.
//   TAROT_WEB_SITE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { artFolder, need, sleep } from "./setting.mjs";
import { objectRect, phonePage, siteInBrowser, tapPath as tapPathOf, waitScene as waitSceneOf } from "./app_page.mjs";
import { cellColours, cellDistance, decodePng, readPng } from "./png.mjs";

const site = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES");
const art = artFolder();
const work = mkdtempSync(join(tmpdir(), "tarot-ondemand-"));
const FACE = /\/assets\/cards\/\d\d\.png$/;
const HELD = 2;  // the position whose face the test holds back

const app = siteInBrowser(site, modules, work);
let page;

const waitScene = (name, timeout = 30000) => waitSceneOf(page, name, timeout);
// An object's rectangle in the page's CSS pixels.
const cssRect = (path) => objectRect(page, path);
const tapPath = (path) => tapPathOf(page, path);
// How far the slot's pixels on screen are from a picture file drawn into it (0 to 255).
async function distanceTo(slot, file) {
  const shot = decodePng(Buffer.from(await page.screenshot({ clip: await cssRect(slot) })));
  const whole = { x: 0.1, y: 0.1, w: 0.8, h: 0.8 };  // the inside: the edges blend with the table
  return cellDistance(cellColours(shot, whole, 6), cellColours(readPng(file), whole, 6));
}

test("on a slow link the first frame needs no card face, and a reading shows each card's back until its face is there, also after a failed fetch", async () => {
  page = await phonePage(app.browser);
  page.on("pageerror", (e) => console.error("page error:", e.message));
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  // A first visit before any worker runs: every picture comes over the throttled link, none from a
  // worker's background fill (whose own requests the page's throttling does not slow).
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  // The face of one position fails the first time (the link dropped it), and is held back when
  // the page asks for it again.
  const requests = [], log = [];
  let held = null, dropped = null, faces = 0;
  page.on("console", (m) => log.push(m.text()));
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    requests.push(r.url());
    if (FACE.test(r.url()) && faces++ === HELD) {
      dropped = r.url();
      r.abort("failed");
    } else if (r.url() === dropped) held = r;
    else r.continue();
  });
  await page.goto(`${app.base}/?seed=7&consent-region=other`, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(() => window.tarotPage && window.tarotPage.marks.firstFrame, { timeout: 120000, polling: 50 });
  // What the page asked for before its first frame, by the page's own clock.
  const before = await page.evaluate(() => performance.getEntriesByType("resource")
    .filter((e) => e.startTime <= window.tarotPage.marks.firstFrame).map((e) => e.name));
  assert.ok(before.some((u) => u.endsWith("/tarot.data")), "the first download was not seen");
  assert.deepEqual(before.filter((u) => u.includes("/assets/")), [], "a picture on demand was fetched before the first frame");

  // The slow link from here on: the first download's 2 MB at 1.5 Mbit/s would only cost the test
  // time (bench_first_frame.mjs measures it); what arrives on demand comes over it.
  const bytes = 1.5e6 / 8;
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: bytes, uploadThroughput: bytes });
  await waitScene("MenuInicio");
  await sleep(300);
  await tapPath("Canvas/BotonBaraja78");
  await waitScene("MenuTiradas");
  await sleep(300);
  await tapPath("Canvas/Cuerpo/BotonTirada7");
  await waitScene("EscenaTiradaCartas");
  // The spread's faces are asked for as it starts, before any card is tapped.
  for (let i = 0; i < 100 && faces < 3; ++i) await sleep(100);
  assert.ok(dropped, `the spread asked for ${faces} faces before a tap`);
  const heldFace = join(site, "assets", "cards", dropped.split("/").pop());
  await sleep(300);
  for (let i = 0; i < 7; ++i) {
    await tapPath(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
    await sleep(150);
  }
  await sleep(1500);  // every card has landed, the interpretation not shown yet
  // The failed face is asked for again a few seconds later, while its card shows the back.
  for (let i = 0; i < 100 && !held; ++i) await sleep(100);
  assert.ok(held, "the face that failed was not asked for again");
  const faceUrls = requests.filter((u) => FACE.test(u));
  assert.equal(new Set(faceUrls).size, 7, `the reading asked for other faces than its seven: ${faceUrls.join(" ")}`);
  assert.equal(faceUrls.length, 8, "a face other than the failed one was asked for twice");
  const name = dropped.split("/").pop();
  assert.equal(log.filter((l) => l.includes("cannot fetch cards/" + name)).length, 1, `the failure is not logged once: ${log.join("\n")}`);
  const slot = `Canvas/Cuerpo/PanelTirada/Tirada7/Hueco${HELD}`;
  // The back is in the first download: the native build's assets hold the same file.
  const back = await distanceTo(slot, join(need("TAROT_ASSETS"), "cards", "back.png"));
  writeFileSync(join(art, "ondemand-1-back.png"), await page.screenshot());
  const backFromFace = await distanceTo(slot, heldFace);
  assert.ok(back < 12, `the held card does not show the back (distance ${back.toFixed(1)})`);
  assert.ok(backFromFace > back + 10, `the back and the face ${heldFace} look alike here (${backFromFace.toFixed(1)})`);

  await held.continue();
  let face = Infinity;
  for (let i = 0; i < 50 && face >= 12; ++i) {
    await sleep(200);
    face = await distanceTo(slot, heldFace);
  }
  writeFileSync(join(art, "ondemand-2-face.png"), await page.screenshot());
  assert.ok(face < 12, `the face ${heldFace} did not replace the back once it arrived (distance ${face.toFixed(1)})`);
  await page.close();
});
