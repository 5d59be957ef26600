// The main window in the page, built from the same layout table as the
// desktop window, and what its buttons, keys and menu do: the same checks,
// warnings, report bytes, inputs files, book and design as the desktop.

import { download, timeOfDay, today } from "./browser.js";
import { ComboBox } from "./combo_box.js";
import { commandsOf, isCommandKey } from "./commands.js";
import { SideWindow } from "./side_window.js";
import { bytesFromBase64, bytesToBase64, kStored, storage } from "./storage.js";

const kInputsName = "梁输入.csv";

function sameBytes(one, other) {
  return one.length === other.length && one.every((byte, i) => byte === other[i]);
}

// A command that cannot go on: its text shows in the warning box.
class Refusal extends Error {}

export class MainWindow {
  // The window is drawn and takes typing at once; a command that needs the
  // module waits for it (a few hundred milliseconds at most, on opening).
  constructor(layout, engineLoaded, edition, seismicGrade) {
    this.layout = layout;
    this.engine = null;
    // The module keeps the window's session, and the page paints what it
    // answers (view). Until it is in, the window shows the edition and grade
    // it opens on; then the session learns them and what was typed meanwhile.
    this.view = null;
    this.opening = { edition, seismic: String(seismicGrade) };
    this.engineLoaded = engineLoaded.then((engine) => {
      this.engine = engine;
      this.putIntoSession();
    });
    this.editions = new Map(layout.editions.map((entry) => [entry.code, entry]));
    this.commands = commandsOf(layout);
    this.combos = new Map();
    this.client = document.getElementById(layout.window);
    this.warningOpen = false;

    this.buildControls();
    this.buildLines();
    this.setTabOrder();
    this.connectCommands();
    this.connectWindows();
    this.buildMenu();
    this.connectSession();
    this.paintCaption(this.editions.get(edition).caption);
    this.paintEdition(edition);
    this.startClock();
    this.adaptReportTooltips();
    this.field("vv").focus();
  }

  px(twips) {
    return Math.round(twips / this.layout.twipsPerPixel);
  }

  // The desktop's place, as properties the stylesheet puts each control at:
  // a narrow screen lays the same controls out in a column instead.
  place(element, box) {
    for (const [edge, pixels] of Object.entries(box)) element.style.setProperty(`--${edge}`, `${pixels}px`);
  }

  // ---- building -------------------------------------------------------

  buildControls() {
    const { layout } = this;
    this.place(this.client, { width: this.px(layout.width), height: this.px(layout.height) });
    const byName = new Map([[layout.window, this.client]]);
    for (const c of layout.controls) {
      const element = this.createControl(c);
      this.place(element, {
        left: this.px(c.left),
        top: this.px(c.top),
        width: this.px(c.width),
        height: this.px(c.height),
      });
      Object.assign(element.style, {
        fontFamily: c.face.startsWith("楷体") ? "var(--kai)" : "var(--song)",
        fontSize: `${c.points}pt`,
        fontStyle: c.italic ? "italic" : "normal",
      });
      if (c.tooltip) element.title = c.tooltip;
      if (c.textColour) element.style.color = c.textColour;
      else if (c.parent !== layout.window) element.style.color = "#000"; // not the frame's red
      if (c.background) element.style.background = c.background;
      byName.get(c.parent).append(element);
      byName.set(c.name, element.querySelector(".frame-inside") ?? element);
    }
  }

  createControl(c) {
    switch (c.kind) {
      case "Frame": {
        // A group box: children are placed from its outer corner, as Qt does.
        const frame = document.createElement("div");
        frame.className = "control frame";
        frame.id = c.name;
        frame.innerHTML = '<div class="frame-border"></div><span class="frame-title"></span>';
        frame.querySelector(".frame-title").textContent = c.text;
        return frame;
      }
      case "Label": {
        const label = document.createElement("div");
        label.className = "control label";
        label.id = c.name;
        label.textContent = c.text;
        return label;
      }
      case "TextBox":
      case "ResultBox": {
        const box = document.createElement("input");
        box.className = "control";
        box.id = c.name;
        box.autocomplete = "off";
        box.spellcheck = false;
        box.value = c.text;
        box.readOnly = c.kind === "ResultBox";
        return box;
      }
      case "ComboBox": {
        const combo = new ComboBox(c.name, this.layout.lists[c.name] ?? []);
        combo.input.value = c.text;
        this.combos.set(c.name, combo);
        return combo.element;
      }
      case "PushButton": {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "control";
        button.id = c.name;
        button.textContent = c.text;
        return button;
      }
    }
    throw new Error(`unknown control kind ${c.kind}`);
  }

