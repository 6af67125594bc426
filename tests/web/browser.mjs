// Starts Debian's chromium for a test: headless, no network of its own, a fresh profile, and the
// sandbox kept unless we run as root (where chromium refuses to start with it).
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, delimiter } from "node:path";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);

export function findChromium() {
  const set = process.env.TAROT_CHROMIUM;
  if (set) {
    if (!existsSync(set)) throw new Error(`TAROT_CHROMIUM names ${set}, which does not exist`);
    return set;
  }
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = join(dir, name);
      if (dir && existsSync(p)) return p;
    }
  }
  throw new Error("chromium is not on PATH (apt-get install chromium, or set TAROT_CHROMIUM)");
}

export async function launch(modulesDir, extraArgs = []) {
  const puppeteer = require(join(modulesDir, "node_modules", "puppeteer-core"));
  const profile = mkdtempSync(join(tmpdir(), "tarot-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, ...extraArgs,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           ignoreDefaultArgs: ["--headless=new"], protocolTimeout: 60000 });
  return {
    browser, profile,
    async close() {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
