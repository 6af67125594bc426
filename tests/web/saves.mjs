// The journal's saves in a page, as tests/web/storage.test.mjs and tests/web/bench_saves.mjs watch
// them: a journal put in the browser's storage the way the app's earlier builds kept files
// (emscripten's IDBFS: one record per file, the whole file), the bytes every IndexedDB write hands
// over (counted from outside the app), and a reading saved through the screens.
import { readFileSync } from "node:fs";
import { tapPath, waitScene } from "./app_page.mjs";
import { sleep } from "./setting.mjs";

export const HOME = "/home/web_user";
export const JOURNAL = ".local/share/tarot/journal.db";

// Before the page's scripts: every value put in IndexedDB is weighed (its bytes, typed arrays
// inside it counted), and the app's copies to its storage are kept in order (window.storageCopies,
// each with the bytes weighed until it was reported).
export async function watchWrites(page) {
  await page.evaluateOnNewDocument(() => {
    const weigh = (v) => (v instanceof ArrayBuffer || ArrayBuffer.isView(v) ? v.byteLength
      : v && typeof v === "object" && !(v instanceof Date) ? Object.values(v).reduce((a, x) => a + weigh(x), 0) : 0);
    window.idbBytes = 0;
    for (const name of ["put", "add"]) {
      const original = IDBObjectStore.prototype[name];
      IDBObjectStore.prototype[name] = function (value, ...rest) {
        window.idbBytes += weigh(value);
        return original.call(this, value, ...rest);
      };
    }
    window.storageCopies = [];
    let module;
    Object.defineProperty(window, "Module", {
      configurable: true,
      get: () => module,
      set: (m) => {
        if (m === module) return;  // the program's own `var Module = Module`
        module = m;
        const told = m.tarotStorageSynced;
        m.tarotStorageSynced = (copy) => {
          window.storageCopies.push({ ...copy, idbBytes: window.idbBytes });
          if (told) told(copy);
        };
      },
    });
  });
}

// Puts `files` ({ path under the home folder: a file's path on disk }) in the older builds' store,
// from a page of the site that is not the app (`at`), so that the app finds them at its start.
export async function seedOlderStore(page, at, files) {
  await page.goto(at);
  const given = Object.fromEntries(Object.entries(files).map(([p, f]) => [p, readFileSync(f).toString("base64")]));
  await page.evaluate((home, given) => new Promise((done, fail) => {
    const r = indexedDB.open(home, 21);
    r.onupgradeneeded = () => r.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
    r.onerror = () => fail(r.error);
    r.onsuccess = () => {
      const t = r.result.transaction("FILE_DATA", "readwrite"), store = t.objectStore("FILE_DATA");
      const when = new Date();
      const folders = new Set();
      for (const p of Object.keys(given)) {
        const parts = p.split("/");
        for (let i = 1; i < parts.length; ++i) folders.add(parts.slice(0, i).join("/"));
      }
      for (const f of folders) store.put({ timestamp: when, mode: 0o40755 }, `${home}/${f}`);
      for (const [p, b64] of Object.entries(given)) {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        store.put({ timestamp: when, mode: 0o100600, contents: bytes }, `${home}/${p}`);
      }
      t.oncomplete = () => { r.result.close(); done(); };
      t.onerror = () => fail(t.error);
    };
  }), HOME, given);
}

// From the main menu: a 3-card reading of the 22 Arcana, to its interpretation.
export async function reading(page) {
  const shown = (path) => page.waitForFunction((p) => Module.UTF8ToString(Module.ccall("tarot_rect", "number", ["string"], [p])) !== "",
                                               { timeout: 20000, polling: 50 }, path);
  const tap = async (path) => {
    await shown(path);
    await tapPath(page, path);
  };
  // A screen takes taps once its opening has settled, as the other journeys wait.
  await waitScene(page, "MenuInicio", 30000);
  await sleep(300);
  await tap("Canvas/BotonBaraja22");
  await waitScene(page, "MenuTiradas");
  await sleep(300);
  await tap("Canvas/Cuerpo/BotonTirada3");
  await waitScene(page, "EscenaTiradaCartas");
  await sleep(500);
  for (let i = 0; i < 3; ++i) await tap(`Canvas/Cuerpo/PanelBaraja/Carta${i}`);
  await shown("Canvas/Cuerpo/PanelInterpretacion");
}