  buildLines() {
    const colours = { red: "#ff0000", threeDLight: "var(--three-d-light)" };
    for (const line of this.layout.lines) {
      const element = document.createElement("div");
      element.className = "line";
      element.id = line.name;
      this.place(element, {
        left: this.px(Math.min(line.x1, line.x2)),
        top: this.px(Math.min(line.y1, line.y2)),
        width: this.px(Math.abs(line.x2 - line.x1)) + 1,
        height: this.px(Math.abs(line.y2 - line.y1)) + 1,
      });
      element.style.background = colours[line.colour];
      const parent = line.parent === this.layout.window ? this.client : document.getElementById(line.parent);
      parent.append(element);
    }
  }

  setTabOrder() {
    this.layout.tabOrder.forEach((name, index) => {
      document.getElementById(name).tabIndex = index + 1;
    });
  }

  // ---- the window's state ---------------------------------------------

  field(name) {
    return document.getElementById(name);
  }

  inputs() {
    return this.layout.fields.map((name) => this.field(name).value);
  }

  // The edition, the beam's kind and every input the session holds, the
  // controls' among them; before the module is in, what the window opens on.
  get edition() {
    return this.view?.code ?? this.opening.edition;
  }

  kind() {
    return this.view?.check ?? "general";
  }

  sessionInputs() {
    return this.view?.inputs ?? { ...this.layout.keptFields, seismic: this.opening.seismic };
  }

  // The beam on screen as the module's requests name it: the controls'
  // texts, and the session's beside them (the seismic grade, F4's and F5's).
  beam(edition = this.edition, kind = this.kind(), inputs = this.inputs()) {
    const shown = Object.fromEntries(this.layout.fields.map((name, i) => [name, inputs[i]]));
    return { code: edition, check: kind, inputs: { ...this.sessionInputs(), ...shown } };
  }

  // A beam's inputs into the controls.
  setInputs(inputs) {
    for (const name of this.layout.fields) this.field(name).value = inputs[name];
  }

  // The session holds the inputs, the edition and the results: every edit
  // and command reaches it, and the result boxes show what it answers.
  connectSession() {
    document.documentElement.style.setProperty("--marked", this.layout.markedColour);
    document.getElementById("workingOutdated").textContent = this.layout.workingOutdated;
    document.getElementById("designOutdated").textContent = this.layout.designOutdated;
    const fields = new Set(this.layout.fields);
    this.client.addEventListener("input", (event) => {
      if (!this.engine || !fields.has(event.target.id)) return;
      this.paint(this.engine.ask("session-edit", { field: event.target.id, text: event.target.value }));
    });
  }

  putIntoSession() {
    this.paint(this.engine.ask("session-put", this.beam()));
  }

  // What the session answers: the caption, every window's result boxes (a
  // result a warning was about marked), the notes atop 计算过程 and 配箍设计
  // while they show other inputs than these, and the edition's lists and
  // menus with the grade in force.
  // A step of a check changes results alone: the side windows' views,
  // worked out from the inputs, stay as they are.
  paint(view, { sideViews = true } = {}) {
    const edition = this.edition;
    this.view = view;
    this.paintCaption(view.caption);
    for (const shown of view.windows) {
      const side = this.sideWindows.get(shown.window);
      if (side) side.paint(shown);
      else this.paintResults(shown.results);
    }
    if (sideViews) this.showSideViews();
    document.getElementById("workingOutdated").hidden = !view.outdated;
    document.getElementById("designOutdated").hidden = !view.designOutdated;
    if (view.code !== edition) this.paintEdition(view.code);
    this.paintSeismicMenu();
  }

