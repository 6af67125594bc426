// What every browser test starts from: the repository's root, the variables tests/web/run.sh sets,
// the folder for screenshots, and the phone the pages are shown on.
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A variable the test command sets; a test run by hand without it says how to run it.
export function need(name) {
  const v = process.env[name];
  if (!v) throw new Error(`${name} is not set (run tests/web/run.sh)`);
  return v;
}

// TAROT_WEB_ART, or a new folder of its own.
export function artFolder() {
  const art = process.env.TAROT_WEB_ART || mkdtempSync(join(tmpdir(), "tarot-web-art-"));
  mkdirSync(art, { recursive: true });
  return art;
}

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
