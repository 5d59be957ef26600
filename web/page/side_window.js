// A side window of checks (F5 剪扭验算) in the page, made from its row of the
// layout as the desktop makes it: the line of what it takes from the main
// window, its own inputs, its check buttons, its result boxes, 保存数据 and
// 计算过程. What they do goes along the main window's one path for every
// window: its inputs to the session, its checks and its report line by the
// window's name, its boxes painted from the session's view.

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

// Named as the desktop names its widgets: "torsionWindow", "saveTorsion".
const capitalised = (name) => name[0].toUpperCase() + name.slice(1);

export class SideWindow {
  constructor(row, mainWindow) {
    this.row = row;
    const { name, title } = row;
    this.dialog = element("dialog", { id: `${name}Window`, className: "panel side-window" });
    this.dialog.setAttribute("aria-labelledby", `${name}Title`);
    this.taken = element("p", { id: `${name}Taken`, className: "taken" });
    this.dialog.append(
      element("div", { id: `${name}Title`, className: "caption", textContent: title }),
      this.taken,
      this.buildFields(mainWindow),
      this.buildChecks(mainWindow),
      this.buildResults(),
      this.buildCommands(mainWindow),
    );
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
  buildFields(mainWindow) {
    const grid = element("div", { id: `${this.row.name}Fields`, className: "field-grid" });
    for (const { name, label } of this.row.fields) {
      const id = `${this.row.name}-field-${name}`;
      const box = element("input", { id, autocomplete: "off", spellcheck: false });
      box.dataset.field = name;
      box.addEventListener("input", () => mainWindow.sideInputEdited(name, box.value));
      grid.append(element("label", { htmlFor: id, textContent: label }), box);
    }
    return grid;
  }

  buildChecks(mainWindow) {
    const bar = element("div", { id: `${this.row.name}Buttons`, className: "panel-buttons" });
    for (const { name, check, text } of this.row.checks) {
      const button = element("button", { type: "button", id: name, textContent: text });
      button.dataset.check = check;
      button.addEventListener("click", () => mainWindow.runCheck(this.row.name, check));
      bar.append(button);
    }
    return bar;
  }

  buildResults() {
    const grid = element("div", { id: `${this.row.name}Results`, className: "field-grid" });
    for (const { box, label } of this.row.results) {
      const id = `${this.row.name}-${box}`;
      grid.append(element("label", { htmlFor: id, textContent: label }), element("input", { id, readOnly: true }));
    }
    return grid;
  }

  buildCommands(mainWindow) {
    const { name, save, working } = this.row;
    const bar = element("div", { className: "panel-buttons" });
    const button = (id, text, action) => {
      bar.append(element("button", { type: "button", id, textContent: text }));
      bar.lastChild.addEventListener("click", action);
    };
    button(`save${capitalised(name)}`, save, mainWindow.whenLoaded(() => mainWindow.saveCalculation(name)));
    button(`${name}Working`, working, mainWindow.whenLoaded(() => mainWindow.showWorking()));
    button(`close${capitalised(name)}`, "关闭", () => this.dialog.close());
    return bar;
  }

  // The session's texts into its fields.
  fill(inputs) {
    for (const box of this.dialog.querySelectorAll("[data-field]")) box.value = inputs[box.dataset.field];
  }

  // Its boxes, the line of what it takes, and its checks offered by the
  // edition or not and why.
  paint({ results, taken, refusal }) {
    for (const { box, text, marked } of results) {
      const shown = document.getElementById(`${this.row.name}-${box}`);
      shown.value = text;
      shown.classList.toggle("marked", marked);
    }
    this.taken.textContent = taken;
    for (const button of this.dialog.querySelectorAll("[data-check]")) {
      button.disabled = refusal !== undefined;
      button.title = refusal ?? "";
    }
  }

  show(inputs) {
    this.fill(inputs);
    if (!this.dialog.open) this.dialog.show();
    this.dialog.querySelector("[data-field]").focus();
  }
}
