// Glue between the page and the program, run before the program (emcc --pre-js): the browser's
// Back as the back key (while the app has a use for it), and writing what waits when the page goes
// away. (Sound is web/BrowserSound.cpp's, the files kept in IndexedDB storage_glue.js's.)
(function () {
  if (typeof process === "object" && process.versions && process.versions.node) return;  // node: real files

  // Back. While the app has a use for the back key (a screen with a back arrow, a card shown large,
  // a form), one history entry of our own stands in front of the page: Back takes the page off it,
  // which is the back key, and the entry is put back at once by stepping forward onto it again. A
  // step forward adds no entry, so no browser skips it as one a page added by itself (Chromium and
  // WebKit pass over, on Back, entries added without a user's gesture): two Backs in a row are two
  // back keys. Only the first entry is added, on a gesture. Where the back key does nothing (the
  // main menu) the page steps off the entry, and Back leaves.
  var wanted = false;  // the program's word: the back key acts now
  var ahead = false;   // our entry exists, one step forward
  var gesture = false; // a gesture since the entry was added: a new one may be added
  var ownSteps = 0;    // steps back the page made itself, whose popstate is no Back
  function atEntry() { return Boolean(history.state && history.state.tarotBack); }
  function arm() {
    if (!wanted || atEntry()) return;
    if (ahead) {
      ahead = false;
      history.forward();
    } else if (gesture) {
      gesture = false;
      history.pushState({ tarotBack: true }, "");
    }
  }
  function disarm() {
    if (wanted || !atEntry()) return;
    ++ownSteps;
    ahead = true;
    history.back();
  }
  Module.tarotBackWanted = function (now) {
    wanted = now;
    if (wanted) arm(); else disarm();
  };
  window.addEventListener("popstate", function () {
    if (atEntry()) return;  // stepped onto our entry (ours, or the browser's Forward)
    ahead = true;
    if (ownSteps > 0) { --ownSteps; return; }
    if (!wanted) return;  // the page is left next
    if (Module._tarot_back) Module._tarot_back();
    arm();
  });
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, function () { gesture = true; arm(); }, { capture: true, passive: true });
  });

  // A change of pixel ratio alone (the window moved to another screen, the browser's zoom) is no
  // resize to every browser, but the canvas must take the new ratio's pixels: it is told as one
  // (SDL takes the ratio on a resize).
  function followRatio() {
    if (!window.matchMedia) return;
    var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
    function changed() {
      if (query.removeEventListener) query.removeEventListener("change", changed); else query.removeListener(changed);
      window.dispatchEvent(new Event("resize"));
      followRatio();
    }
    if (query.addEventListener) query.addEventListener("change", changed); else query.addListener(changed);
  }
  followRatio();

  // Downloads `bytes` as a file named `name` of the type `type`: a link to them, clicked. Whatever
  // the program hands the person as a file (a shared picture, an export) leaves the page this way.
  Module.tarotDownload = function (name, bytes, type) {
    var url = URL.createObjectURL(new Blob([bytes], { type: type || "application/octet-stream" }));
    var link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };

  // A shared reading: the phone's share sheet with the picture and the text where the browser
  // takes a file; else the picture downloaded and the text on the clipboard. Resolves to what
  // happened, numbered as the program's Sharing::Outcome.
  var SHARED = 0, DOWNLOADED_TEXT_COPIED = 1, DOWNLOADED = 2, CANCELLED = 3, FAILED = 4;
  Module.tarotShare = function (name, bytes, text) {
    function downloadAndCopy() {
      try {
        Module.tarotDownload(name, bytes, "image/png");
      } catch (e) {
        console.warn("share: " + e);
        return Promise.resolve(FAILED);
      }
      if (!navigator.clipboard || !navigator.clipboard.writeText) return Promise.resolve(DOWNLOADED);
      return navigator.clipboard.writeText(text).then(function () { return DOWNLOADED_TEXT_COPIED; },
                                                      function () { return DOWNLOADED; });
    }
    var data = null;
    try {
      data = { files: [new File([bytes], name, { type: "image/png" })], text: text };
    } catch (e) {}
    if (data && navigator.share && navigator.canShare && navigator.canShare(data)) {
      return navigator.share(data).then(function () { return SHARED; }, function (e) {
        // Closed by the person: nothing more is done. Refused (no gesture left, say): the other way.
        return e && e.name === "AbortError" ? CANCELLED : downloadAndCopy();
      });
    }
    return downloadAndCopy();
  };

  function background() {
    if (Module._tarot_background) Module._tarot_background();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") background();
  });
  window.addEventListener("pagehide", background);
})();
