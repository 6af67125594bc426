// Glue between the page and the program, run before the program (emcc --pre-js): the home folder
// kept in IndexedDB, the browser's Back as the back key, and writing what waits when the page goes
// away. (Sound is web/BrowserSound.cpp's.)
(function () {
  if (typeof process === "object" && process.versions && process.versions.node) return;  // node: real files
  var home = "/home/web_user";
  var mounted = false, syncing = false, again = false;

  function storageProblem(what, err) {
    console.warn("storage: " + what + ": " + err);
    if (Module.tarotStorageProblem) Module.tarotStorageProblem(what);
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    try {
      FS.mkdirTree(home);
      FS.mount(IDBFS, {}, home);
      mounted = true;
    } catch (e) {
      storageProblem("cannot keep files in this browser", e);
      return;
    }
    // The saved files are loaded before the program reads its settings.
    addRunDependency("tarot-storage");
    FS.syncfs(true, function (err) {
      if (err) storageProblem("cannot read the saved files", err);
      removeRunDependency("tarot-storage");
    });
  });

  // After every write that reached its file; writes during a copy are copied right after it.
  Module.tarotSyncStorage = function () {
    if (!mounted) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) storageProblem("cannot save", err);
      if (again) { again = false; Module.tarotSyncStorage(); }
      else if (Module.tarotStorageSynced) Module.tarotStorageSynced();
    });
  };

  // Back: one history entry of our own stands in front of the page; Back takes it away and acts as
  // the back key, and the next gesture puts it back (browsers skip entries added without one).
  var guarded = false;
  function guard() {
    if (guarded) return;
    guarded = true;
    history.pushState({ tarotBack: true }, "");
  }
  window.addEventListener("popstate", function () {
    guarded = false;
    if (Module._tarot_back) Module._tarot_back();
  });

  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, guard, { capture: true, passive: true });
  });

  function background() {
    if (Module._tarot_background) Module._tarot_background();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") background();
  });
  window.addEventListener("pagehide", background);
})();
