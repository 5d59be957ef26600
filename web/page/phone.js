// The window on a phone. Below 600 px of width the stylesheet lays the
// window's own controls out in one column (tovrane.css); this gives each
// control its row and part there, from the layout's column rows, and puts
// the right-click menu's commands and editions on a bar of buttons, for a
// phone has neither a right button nor function keys.

export function fitForPhone(mainWindow) {
  layOutInColumn(mainWindow.layout);
  buildCommandBar(mainWindow);
}

// Each frame a grid with a row per column row of the layout: the label that
// names a box, the box, its unit; a button across the row. The window's own
// children, the frames, the rule and the credits, keep their order from top
// to bottom.
function layOutInColumn(layout) {
  const byName = new Map(layout.controls.map((control) => [control.name, control]));
  const middle = (control) => control.top + control.height / 2;
  const rowsSoFar = new Map(); // per frame
  const put = (name, part, row) => {
    // A drop-down list goes with its arrow.
    const element = document.getElementById(name).closest(".control");
    element.dataset.column = part;
    element.style.setProperty("--row", String(row));
    return element;
  };
  for (const { control, label, unit } of layout.columnRows) {
    const box = byName.get(control);
    const row = (rowsSoFar.get(box.parent) ?? 0) + 1;
    rowsSoFar.set(box.parent, row);
    if (!label) {
      put(control, "button", row);
      continue;
    }
    put(control, "box", row);
    put(label, "label", row);
    // A unit the desktop raises beside its box, as the degree sign, is raised here too.
    if (unit) put(unit, "unit", row).toggleAttribute("data-raised", middle(byName.get(unit)) < middle(box));
  }
  const lines = layout.lines.map((line) => ({ ...line, top: Math.min(line.y1, line.y2) }));
  [...layout.controls, ...lines]
    .filter((item) => item.parent === layout.window)
    .sort((one, other) => one.top - other.top)
    .forEach((item, index) => document.getElementById(item.name).style.setProperty("--order", String(index)));
}

// The commands in the table's order, then the editions' heading, which
// opens their choice, and the seismic grades', below it.
function buildCommandBar(mainWindow) {
  const bar = document.getElementById("commandBar");
  const button = (name, text) => {
    const element = document.createElement("button");
    element.type = "button";
    element.dataset.command = name;
    element.textContent = text;
    bar.append(element);
    return element;
  };
  for (const command of mainWindow.commands)
    button(command.name, command.text).addEventListener("click", () => mainWindow.runCommand(command));

  const editions = document.getElementById("editionMenu");
  const heading = mainWindow.layout.editionHeading;
  editions.setAttribute("aria-label", heading);
  mainWindow.appendEditions(editions);
  mainWindow.appendSeismicGrades(editions);
  const chooser = button("editions", heading);
  chooser.setAttribute("aria-haspopup", "menu");
  chooser.addEventListener("click", () => {
    const { left, bottom } = chooser.getBoundingClientRect();
    mainWindow.showMenu(editions, left, bottom);
  });
}
