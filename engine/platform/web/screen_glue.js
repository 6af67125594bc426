// The page's hidden live region (emcc --pre-js): the canvas's words for a phone's screen reader,
// its texts as paragraphs and its buttons as real buttons that press the canvas's. The program
// hands over a screen when it has settled (BrowserScreen.cpp).
(function () {
  if (typeof document !== "object") return;  // node
  var region = null;

  function ensureRegion() {
    if (region) return region;
    region = document.createElement("div");
    region.id = "screen-text";
    region.setAttribute("aria-live", "polite");
    // Visually hidden, still read: not display:none, which screen readers skip.
    region.style.cssText = "position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;" +
                           "overflow:hidden;clip-path:inset(50%);white-space:nowrap;";
    document.body.appendChild(region);
    return region;
  }

  Module.tarotScreenChanged = function (json) {
    var screen = JSON.parse(json);
    var r = ensureRegion();
    var active = document.activeElement;
    var focused = active && r.contains(active) && active.dataset ? Number(active.dataset.index) : -1;
    var parts = [];
    screen.texts.forEach(function (t) {
      var p = document.createElement("p");
      p.textContent = t;
      parts.push(p);
    });
    screen.buttons.forEach(function (label, i) {
      var b = document.createElement("button");
      b.type = "button";
      b.textContent = label;
      b.dataset.index = String(i);
      b.addEventListener("click", function () { if (Module._tarot_press) Module._tarot_press(i); });
      parts.push(b);
    });
    r.replaceChildren.apply(r, parts);
    // The person's place in the list survives the update where that button still exists.
    if (focused >= 0 && r.querySelector('button[data-index="' + focused + '"]'))
      r.querySelector('button[data-index="' + focused + '"]').focus();
  };
})();