  // The caption names the edition, and in a list the beam and its place.
  paintCaption(caption) {
    document.getElementById("caption").textContent = caption;
    document.title = caption.trim();
  }

  paintResults(results) {
    for (const { box, text, marked } of results) {
      this.field(box).value = text;
      this.field(box).classList.toggle("marked", marked);
    }
  }

  clearResults() {
    this.paint(this.engine.ask("session-clear"));
  }

  // The edition's own lists and its mark in the menus.
  paintEdition(code) {
    const own = this.layout.editionLists[code] ?? {};
    for (const name of ["fyv", "c"]) {
      const combo = this.combos.get(name);
      combo.setEntries(own[name] ?? this.layout.lists[name]); // what was typed stays
    }
    for (const item of document.querySelectorAll(".menu [data-code]"))
      item.setAttribute("aria-checked", String(item.dataset.code === code));
    this.paintSeismicMenu();
  }

  // The session takes the edition (one without seismic clauses the grade
  // back to none); 配箍设计 and F4 follow.
  setEdition(code) {
    this.paint(this.engine.ask("session-edition", { code }));
    if (this.design.open) this.showDesignOfCurrentInputs();
  }

  offersSeismic(code = this.edition) {
    return this.editions.get(code).noSeismic === undefined;
  }

  // A frame beam's seismic grade, 0 for none, where the edition offers one.
  setSeismicGrade(grade) {
    if (grade !== 0 && !this.offersSeismic()) return;
    this.paint(this.engine.ask("session-edit", { field: "seismic", text: String(grade) }));
    if (this.design.open) this.showDesignOfCurrentInputs();
  }

  chooseSeismicGrade(grade) {
    this.setSeismicGrade(grade);
    if (!storage.set(kStored.seismic, String(grade)))
      this.showWarning(this.layout.seismicGrades.find((row) => row.grade === grade).notKept);
  }

  // The grade in force marked; under an edition without seismic clauses
  // the grades are not offered, and say why.
  paintSeismicMenu() {
    const why = this.editions.get(this.edition).noSeismic;
    for (const item of document.querySelectorAll(".menu [data-grade]")) {
      item.setAttribute("aria-checked", String(item.dataset.grade === this.sessionInputs().seismic));
      item.setAttribute("aria-disabled", String(why !== undefined));
      item.title = why ?? "";
    }
  }

  chooseEdition(code) {
    this.setEdition(code);
    if (!storage.set(kStored.edition, code)) this.showWarning(this.editions.get(code).notKept);
  }

  // ---- commands -------------------------------------------------------

  whenLoaded(command) {
    return async () => {
      if (!this.engine) await this.engineLoaded;
      try {
        return await command();
      } catch (refusal) {
        if (!(refusal instanceof Refusal)) throw refusal;
        return this.showWarning(refusal.message);
      }
    };
  }

  connectCommands() {
    const on = (name, command) => this.field(name).addEventListener("click", this.whenLoaded(command));
    // The checks mark themselves busy at once, module or not.
    for (const { name, check } of this.layout.mainWindow.checks)
      this.field(name).addEventListener("click", () => this.runCheck(this.layout.mainWindow.name, check));
    on("Command10", () => this.clearResults());
    on("Command11", () => this.createReport());
    on("Command12", () => this.saveCalculation(this.layout.mainWindow.name));
    on("Command13", () => this.openReport());

    document.addEventListener("keydown", (event) => this.onShortcut(event));
    this.warning = document.getElementById("warning");
    document.getElementById("warningOk").addEventListener("click", () => this.warning.close());
    this.question = document.getElementById("question");
    for (const answer of ["goOn", "keep"]) {
      const button = document.getElementById(`question${answer[0].toUpperCase()}${answer.slice(1)}`);
      button.addEventListener("click", () => this.question.close(answer));
    }
  }

