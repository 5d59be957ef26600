// The window's combo box in the page.

// An editable drop-down list: an <input> that keeps what is typed, an arrow
// that opens the entries, and Up and Down that step through them as the
// desktop's combo box does. Opened by a finger, the list leaves the edit
// field alone, so that no on-screen keyboard comes up over it.
export class ComboBox {
  constructor(name, entries) {
    this.element = document.createElement("div");
    this.element.className = "control combo";
    this.input = document.createElement("input");
    this.input.id = name;
    this.input.autocomplete = "off";
    this.input.spellcheck = false;
    this.arrow = document.createElement("button");
    this.arrow.type = "button";
    this.arrow.className = "arrow";
    this.arrow.tabIndex = -1;
    this.arrow.textContent = "▼";
    this.arrow.setAttribute("aria-label", "展开");
    this.element.append(this.input, this.arrow);
    this.entries = entries;
    this.list = null;

    this.arrow.addEventListener("pointerdown", (event) => (this.byFinger = event.pointerType === "touch"));
    this.arrow.addEventListener("mousedown", (event) => event.preventDefault());
    this.arrow.addEventListener("click", () => (this.list ? this.close() : this.open(!this.byFinger)));
    this.input.addEventListener("keydown", (event) => this.onKey(event));
    this.input.addEventListener("blur", () => this.close());
    // Without the focus there is no blur: a press anywhere else closes it.
    this.pressElsewhere = (event) => {
      if (!this.element.contains(event.target) && !this.list?.contains(event.target)) this.close();
    };
  }

  setEntries(entries) {
    this.entries = entries;
    this.close();
  }

  step(by) {
    const at = this.entries.indexOf(this.input.value);
    const next = at < 0 ? (by > 0 ? 0 : this.entries.length - 1) : at + by;
    if (next >= 0 && next < this.entries.length) this.choose(this.entries[next]);
  }

  // An entry taken from the list is an edit like a typed one.
  choose(text) {
    this.input.value = text;
    this.input.dispatchEvent(new Event("input", { bubbles: true }));
  }

  onKey(event) {
    // Alt+↓ opens the list; F4 is the window's command, as on the desktop,
    // where the window's keys come before a list's.
    const opens = event.altKey && event.key === "ArrowDown";
    if (this.list) {
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        this.highlight(this.highlighted + (event.key === "ArrowDown" ? 1 : -1));
      } else if (event.key === "Enter") {
        this.pick(this.highlighted);
      } else if (event.key === "Escape" || opens) {
        this.close();
      } else {
        return;
      }
    } else if (opens) {
      this.open();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      this.step(event.key === "ArrowDown" ? 1 : -1);
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  open(focus = true) {
    if (focus) this.input.focus();
    this.list = document.createElement("ul");
    this.list.className = "list";
    this.list.setAttribute("role", "listbox");
    this.list.id = `${this.input.id}List`;
    this.entries.forEach((entry, index) => {
      const item = document.createElement("li");
      item.setAttribute("role", "option");
      item.textContent = entry;
      item.addEventListener("mousedown", (event) => {
        event.preventDefault();
        this.pick(index);
      });
      this.list.append(item);
    });
    const box = this.element.getBoundingClientRect();
    Object.assign(this.list.style, {
      left: `${box.left}px`,
      top: `${box.bottom}px`,
      minWidth: `${box.width}px`,
    });
    document.body.append(this.list);
    // Within the screen: above the box when it does not fit below it and
    // there is more room above.
    const height = this.list.offsetHeight;
    const below = window.innerHeight - box.bottom;
    if (height > below) {
      const above = box.top > below;
      this.list.style.maxHeight = `${above ? box.top : below}px`;
      if (above) this.list.style.top = `${box.top - Math.min(height, box.top)}px`;
    }
    document.addEventListener("pointerdown", this.pressElsewhere);
    this.highlight(Math.max(0, this.entries.indexOf(this.input.value)));
  }

  highlight(index) {
    const items = [...this.list.children];
    this.highlighted = Math.min(Math.max(index, 0), items.length - 1);
    items.forEach((item, i) => item.setAttribute("aria-selected", String(i === this.highlighted)));
    items[this.highlighted]?.scrollIntoView({ block: "nearest" });
  }

  pick(index) {
    if (index >= 0 && index < this.entries.length) this.choose(this.entries[index]);
    this.close();
  }

  close() {
    document.removeEventListener("pointerdown", this.pressElsewhere);
    this.list?.remove();
    this.list = null;
  }
}
