// A side window in the page (F4 梁端剪力设计值, F5 剪扭验算, F7 柱受剪), made from its
// row of the layout as the desktop makes it, element by element: fields and
// result boxes as labelled rows, buttons side by side, lines of text, the
// working's table. What they do goes along the main window's one path for
// every window: its inputs to the session, its checks and its report line by
// the window's name, its boxes painted from the session's view, its own view
// (side-view) worked out anew at each edit.

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

// Named as the desktop names its widgets: "torsionWindow", "closeTorsion".
const capitalised = (name) => name[0].toUpperCase() + name.slice(1);

// Fields, result boxes and buttons stand with their neighbours of the same kind.
const kGrouped = new Set(["field", "result", "button"]);

function groupsOf(elements) {
  const groups = [];
  for (const shown of elements) {
    const last = groups.at(-1);
    if (last && kGrouped.has(shown.kind) && last[0].kind === shown.kind) last.push(shown);
    else groups.push([shown]);
  }
  return groups;
}

export class SideWindow {
  constructor(row, mainWindow) {
    this.row = row;
    this.mainWindow = mainWindow;
    const { name, title } = row;
    this.dialog = element("dialog", { id: `${name}Window`, className: "panel side-window" });
    this.dialog.setAttribute("aria-labelledby", `${name}Title`);
    this.dialog.append(element("div", { id: `${name}Title`, className: "caption", textContent: title }));
    const builders = { field: this.buildFields, result: this.buildResults, button: this.buildButtons };
    for (const group of groupsOf(row.elements)) {
      const build = builders[group[0].kind] ?? this.buildOne;
      this.dialog.append(build.call(this, group));
    }
    // Every window of the page closes by a button of its last row.
    const bars = this.dialog.querySelectorAll(".panel-buttons");
    const close = element("button", { type: "button", id: `close${capitalised(name)}`, textContent: "关闭" });
    close.addEventListener("click", () => this.dialog.close());
    bars[bars.length - 1].append(close);
    this.dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        this.dialog.close();
      }
    });
    // Where the desktop's windows of their own would stand among the page's.
    document.getElementById("helpWindow").before(this.dialog);
  }

  // The session keeps what is typed here, the window open or not.
  buildFields(group) {
    const grid = element("div", { id: `${this.row.name}Fields`, className: "field-grid" });
    for (const { name, label } of group) {
      const id = `${this.row.name}-field-${name}`;
      const box = element("input", { id, autocomplete: "off", spellcheck: false });
      box.dataset.field = name;
      box.addEventListener("input", () => this.mainWindow.sideInputEdited(name, box.value));
      grid.append(element("label", { htmlFor: id, textContent: label }), box);
    }
    return grid;
  }

  buildResults(group) {
    const grid = element("div", { id: `${this.row.name}Results`, className: "field-grid" });
    for (const { box, label } of group) {
      const id = `${this.row.name}-${box}`;
      grid.append(element("label", { htmlFor: id, textContent: label }), element("input", { id, readOnly: true }));
    }
    return grid;
  }

  buildButtons(group) {
    const checks = group[0].action === "check";
    const bar = element("div", { className: "panel-buttons" });
    if (checks) bar.id = `${this.row.name}Buttons`;
    for (const shown of group) bar.append(this.buildButton(shown));
    return bar;
  }

  buildButton({ name, text, action, check, into }) {
    const mainWindow = this.mainWindow;
    const button = element("button", { type: "button", id: name, textContent: text });
    const actions = {
      check: () => mainWindow.runCheck(this.row.name, check),
      save: mainWindow.whenLoaded(() => mainWindow.saveCalculation(this.row.name)),
      working: mainWindow.whenLoaded(() => mainWindow.showWorking()),
      // As if typed into the main window's field: the results shown are cleared.
      hand: () => mainWindow.typeInto(into, this.handed),
    };
    if (action === "check") button.dataset.check = check;
    if (action === "hand") button.dataset.hand = into;
    button.addEventListener("click", actions[action]);
    return button;
  }

  // A line of text, the working's table or a drawing, each named after the
  // window: "torsionTaken", "beamEndLines".
  buildOne([{ kind, name, hiddenWhenEmpty }]) {
    const id = `${this.row.name}${capitalised(name)}`;
    const tags = { text: "p", table: "table", drawing: "div" };
    const shown = element(tags[kind], { id, className: kind, hidden: hiddenWhenEmpty });
    shown.dataset.view = name;
    if (kind === "table") shown.append(element("tbody"));
    return shown;
  }

  // The session's texts into its fields.
  fill(inputs) {
    for (const box of this.dialog.querySelectorAll("[data-field]")) box.value = inputs[box.dataset.field];
  }

  // A window of checks' boxes, and its checks offered by the edition or not and why.
  paint({ results, refusal }) {
    for (const { box, text, marked } of results) {
      const shown = document.getElementById(`${this.row.name}-${box}`);
      shown.value = text;
      shown.classList.toggle("marked", marked);
    }
    for (const button of this.dialog.querySelectorAll("[data-check]")) {
      button.disabled = refusal !== undefined;
      button.title = refusal ?? "";
    }
  }

  // What it shows beside its inputs and results: its lines of text, its
  // table, its drawing and what its button hands the main window.
  paintView({ texts, lines, handed }) {
    const hides = new Set(this.row.elements.filter((e) => e.hiddenWhenEmpty).map((e) => e.name));
    for (const shown of this.dialog.querySelectorAll("p[data-view]")) {
      shown.textContent = texts[shown.dataset.view] ?? "";
      if (hides.has(shown.dataset.view)) shown.hidden = shown.textContent === "";
    }
    for (const shown of this.dialog.querySelectorAll("div[data-view]")) shown.innerHTML = texts[shown.dataset.view] ?? "";
    for (const table of this.dialog.querySelectorAll("table[data-view]")) {
      table.tBodies[0].replaceChildren(...lines.map((line) => this.tableLine(line)));
      table.hidden = lines.length === 0;
    }
    this.handed = handed;
    for (const button of this.dialog.querySelectorAll("[data-hand]")) button.disabled = handed === "";
  }

  tableLine({ symbol, title, text, clause }) {
    const line = element("tr");
    for (const cell of [symbol, text, clause]) line.insertCell().textContent = cell;
    line.cells[0].title = title;
    return line;
  }

  get isOpen() {
    return this.dialog.open;
  }

  show(inputs) {
    this.fill(inputs);
    if (!this.dialog.open) this.dialog.show();
    this.dialog.querySelector("[data-field]").focus();
  }
}