  onShortcut(event) {
    const command = this.commands.find(({ key }) => isCommandKey(key, event));
    if (!command) return;
    event.preventDefault();
    this.runCommand(command);
  }

  // A command of the table, from its key, the menu or the phone's bar.
  runCommand(command) {
    this.hideMenus();
    if (this.warningOpen && !command.overWarning) return;
    this.whenLoaded(() => command.run(this))();
  }

  // A check by the window named (the main one, or a side window): the steps
  // in order, a result into its box at once, a warning waiting for the user
  // before the next step.
  async runCheck(window, kind) {
    // Marked while it runs, so that whoever drives the page knows when the
    // last step is in.
    const marked = this.sideWindows.get(window)?.dialog ?? this.client;
    marked.dataset.checking = "true";
    try {
      if (!this.engine) await this.engineLoaded;
      await this.applyCheck(window, kind);
    } finally {
      delete marked.dataset.checking;
    }
  }

  async applyCheck(window, kind) {
    const { result, view } = this.engine.ask("session-check", { window, ...this.beam(this.edition, kind) });
    this.paint(view);
    // The book and the design follow the check (and the beam's kind it
    // leaves) before its warnings wait.
    if (this.working.open) this.showBookOfLastCheck();
    if (this.design.open) this.showDesignOfCurrentInputs();
    for (const [index, step] of result.steps.entries()) {
      if (step.kind === "warning") await this.showWarning(step.text);
      this.paint(this.engine.ask("session-step", { index }), { sideViews: false });
    }
  }

  // The message box: 注意, the text and 确定; Enter and Escape close it.
  showWarning(text) {
    document.getElementById("warningText").textContent = text;
    // Counted, so that one warning right after another can be told apart.
    this.warning.dataset.shown = String(Number(this.warning.dataset.shown ?? 0) + 1);
    const returnTo = document.activeElement;
    this.warningOpen = true;
    this.warning.showModal();
    document.getElementById("warningOk").focus();
    return new Promise((resolve) => {
      this.warning.addEventListener(
        "close",
        () => {
          this.warningOpen = false;
          returnTo?.focus?.();
          resolve();
        },
        { once: true },
      );
    });
  }

  // A question in the warning's box, its two answers as buttons: keeping is
  // the default (focused, and what Escape gives). True to go on.
  ask({ question, goOn, keep }) {
    document.getElementById("questionText").textContent = question;
    document.getElementById("questionGoOn").textContent = goOn;
    document.getElementById("questionKeep").textContent = keep;
    const returnTo = document.activeElement;
    this.warningOpen = true;
    this.question.returnValue = "";
    this.question.showModal();
    document.getElementById("questionKeep").focus();
    return new Promise((resolve) => {
      this.question.addEventListener(
        "close",
        () => {
          this.warningOpen = false;
          returnTo?.focus?.();
          resolve(this.question.returnValue === "goOn");
        },
        { once: true },
      );
    });
  }

  // The report lives in this browser's storage as the desktop's file bytes:
  // GBK with CR LF. 计算书 downloads it as Tovrane书.txt. What the page did
  // not write is neither added to nor downloaded, and stays as it is.
  storedReport() {
    const text = storage.get(kStored.report);
    if (text === null) return null;
    const bytes = bytesFromBase64(text);
    if (bytes === null) throw new Refusal(this.layout.report.unreadable);
    return bytes;
  }

  storeReport(bytes) {
    if (!storage.set(kStored.report, bytesToBase64(bytes))) this.showWarning(this.layout.report.notStored);
  }

  // Saved lines are not dropped unasked: keeping them, the default, writes
  // nothing. A stored report the page cannot read was said to be started
  // anew here, and is.
  async createReport() {
    const title = this.engine.ask("report-title").bytes;
    const text = storage.get(kStored.report);
    const held = text === null ? null : bytesFromBase64(text);
    const holdsLines = held !== null && held.length > 0 && !sameBytes(held, title);
    if (holdsLines && !(await this.ask(this.engine.ask("report-question", { place: this.layout.report.place })))) return;
    this.storeReport(title);
  }

