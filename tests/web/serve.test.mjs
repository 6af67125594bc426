// The site server (scripts/web/serve.py) on a small fixture folder: every file carries a tag of
// its content, a request naming that tag gets 304 with no body, the compressed copies (the
// smallest the browser takes) have tags of their own, a copy older than its file is passed over,
// and a file changed in place (same size, same time) gets a new tag.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = mkdtempSync(join(tmpdir(), "tarot-serve-"));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let server, port;

const WASM = Buffer.from("\0asm\x01\0\0\0" + "code ".repeat(200));
writeFileSync(join(site, "index.html"), "<!doctype html><p>page</p>");
writeFileSync(join(site, "tarot.wasm"), WASM);
writeFileSync(join(site, "tarot.wasm.gz"), gzipSync(WASM));
const SCRIPT = Buffer.from("console.log('program');\n".repeat(50));
writeFileSync(join(site, "tarot.js"), SCRIPT);
writeFileSync(join(site, "tarot.js.gz"), gzipSync(SCRIPT));
writeFileSync(join(site, "tarot.js.br"), brotliCompressSync(SCRIPT));

function get(path, headers = {}) {
  return new Promise((done, fail) => {
    const r = request({ host: "127.0.0.1", port, path, headers }, (res) => {
      const parts = [];
      res.on("data", (c) => parts.push(c));
      res.on("end", () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    r.on("error", fail);
    r.end();
  });
}

before(async () => {
  const portFile = join(site, "..", `${site.split("/").pop()}.port`);
  server = spawn("python3", [join(root, "scripts/web/serve.py"), site, "--port", "0", "--port-file", portFile, "--quiet"],
                 { stdio: ["ignore", "ignore", "inherit"] });
  for (let i = 0; i < 100 && !existsSync(portFile); ++i) await sleep(50);
  assert.ok(existsSync(portFile), "the site server did not start");
  port = Number(readFileSync(portFile, "utf8").trim());
  rmSync(portFile);
});

after(() => {
  if (server) server.kill();
  rmSync(site, { recursive: true, force: true });
});

test("each file and each encoding has a tag; naming it gets 304 without a body, anything else the file", async () => {
  const plain = await get("/tarot.wasm");
  const gz = await get("/tarot.wasm", { "Accept-Encoding": "gzip, deflate" });
  const page = await get("/");
  for (const [what, r] of [["plain", plain], ["gzip", gz], ["page", page]]) {
    assert.equal(r.status, 200, what);
    assert.match(r.headers.etag ?? "", /^"[0-9a-f]{16,}"$/, `${what}: a strong tag`);
    assert.equal(r.headers["cache-control"], "no-cache", `${what}: always revalidated`);
    assert.equal(r.headers.vary, "Accept-Encoding", what);
  }
  assert.deepEqual(plain.body, WASM);
  assert.equal(gz.headers["content-encoding"], "gzip");
  assert.equal(Number(gz.headers["content-length"]), gz.body.length);
  assert.notEqual(gz.headers.etag, plain.headers.etag, "two bodies, two tags");
  assert.equal(page.body.toString(), "<!doctype html><p>page</p>");

  const gzip = { "Accept-Encoding": "gzip" };
  const cases = [
    // [request headers, status expected]
    [{ "If-None-Match": plain.headers.etag }, 304],
    [{ ...gzip, "If-None-Match": gz.headers.etag }, 304],
    [{ ...gzip, "If-None-Match": `W/${gz.headers.etag}` }, 304],
    [{ ...gzip, "If-None-Match": `"other", ${gz.headers.etag}` }, 304],
    [{ "If-None-Match": "*" }, 304],
    [{ ...gzip, "If-None-Match": plain.headers.etag }, 200],  // the tag of the other encoding
    [{ "If-None-Match": gz.headers.etag }, 200],
    [{ "If-None-Match": '"0123456789abcdef0123"' }, 200],
  ];
  for (const [headers, status] of cases) {
    const r = await get("/tarot.wasm", headers);
    assert.equal(r.status, status, JSON.stringify(headers));
    if (status === 304) {
      assert.equal(r.body.length, 0, "a 304 has no body");
      assert.equal(r.headers.etag, headers["Accept-Encoding"] ? gz.headers.etag : plain.headers.etag);
      assert.equal(r.headers["cache-control"], "no-cache");
    } else {
      assert.equal(r.body.length, Number(r.headers["content-length"]));
    }
  }
  assert.equal((await get("/missing.wasm", { "If-None-Match": "*" })).status, 404);
});

test("a file rewritten with the same size and time gets a new tag", async () => {
  const path = join(site, "index.html");
  const second = 1700000000;  // a whole second, so that putting the time back is exact
  utimesSync(path, second, second);
  const before = await get("/index.html");
  writeFileSync(path, "<!doctype html><p>PAGE</p>");
  utimesSync(path, second, second);
  assert.equal(statSync(path).mtimeMs, second * 1000);
  const r = await get("/index.html", { "If-None-Match": before.headers.etag });
  assert.equal(r.status, 200);
  assert.notEqual(r.headers.etag, before.headers.etag);
  assert.equal(r.body.toString(), "<!doctype html><p>PAGE</p>");
});

test("the smallest copy the browser takes is sent, and never one older than its file", async () => {
  const cases = [
    // [Accept-Encoding, encoding expected]
    ["gzip, deflate, br, zstd", "br"],
    ["br;q=1.0, gzip;q=0.8", "br"],
    ["gzip, br;q=0", "gzip"],
    ["gzip", "gzip"],
    ["identity", undefined],
    ["", undefined],
  ];
  const tags = new Set();
  for (const [accept, encoding] of cases) {
    const r = await get("/tarot.js", accept ? { "Accept-Encoding": accept } : {});
    assert.equal(r.status, 200, accept);
    assert.equal(r.headers["content-encoding"], encoding, accept);
    assert.equal(Number(r.headers["content-length"]), r.body.length);
    const decode = { br: brotliDecompressSync, gzip: gunzipSync }[encoding] ?? ((b) => b);
    assert.deepEqual(decode(r.body), SCRIPT, accept);
    tags.add(`${encoding}:${r.headers.etag}`);
  }
  assert.equal(new Set([...tags].map((t) => t.split(":")[1])).size, 3, "one tag per body");

  // The file changes after the layout made its copies (as a next build's stamp does): the brotli
  // copy is stale and the gzip one, written again, is sent.
  const later = Date.now() / 1000 + 5;
  const changed = Buffer.concat([SCRIPT, Buffer.from("// the next build\n")]);
  writeFileSync(join(site, "tarot.js"), changed);
  writeFileSync(join(site, "tarot.js.gz"), gzipSync(changed));
  utimesSync(join(site, "tarot.js"), later, later);
  utimesSync(join(site, "tarot.js.gz"), later, later);
  const r = await get("/tarot.js", { "Accept-Encoding": "br, gzip" });
  assert.equal(r.headers["content-encoding"], "gzip");
  assert.equal(Number(r.headers["content-length"]), r.body.length);
  assert.deepEqual(gunzipSync(r.body), changed);
});

test("every answer carries the page's own security policy, with framing by any site refused", async () => {
  const page = (policy) => `<!doctype html><meta http-equiv="Content-Security-Policy" content="${policy}"><p>page</p>`;
  const cases = [
    // [the page's policy (null: none), the header expected]
    ["default-src 'self'; script-src 'self' 'sha256-YWJj'", "default-src 'self'; script-src 'self' 'sha256-YWJj'; frame-ancestors 'none'"],
    ["default-src 'none';", "default-src 'none'; frame-ancestors 'none'"],  // read again once the page changed
    [null, "frame-ancestors 'none'"],
  ];
  for (const [policy, header] of cases) {
    writeFileSync(join(site, "index.html"), policy === null ? "<!doctype html><p>page</p>" : page(policy));
    const tag = (await get("/tarot.wasm")).headers.etag;
    for (const [path, headers] of [["/", {}], ["/tarot.js", { "Accept-Encoding": "br" }], ["/tarot.wasm", { "If-None-Match": tag }], ["/missing.wasm", {}]]) {
      assert.equal((await get(path, headers)).headers["content-security-policy"], header, `${policy}: ${path}`);
    }
  }
});
