// Opens the page: the window drawn at once, on the edition asked for.

"use strict";

// The edition: ?code=… for this visit, as tovrane --code; else the one last
// chosen from the menu; else the default.
function startingEdition(layout) {
  const known = (code) => layout.editions.some((entry) => entry.code === code);
  const asked = new URLSearchParams(window.location.search).get("code");
  if (asked !== null && known(asked)) return asked;
  const stored = storage.get(kStored.edition);
  return stored !== null && known(stored) ? stored : layout.defaultEdition;
}

// The window is drawn from the layout at once, marked drawn; the page is
// marked ready once the module is compiled and every command answers. (A
// page built without the module, for the opening benchmark, is only drawn.)
(async () => {
  const layout = JSON.parse(document.getElementById("layout").textContent);
  // The module follows this script in the page: read once parsed, and
  // compiled in the background while the window takes typing.
  const parsed = new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve));
  const module = parsed.then(() => document.getElementById("module").textContent.trim());
  const engineLoaded = module.then((text) => (text ? Engine.load(text) : new Promise(() => {})));
  takeOverSharedKeys();
  window.tovrane = new MainWindow(layout, engineLoaded, startingEdition(layout));
  const marks = document.documentElement.dataset;
  marks.drawnAt = String(performance.now());
  if (!(await module)) return;
  await window.tovrane.engineLoaded;
  marks.readyAt = String(performance.now());
  marks.ready = "true";
})();
