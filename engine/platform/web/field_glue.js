// The page's text fields over the engine's (emcc --pre-js): a real field brings up a phone's
// keyboard, takes input methods and dead keys, and is read by a screen reader. It lies over the
// engine's field with its text and caret unseen (the engine draws both) and hands its whole text
// over at each change; the engine answers what it keeps (no control characters, at most its
// limit), which the field then shows. The program tells the fields on screen (BrowserFields.cpp).
(function () {
  if (typeof document !== "object") return;  // node
  var fields = [], inputs = [], canvasUnits = [1080, 1920];

  // Canvas units to the page's points, by the canvas's size in units that the program tells.
  function place(input, f) {
    var box = Module.canvas.getBoundingClientRect();
    var scale = box.width / canvasUnits[0];
    input.style.left = box.left + f.x * scale + "px";
    input.style.top = box.top + f.y * scale + "px";
    input.style.width = f.w * scale + "px";
    input.style.height = f.h * scale + "px";
  }

  function send(input) {
    if (!Module.ccall) return;
    var kept = Module.UTF8ToString(Module.ccall("tarot_field_set", "number", ["string"], [input.value]));
    if (kept !== input.value) input.value = kept;
  }

  function make(index) {
    var input = document.createElement("input");
    input.type = "text";
    input.className = "tarot-field";
    input.autocomplete = "off";
    input.setAttribute("enterkeyhint", "done");
    // Unseen but there: 16 points, so that no phone zooms in when it takes the focus.
    input.style.cssText = "position:fixed;z-index:2;margin:0;padding:0 1em;border:0;outline:none;box-sizing:border-box;" +
                          "background:transparent;color:transparent;caret-color:transparent;font-size:16px;";
    var composing = false;
    function edit() { if (Module._tarot_field_edit) Module._tarot_field_edit(index); }
    input.addEventListener("focus", edit);
    input.addEventListener("blur", function () { if (Module._tarot_field_end) Module._tarot_field_end(); });
    input.addEventListener("compositionstart", function () { composing = true; edit(); });
    // While an input method composes, the engine shows what it has so far; the field is left alone.
    // Typing starts the engine's editing too: a page whose window lacks the system's focus (Firefox
    // headless, a window behind another) gets keys in a focused field without a focus event.
    input.addEventListener("input", function (e) {
      edit();
      if (composing || e.isComposing) {
        if (Module.ccall) Module.ccall("tarot_field_set", "number", ["string"], [input.value]);
        return;
      }
      send(input);
    });
    input.addEventListener("compositionend", function () {
      composing = false;
      send(input);
    });
    // Its keys are its own: the program's window keys (Backspace, Escape as Back, Tab's ring) do not
    // see them. Enter and Escape end the editing, as in the window.
    function own(e) { e.stopPropagation(); }
    input.addEventListener("keydown", function (e) {
      e.stopPropagation();
      if (composing || e.isComposing) return;
      if (e.key === "Enter" || e.key === "Escape") {
        e.preventDefault();
        input.blur();
      }
    });
    input.addEventListener("keyup", own);
    input.addEventListener("keypress", own);
    document.body.appendChild(input);
    return input;
  }

  function layOut() {
    fields.forEach(function (f, i) { place(inputs[i], f); });
  }

  Module.tarotFieldsChanged = function (json) {
    var told = JSON.parse(json);
    canvasUnits = told.canvas;
    fields = told.fields;
    while (inputs.length > fields.length) inputs.pop().remove();
    while (inputs.length < fields.length) inputs.push(make(inputs.length));
    fields.forEach(function (f, i) {
      var input = inputs[i];
      input.setAttribute("aria-label", f.name);
      // The engine's text where the page's field is not the one being typed in.
      if (document.activeElement !== input && input.value !== f.text) input.value = f.text;
    });
    layOut();
  };
  window.addEventListener("resize", layOut);

  // The engine started (index) or ended (-1) an editing.
  Module.tarotFieldFocus = function (index) {
    var active = document.activeElement;
    if (index < 0) {
      if (active && inputs.indexOf(active) >= 0) active.blur();
      return;
    }
    if (inputs[index] && active !== inputs[index]) inputs[index].focus();
  };
})();