  // The line of the window named: the inputs on screen with its results.
  saveCalculation(window) {
    const answer = this.engine.ask("report-line", { window });
    if (answer.problem !== undefined) return this.showWarning(answer.problem);
    const before = this.storedReport() ?? new Uint8Array();
    const after = new Uint8Array(before.length + answer.bytes.length);
    after.set(before);
    after.set(answer.bytes, before.length);
    this.storeReport(after);
  }

  openReport() {
    const report = this.storedReport();
    const { name } = this.layout.report;
    if (report === null) return this.showWarning(this.engine.ask("report-missing", { name }).problem);
    download(name, report, "text/plain");
  }

  adaptReportTooltips() {
    const { name, place } = this.layout.report;
    this.field("Command11").title = `建立计算结果文件（${place}）`;
    this.field("Command12").title = `保存此次计算结果到${place}`;
    this.field("Command13").title = `下载计算结果文件 ${name}`;
  }

  // In the encoding the list was read in: GBK where it was, which may have
  // no code for a character typed since.
  saveInputs() {
    const answer = this.engine.ask("inputs-write", { name: kInputsName, ...this.beam() });
    if (answer.problem !== undefined) return this.showWarning(answer.problem);
    download(kInputsName, new Uint8Array(answer.bytes), "text/csv");
  }

  openInputs() {
    const chooser = document.getElementById("openInputsFile");
    chooser.value = "";
    chooser.onchange = async () => {
      const file = chooser.files[0];
      if (!file) return;
      // A file far larger than one row is not read at all.
      const bytes = file.size > this.layout.largestInputsFile ? new Uint8Array() : new Uint8Array(await file.arrayBuffer());
      const answer = this.engine.ask("inputs-read", { name: file.name, size: file.size }, bytes);
      if (answer.problem !== undefined) return this.showWarning(answer.problem);
      this.showBeam(answer);
    };
    chooser.click();
  }

  // In a list of beams opened from a file: the one on screen is kept with
  // its edits, and the one by places on shown.
  stepBeams(by) {
    const answer = this.engine.ask("inputs-step", { by, ...this.beam() });
    if (!answer.none) this.showBeam(answer);
  }

  // A beam from a file, on its own edition for this visit, as tovrane-check
  // --csv reads it; the session has cleared the results and the book shown,
  // which were for another beam.
  showBeam(beam) {
    // The book's heading names the file's member of the beam on screen.
    document.getElementById("member").value = beam.member;
    this.paint(beam.view);
    this.setInputs(beam.inputs);
    this.setEdition(beam.code);
    this.putIntoSession();
    for (const side of this.sideWindows.values()) side.fill(this.sessionInputs());
    if (this.working.open) this.showBookOfLastCheck();
  }

  startClock() {
    const clock = this.field("lbt");
    const tick = () => (clock.textContent = timeOfDay());
    tick();
    setInterval(tick, 1000);
  }

  // ---- the windows the commands open ------------------------------------

