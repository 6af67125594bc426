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
    // Headings as headings, the rest as paragraphs, so that a title never runs into its text.
    screen.texts.forEach(function (t, i) {
      var p = document.createElement(screen.headings && screen.headings[i] ? "h2" : "p");
      p.textContent = t;
      parts.push(p);
    });
    var list = null;
    screen.buttons.forEach(function (label, i) {
      var state = (screen.states && screen.states[i]) || {};
      var b = document.createElement("button");
      b.type = "button";
      b.textContent = label;
      b.dataset.index = String(i);
      // A switch says whether it is on, a toggle whether it is pressed.
      if (state.role === "switch") {
        b.setAttribute("role", "switch");
        b.setAttribute("aria-checked", state.checked ? "true" : "false");
      } else if (state.role === "toggle") {
        b.setAttribute("aria-pressed", state.checked ? "true" : "false");
      }
      b.addEventListener("click", function () { if (Module._tarot_press) Module._tarot_press(i); });
      // The rows of a list (the journal's readings, the gallery's cards) as the items of one list.
      if (state.listed) {
        if (!list) {
          list = document.createElement("ul");
          parts.push(list);
        }
        var li = document.createElement("li");
        li.appendChild(b);
        list.appendChild(li);
        return;
      }
      list = null;
      parts.push(b);
    });
    r.replaceChildren.apply(r, parts);
    // The person's place in the list survives the update where that button still exists.
    if (focused >= 0 && r.querySelector('button[data-index="' + focused + '"]'))
      r.querySelector('button[data-index="' + focused + '"]').focus();
  };
})();
