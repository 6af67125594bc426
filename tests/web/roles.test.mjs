// The live region's roles and states, as a screen reader meets them in the page: a heading on
// every screen, the options screen's switches saying whether they are on (and changing when
// pressed), the language buttons saying which is pressed, a long text's headings apart from its
// paragraphs, the gallery's cards the items of one list and their names not in capitals.
//   TAROT_WEB_SITE, TAROT_WEB_MODULES, TAROT_WEB_ART as for browser.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { need, sleep } from "./setting.mjs";
import { phonePage, siteInBrowser, waitScene as waitSceneOf } from "./app_page.mjs";

const site = need("TAROT_WEB_SITE"), modules = need("TAROT_WEB_MODULES");
const work = mkdtempSync(join(tmpdir(), "tarot-roles-"));
const app = siteInBrowser(site, modules, work);
let page;

// What the region holds: headings, paragraphs, and each button with its role and state.
const region = () => page.evaluate(() => {
  const r = document.getElementById("screen-text");
  if (!r) return null;
  return {
    headings: [...r.querySelectorAll("h2")].map((h) => h.textContent),
    texts: [...r.querySelectorAll("p")].map((p) => p.textContent),
    buttons: [...r.querySelectorAll("button")].map((b) => ({
      label: b.textContent, role: b.getAttribute("role"), checked: b.getAttribute("aria-checked"),
      pressed: b.getAttribute("aria-pressed"), listed: !!b.closest("ul > li") })),
  };
});
async function waitRegion(check, what) {
  for (let i = 0; i < 100; ++i) {
    const r = await region();
    if (r && check(r)) return r;
    await sleep(100);
  }
  assert.fail(`the live region never ${what}: ${JSON.stringify(await region())}`);
}
const press = (label) => page.evaluate((l) => {
  const b = [...document.querySelectorAll("#screen-text button")].find((x) => x.textContent === l);
  if (b) b.click();
  return !!b;
}, label);
const button = (r, label) => r.buttons.find((b) => b.label === label);


test("switches say whether they are on, screens and long texts have headings, the gallery is a list", async () => {
  page = await phonePage(app.browser);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["en-GB"] });
    Object.defineProperty(navigator, "language", { get: () => "en-GB" });
  });
  await page.goto(`${app.base}/?seed=7&consent-region=other`, { waitUntil: "load" });
  await waitSceneOf(page, "MenuInicio", 60000);

  await waitRegion((r) => r.buttons.some((b) => b.label === "Options"), "offered the options");
  assert.ok(await press("Options"));
  await waitSceneOf(page, "EscenaOpciones");
  let r = await waitRegion((x) => x.buttons.some((b) => b.role === "switch"), "offered a switch");
  assert.ok(r.headings.includes("Options"), `the options screen has a heading: ${JSON.stringify(r.headings)}`);
  for (const name of ["Reduce motion", "Larger text"]) {
    const b = button(r, name);
    assert.ok(b, `${name} is named by its words alone: ${JSON.stringify(r.buttons)}`);
    assert.equal(b.role, "switch");
    assert.equal(b.checked, "false", `${name} starts off`);
  }
  const languages = r.buttons.filter((b) => b.pressed !== null);
  assert.deepEqual(languages.map((b) => b.pressed).sort(), ["false", "false", "true"], "one language pressed");
  assert.ok(await press("Larger text"));
  r = await waitRegion((x) => button(x, "Larger text")?.checked === "true", "said Larger text is on once pressed");
  assert.equal(button(r, "Reduce motion").checked, "false", "the other switch stays off");
  assert.ok(await press("Larger text"));
  await waitRegion((x) => button(x, "Larger text")?.checked === "false", "said Larger text is off again");

  // The Arcana: the title a heading, the text in paragraphs.
  assert.ok(await press("Back"));
  await waitSceneOf(page, "MenuInicio");
  await waitRegion((x) => x.buttons.some((b) => b.label === "About the Arcana"), "offered the Arcana");
  assert.ok(await press("About the Arcana"));
  await waitSceneOf(page, "EscenaExplicacionArcanos");
  r = await waitRegion((x) => x.headings.length > 0 && x.texts.length > 1, "read the Arcana: its title a heading, its text in paragraphs");
  assert.ok(r.headings.includes("About the Arcana"), JSON.stringify(r.headings));
  assert.ok(r.texts.every((t) => !r.headings.some((h) => t.startsWith(h + " "))), "no heading runs into its text");

  // The gallery: its cards are one list, named in small letters.
  const gallery = r.buttons.find((b) => !["Back", "About the Arcana"].includes(b.label));
  assert.ok(gallery && (await press(gallery.label)));
  await waitSceneOf(page, "EscenaGaleria");
  r = await waitRegion((x) => x.buttons.filter((b) => b.listed).length > 10, "listed the gallery's cards");
  const cards = r.buttons.filter((b) => b.listed);
  assert.ok(!button(r, "Back").listed, "the way back is not a card");
  assert.ok(cards.every((b) => /[a-z]/.test(b.label)), `names not in capitals: ${cards.map((b) => b.label).slice(0, 5)}`);
  await page.close();
});