  connectWindows() {
    this.working = document.getElementById("workingWindow");
    this.design = document.getElementById("designWindow");
    this.help = document.getElementById("helpWindow");
    this.book = document.getElementById("book");

    for (const name of ["project", "member", "engineer"]) {
      const field = document.getElementById(name);
      field.value = storage.get(kStored.heading(name)) ?? "";
      field.addEventListener("input", () => {
        // Said once a visit, not at every key typed.
        if (!storage.set(kStored.heading(name), field.value) && !this.headingNotKeptSaid) {
          this.headingNotKeptSaid = true;
          this.showWarning(this.layout.headingNotKept);
        }
        this.showBookOfLastCheck();
      });
    }
    document.getElementById("printBook").addEventListener("click", () => this.book.contentWindow.print());
    document.getElementById("closeWorking").addEventListener("click", () => this.working.close());
    document.getElementById("closeDesign").addEventListener("click", () => this.design.close());
    document.getElementById("closeHelp").addEventListener("click", () => this.help.close());
    for (const panel of [this.working, this.design]) {
      panel.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
          event.preventDefault();
          panel.close();
        }
      });
    }

    const table = document.getElementById("arrangements");
    const head = table.querySelector("thead tr");
    for (const column of this.layout.designColumns) {
      const cell = document.createElement("th");
      cell.textContent = column;
      head.append(cell);
    }
    table.addEventListener("pointerdown", (event) => (this.rowPressedBy = event.pointerType));
    table.addEventListener("keydown", (event) => {
      const moves = { ArrowDown: 1, ArrowUp: -1 };
      if (event.key in moves) this.setCurrentRow(this.currentRow + moves[event.key]);
      else if (event.key === "Enter") this.chooseCurrentRow();
      else return;
      event.preventDefault();
    });
    this.sideWindows = new Map(this.layout.sideWindows.map((row) => [row.name, new SideWindow(row, this)]));
    // Carried in a <script> element with every "</" written "<\/" (assemble.mjs),
    // which HTML does not take back as JSON and JavaScript do.
    const help = document.getElementById("helpSource").textContent;
    document.getElementById("help").innerHTML = help.replaceAll("<\\/", "</");
  }

  // The session's last check, or the page that says none has run.
  showBookOfLastCheck() {
    const heading = Object.fromEntries(["project", "member", "engineer"].map((name) => [name, document.getElementById(name).value]));
    this.book.srcdoc = this.engine.askText("session-book", { ...heading, date: today() });
  }

  showWorking() {
    this.showBookOfLastCheck();
    if (!this.working.open) this.working.show();
  }

  showStirrupDesign() {
    if (!this.design.open) this.design.show();
    this.showDesignOfCurrentInputs();
    document.getElementById("arrangements").focus();
  }

  // The session notes the beam it is worked out for, and its view says when
  // the inputs have left it.
  showDesignOfCurrentInputs() {
    const design = this.engine.ask("design", this.beam());
    this.paint(design.view);
    this.designRows = design.rows;
    document.getElementById("summary").textContent = design.summary;
    document.getElementById("note").textContent = "";
    const table = document.getElementById("arrangements");
    const body = table.querySelector("tbody");
    body.replaceChildren();
    design.rows.forEach((row, index) => {
      const line = document.createElement("tr");
      for (const text of row.cells) {
        const cell = document.createElement("td");
        cell.textContent = text;
        line.append(cell);
      }
      // A finger has no Enter: a tap on the row already chosen takes it.
      line.addEventListener("click", () => {
        if (this.rowPressedBy === "touch" && index === this.currentRow) this.chooseCurrentRow();
        else this.setCurrentRow(index);
      });
      line.addEventListener("dblclick", () => this.chooseCurrentRow());
      body.append(line);
    });
    table.hidden = design.rows.length === 0;
    this.setCurrentRow(design.lightest ?? 0); // the lightest passing row
  }

  setCurrentRow(index) {
    const lines = [...document.querySelectorAll("#arrangements tbody tr")];
    if (lines.length === 0) return;
    this.currentRow = Math.min(Math.max(index, 0), lines.length - 1);
    lines.forEach((line, i) => line.classList.toggle("current", i === this.currentRow));
    lines[this.currentRow].scrollIntoView({ block: "nearest" });
  }

  // The row's n, d and s go into the window, whose results are cleared:
  // they were for other stirrups. Nothing runs.
  chooseCurrentRow() {
    const row = this.designRows?.[this.currentRow];
    if (!row) return;
    const note = document.getElementById("note");
    if (row.refusal !== undefined) {
      note.textContent = row.refusal;
      return;
    }
    note.textContent = "";
    this.field("n").value = String(row.n);
    this.field("d").value = String(row.d);
    this.field("s").value = String(row.s);
    this.putIntoSession(); // the results shown were for other stirrups
  }

  // ---- side windows: F4 梁端剪力设计值, F5 剪扭验算 (F8 in the page: the browser keeps F5),
  // F7 柱受剪 (F9 in the page: the browser keeps F6 and F7)

  showSideWindow(name) {
    this.sideWindows.get(name).show(this.sessionInputs());
    this.showSideViews();
  }

  // An input of a side window: the session keeps it, the window open or
  // not, and the side windows follow it.
  sideInputEdited(name, text) {
    this.paint(this.engine.ask("session-edit", { field: name, text }));
  }

  // What the open side windows show beside their inputs, worked out anew:
  // F4's working of the beam's end, F5's line of what it takes.
  showSideViews() {
    if (!this.engine || !this.sideWindows) return;
    for (const side of this.sideWindows.values()) {
      if (side.isOpen) side.paintView(this.engine.ask("side-view", { window: side.row.name, ...this.beam() }));
    }
  }

  // What a side window hands the main window, as if typed into its field.
  typeInto(name, text) {
    const field = this.field(name);
    field.value = text;
    field.dispatchEvent(new Event("input", { bubbles: true }));
  }

  showHelp() {
    // Modal, so that it opens above a warning too.
    if (!this.help.open) this.help.showModal();
  }

  // ---- the right-click menu and the edition menu -------------------------

  buildMenu() {
    this.menu = document.getElementById("contextMenu");
    for (const command of this.commands) {
      const entry = document.createElement("div");
      entry.setAttribute("role", "menuitem");
      entry.dataset.command = command.name;
      entry.innerHTML = "<span></span><span></span>";
      entry.firstChild.textContent = command.text;
      entry.lastChild.textContent = command.key;
      entry.addEventListener("click", () => this.runCommand(command));
      this.menu.append(entry);
    }
    this.menu.append(document.createElement("hr"));
    const group = document.createElement("div");
    group.className = "group";
    group.textContent = this.layout.editionHeading;
    this.menu.append(group);
    this.appendEditions(this.menu);
    this.appendSeismicGrades(this.menu);

    this.client.addEventListener("contextmenu", (event) => {
      if (event.target instanceof HTMLInputElement) return; // the browser's own edit menu
      event.preventDefault();
      this.showMenu(this.menu, event.clientX, event.clientY);
    });
    document.addEventListener("mousedown", (event) => {
      for (const menu of document.querySelectorAll(".menu")) if (!menu.contains(event.target)) menu.hidden = true;
    });
    document.addEventListener("keydown", (event) => {
      if (event.key === "Escape") this.hideMenus();
    });
  }

  // The editions as choices, the one in force marked.
  appendEditions(menu) {
    for (const { code, title } of this.layout.editions) {
      const entry = document.createElement("div");
      entry.setAttribute("role", "menuitemradio");
      entry.setAttribute("aria-checked", String(code === this.edition));
      entry.dataset.code = code;
      entry.textContent = title;
      const choose = this.whenLoaded(() => this.chooseEdition(code));
      entry.addEventListener("click", () => {
        this.hideMenus();
        choose();
      });
      menu.append(entry);
    }
  }

  // The 抗震等级 heading and its grades, the one in force marked.
  appendSeismicGrades(menu) {
    menu.append(document.createElement("hr"));
    const group = document.createElement("div");
    group.className = "group";
    group.textContent = this.layout.seismicHeading;
    menu.append(group);
    for (const { grade, title } of this.layout.seismicGrades) {
      const entry = document.createElement("div");
      entry.setAttribute("role", "menuitemradio");
      entry.dataset.grade = String(grade);
      entry.textContent = title;
      const choose = this.whenLoaded(() => this.chooseSeismicGrade(grade));
      entry.addEventListener("click", () => {
        if (entry.getAttribute("aria-disabled") === "true") return;
        this.hideMenus();
        choose();
      });
      menu.append(entry);
    }
    this.paintSeismicMenu();
  }

  // At the point asked for, or as near as the window leaves room.
  showMenu(menu, x, y) {
    menu.hidden = false;
    const { innerWidth, innerHeight } = window;
    const { width, height } = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
  }

  hideMenus() {
    for (const menu of document.querySelectorAll(".menu")) menu.hidden = true;
  }
}
