// The home folder kept in the browser's IndexedDB, run before the program (emcc --pre-js). The
// program's files live in memory (emscripten's file system); they are loaded from the database
// before the program starts, and after every write that reached its file (FilesChanged) what
// changed is copied out: files cut in blocks of 4 KiB, and only the blocks whose bytes differ from
// the copy kept last are written, with the files' sizes, in one transaction, so the stored set is
// always one moment's whole set. A save of the journal writes the few pages it changed, not the
// whole file set. SQLite's shared-memory index (a "-shm" file) is never kept: SQLite builds it
// anew from the log when it opens the journal.
// The files a build before this one kept (emscripten's IDBFS, whole files under their paths) are
// taken over the first time, when this store is still empty; that older store is left as it was.
(function () {
  if (typeof process === "object" && process.versions && process.versions.node) return;  // node: real files
  var home = "/home/web_user";
  var NAME = "tarot-files", BLOCK = 4096;
  var OLD_NAME = home, OLD_STORE = "FILE_DATA";
  var db = null;
  // What the database holds, by path under home: { mode, size, mtime, bytes } for a file (bytes:
  // a copy of what was written), { mode, dir: true } for a folder.
  var kept = {};
  var syncing = false, again = false;

  function storageProblem(what, err) {
    console.warn("storage: " + what + ": " + err);
    if (Module.tarotStorageProblem) Module.tarotStorageProblem(what);
  }
  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function (e) { e.preventDefault(); reject(r.error); };
    });
  }
  function finished(t) {
    return new Promise(function (resolve, reject) {
      t.oncomplete = function () { resolve(); };
      t.onabort = t.onerror = function (e) { if (e) e.preventDefault(); reject(t.error || new Error("aborted")); };
    });
  }

  function openStore() {
    var r = indexedDB.open(NAME, 1);
    r.onupgradeneeded = function () {
      r.result.createObjectStore("files");
      r.result.createObjectStore("blocks");
    };
    return request(r);
  }

  // The older store's entries as { path: { mode, contents } }, or {} when there is none (opening
  // it would make an empty one: that is undone).
  function oldEntries() {
    return new Promise(function (resolve) {
      var r;
      try { r = indexedDB.open(OLD_NAME); } catch (e) { resolve({}); return; }
      var none = false;
      r.onupgradeneeded = function () { none = true; r.transaction.abort(); };
      r.onerror = function (e) { e.preventDefault(); resolve({}); };
      r.onsuccess = function () {
        var old = r.result;
        if (none || !old.objectStoreNames.contains(OLD_STORE)) { old.close(); resolve({}); return; }
        var store = old.transaction(OLD_STORE, "readonly").objectStore(OLD_STORE);
        Promise.all([request(store.getAllKeys()), request(store.getAll())]).then(function (both) {
          var entries = {};
          both[0].forEach(function (key, i) {
            if (typeof key === "string" && key.indexOf(home + "/") === 0) entries[key.slice(home.length + 1)] = both[1][i];
          });
          old.close();
          resolve(entries);
        }, function () { old.close(); resolve({}); });
      };
    });
  }

  function isKept(path) { return !/-shm$/.test(path); }

  // The files into memory, from this store or else the older one.
  function load() {
    return openStore().then(function (opened) {
      db = opened;
      var t = db.transaction(["files", "blocks"], "readonly");
      var files = t.objectStore("files"), blocks = t.objectStore("blocks");
      return Promise.all([request(files.getAllKeys()), request(files.getAll()),
                          request(blocks.getAllKeys()), request(blocks.getAll())]);
    }).then(function (got) {
      var paths = got[0], records = got[1];
      if (paths.length === 0) return oldEntries().then(placeOld);
      paths.forEach(function (p, i) {
        var r = records[i];
        kept[p] = r.dir ? { mode: r.mode, dir: true } : { mode: r.mode, size: r.size, mtime: r.mtime, bytes: new Uint8Array(r.size) };
      });
      got[2].forEach(function (key, i) {
        var k = kept[key[0]], block = got[3][i];
        var at = key[1] * BLOCK;
        if (k && !k.dir && at + block.length <= k.size) k.bytes.set(block, at);
      });
      place();
    });
  }

  function placeOld(entries) {
    Object.keys(entries).forEach(function (p) {
      var e = entries[p];
      if (!e || typeof e.mode !== "number" || !isKept(p)) return;
      if (FS.isDir(e.mode)) kept[p] = { mode: e.mode, dir: true };
      else if (FS.isFile(e.mode) && e.contents) {
        var bytes = new Uint8Array(e.contents);
        kept[p] = { mode: e.mode, size: bytes.length, mtime: +e.timestamp, bytes: bytes };
      }
    });
    place();
    kept = {};  // nothing of it is in this store yet: the first copy writes it all
  }

  // Puts the kept files in memory, folders first.
  function place() {
    Object.keys(kept).sort().forEach(function (p) {
      var k = kept[p], full = home + "/" + p;
      try {
        if (k.dir) {
          FS.mkdirTree(full);
          FS.chmod(full, k.mode);
        } else {
          FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
          FS.writeFile(full, k.bytes.slice());
          FS.chmod(full, k.mode);
          FS.utime(full, k.mtime, k.mtime);
        }
      } catch (e) {
        console.warn("storage: cannot restore " + p + ": " + e);
        delete kept[p];
      }
    });
  }

  // What the home folder holds now, by path under it.
  function local() {
    var found = {}, check = [""];
    while (check.length) {
      var dir = check.pop();
      FS.readdir(dir ? home + "/" + dir : home).forEach(function (name) {
        if (name === "." || name === "..") return;
        var p = dir ? dir + "/" + name : name;
        if (!isKept(p)) return;
        var st = FS.stat(home + "/" + p);
        if (FS.isDir(st.mode)) {
          found[p] = { mode: st.mode, dir: true };
          check.push(p);
        } else if (FS.isFile(st.mode)) {
          found[p] = { mode: st.mode, size: st.size, mtime: +st.mtime };
        }
      });
    }
    return found;
  }

  function same(a, b, from, to) {
    for (var i = from; i < to; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // One copy out: the changed blocks, in one transaction. Resolves to the bytes of blocks written
  // and the files that had changed.
  function copyOut() {
    var now = local(), next = {}, written = 0, changed = [];
    var t = db.transaction(["files", "blocks"], "readwrite");
    var files = t.objectStore("files"), blocks = t.objectStore("blocks");
    var done = finished(t);
    function dropBlocks(p, from) {
      blocks.delete(IDBKeyRange.bound([p, from], [p, Infinity]));
    }
    Object.keys(now).forEach(function (p) {
      var n = now[p], k = kept[p];
      if (n.dir) {
        if (!k || !k.dir || k.mode !== n.mode) files.put({ mode: n.mode, dir: true }, p);
        next[p] = n;
        return;
      }
      if (k && !k.dir && k.size === n.size && k.mtime === n.mtime && k.mode === n.mode) {
        next[p] = k;
        return;
      }
      var bytes = FS.readFile(home + "/" + p);
      changed.push(p);
      var old = k && !k.dir ? k.bytes : new Uint8Array(0);
      for (var at = 0, i = 0; at < bytes.length; at += BLOCK, ++i) {
        var end = Math.min(at + BLOCK, bytes.length);
        if (Math.min(at + BLOCK, old.length) === end && same(bytes, old, at, end)) continue;  // a block as it is kept
        blocks.put(bytes.slice(at, end), [p, i]);
        written += end - at;
      }
      var count = Math.ceil(bytes.length / BLOCK);
      if (old.length > bytes.length) dropBlocks(p, count);
      files.put({ mode: n.mode, size: bytes.length, mtime: n.mtime }, p);
      next[p] = { mode: n.mode, size: bytes.length, mtime: n.mtime, bytes: bytes };
    });
    Object.keys(kept).forEach(function (p) {
      if (now[p]) return;
      files.delete(p);
      if (!kept[p].dir) dropBlocks(p, 0);
    });
    return done.then(function () {
      kept = next;
      return { written: written, files: changed };
    });
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    if (typeof indexedDB !== "object" || !indexedDB) {
      storageProblem("cannot keep files in this browser", "no IndexedDB");
      return;
    }
    // The saved files are loaded before the program reads its settings.
    addRunDependency("tarot-storage");
    var loaded;
    try {
      loaded = load();
    } catch (e) {
      loaded = Promise.reject(e);
    }
    loaded.catch(function (err) {
      db = null;
      storageProblem("cannot read the saved files", err);
    }).then(function () { removeRunDependency("tarot-storage"); });
  });

  // After every write that reached its file; writes during a copy are copied right after it. The
  // page hears of each copy: the bytes it wrote, the files that had changed, the bytes kept in all.
  Module.tarotSyncStorage = function () {
    if (!db) return;
    if (syncing) { again = true; return; }
    syncing = true;
    var result;
    try {
      result = copyOut();
    } catch (e) {
      result = Promise.reject(e);
    }
    result.then(function (copy) {
      if (!Module.tarotStorageSynced) return;
      var total = 0;
      Object.keys(kept).forEach(function (p) { if (!kept[p].dir) total += kept[p].size; });
      Module.tarotStorageSynced({ written: copy.written, files: copy.files, kept: total });
    }, function (err) {
      storageProblem("cannot save", err);
    }).then(function () {
      syncing = false;
      if (again) { again = false; Module.tarotSyncStorage(); }
    });
  };
})();
