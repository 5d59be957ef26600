// The page on a phone (390 × 844, touch) and on a desktop (1280 × 800): the
// same controls, results and warnings at both; on the phone one column of
// labelled fields a finger can hit, nothing wider than the screen, and the
// right-click menu's commands on a bar of buttons; on the desktop every
// control at its place in the layout.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { check, cliSteps, expectedFromSteps, fill, launch, openPage, results } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

const kFinger = 44; // px, the least height of anything a finger presses

// Each width with the way it offers the commands and the editions: the
// phone's bar, or the right-click menu.
const kWidths = [
  {
    name: "phone",
    context: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
    press: (page, selector) => page.tap(selector),
    command: (page, name) => page.tap(`#commandBar [data-command="${name}"]`),
    edition: async (page, code) => {
      await page.tap('#commandBar [data-command="editions"]');
      await page.tap(`#editionMenu [data-code="${code}"]`);
    },
  },
  {
    name: "desktop",
    context: { viewport: { width: 1280, height: 800 } },
    press: (page, selector) => page.click(selector),
    command: async (page, name) => {
      await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
      await page.click(`#contextMenu [data-command="${name}"]`);
    },
    edition: async (page, code) => {
      await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
      await page.click(`#contextMenu [data-code="${code}"]`);
    },
  },
];

async function open(width, t, query = "") {
  const context = await browser.newContext({ ...width.context, acceptDownloads: true });
  t.after(() => context.close());
  return openPage(browser, query, context);
}

// Whether a box or window lies within the screen's width, and on a phone
// within its height too: the desktop's windows open below the main window,
// in a page that scrolls.
function onScreen(page, width, selector) {
  return page.evaluate(
    ({ selector, wholly }) => {
      const { left, top, right, bottom } = document.querySelector(selector).getBoundingClientRect();
      return left >= 0 && right <= innerWidth && (!wholly || (top >= 0 && bottom <= innerHeight));
    },
    { selector, wholly: width.name === "phone" },
  );
}

// Nothing wider than the screen: no sideways panning. A phone widens its
// page to what it holds, so the width itself is held to the screen's too.
async function assertNoSidewaysPanning(page, width) {
  const { scrollWidth, innerWidth } = await page.evaluate(() => ({
    scrollWidth: document.scrollingElement.scrollWidth,
    innerWidth,
  }));
  assert.equal(innerWidth, width.context.viewport.width);
  assert.ok(scrollWidth <= innerWidth, `${scrollWidth} px wide in ${innerWidth}`);
}

describe("the worked examples at both widths", () => {
  const examples = [
    { name: "general, GBJ 10-89", code: "gbj10-89", kind: "general", button: "Command1",
      boxes: ["119.42", "0.2793", "0.0952"] },
    { name: "concentrated load, GBJ 10-89", code: "gbj10-89", kind: "concentrated", button: "Command3",
      boxes: ["89.02", "0.2793", "0.0952"] },
    { name: "general, GB 50010-2010", code: "gb50010-2010", kind: "general", button: "Command1",
      boxes: ["102.55", "0.2793", "0.1257"] },
  ];
  for (const width of kWidths) {
    for (const example of examples) {
      test(`${width.name}: ${example.name}, with its warning`, async (t) => {
        const page = await open(width, t, `?code=${example.code}`);
        await fill(page, { vv: "150" });
        const seen = await check(page, example.button);
        assert.deepEqual(seen.boxes, example.boxes);
        assert.equal(seen.warnings.length, 1);
        assert.deepEqual(seen, expectedFromSteps(cliSteps(example.code, example.kind, { vv: "150" })));
        assert.deepEqual(page.errors, []);
      });
    }
  }
});

describe("the commands at both widths", () => {
  for (const width of kWidths) {
    test(`${width.name}: the warning box, 计算过程, 配箍设计 and 帮助 open on the screen and work`, async (t) => {
      const page = await open(width, t);
      await fill(page, { vv: "150" });
      await width.press(page, "#Command1");
      await page.waitForSelector("#warning[open]");
      assert.ok(await onScreen(page, width, "#warning"), "the warning box");
      await width.press(page, "#warningOk");
      await page.waitForFunction(() => !document.getElementById("form1").dataset.checking);
      assert.deepEqual(await results(page), ["119.42", "0.2793", "0.0952"]);

      await width.command(page, "working");
      await page.frameLocator("#book").getByText("119.42 kN").first().waitFor();
      assert.ok(await onScreen(page, width, "#workingWindow"), "计算过程");
      await assertNoSidewaysPanning(page, width);
      await width.press(page, "#closeWorking");

      await width.command(page, "design");
      await page.waitForSelector("#designWindow[open]");
      assert.match(await page.textContent("#summary"), /最轻的是 2 肢 Φ10@160/);
      assert.ok(await onScreen(page, width, "#designWindow"), "配箍设计");
      // The lightest row is chosen; a finger taps it again, a mouse double-clicks it.
      const lightest = "#arrangements tbody tr.current";
      if (width.name === "phone") await page.tap(lightest);
      else await page.dblclick(lightest);
      assert.deepEqual(
        await page.evaluate(() => ["n", "d", "s"].map((name) => document.getElementById(name).value)),
        ["2", "10", "160"],
      );
      assert.deepEqual(await results(page), ["", "", ""]);
      await width.press(page, "#closeDesign");

      await width.command(page, "help");
      await page.waitForSelector("#helpWindow[open]");
      assert.ok(await onScreen(page, width, "#helpWindow"), "帮助");
      // Its markup read as markup, not shown as text.
      assert.equal(await page.textContent("#help h2"), "Tovrane 箍筋抗剪验算 帮助");
      assert.doesNotMatch(await page.textContent("#help"), /<\\?\//);
      await width.press(page, "#closeHelp");
      assert.deepEqual(page.errors, []);
    });

    test(`${width.name}: 保存输入 downloads the inputs and 打开输入 asks for a file`, async (t) => {
      const page = await open(width, t);
      await fill(page, { vv: "150" });
      const [download] = await Promise.all([page.waitForEvent("download"), width.command(page, "saveInputs")]);
      assert.equal(download.suggestedFilename(), "梁输入.csv");
      const [chooser] = await Promise.all([page.waitForEvent("filechooser"), width.command(page, "openInputs")]);
      const file = Buffer.from("check,vv\r\ngeneral,80\r\n");
      await chooser.setFiles({ name: "beam.csv", mimeType: "text/csv", buffer: file });
      await page.waitForFunction(() => document.getElementById("vv").value === "80");
    });

    test(`${width.name}: 规范 chooses the edition, its lists and its results`, async (t) => {
      const page = await open(width, t);
      await width.edition(page, "gb50010-2010");
      assert.equal(await page.textContent("#caption"), "Tovrane v2002.09.01    GB 50010-2010");
      const checked = await page.$$eval('.menu [data-code][aria-checked="true"]', (items) =>
        items.map((item) => item.textContent),
      );
      assert.deepEqual(checked, ["GB 50010-2010", "GB 50010-2010"]); // the menu's and the bar's
      await width.press(page, "#fyv + .arrow");
      assert.deepEqual(await page.locator("#fyvList li").allTextContents(), ["270", "300", "360", "435"]);
      await width.press(page, "#fyvList li:nth-child(3)");
      assert.equal(await page.inputValue("#fyv"), "360");
      assert.equal(await page.locator("#fyvList").count(), 0);
      await fill(page, { vv: "150" });
      const seen = await check(page, "Command1");
      assert.deepEqual(seen, expectedFromSteps(cliSteps("gb50010-2010", "general", { vv: "150", fyv: "360" })));
      // Kept for the next visit.
      const again = await openPage(browser, "", page.context());
      assert.equal(await again.textContent("#caption"), "Tovrane v2002.09.01    GB 50010-2010");
    });
  }
});

describe("laid out for the width", () => {
  // Every box's text black, the drop-down lists' and their entries' too: a
  // box that reads grey reads as disabled.
  async function assertBlackText(page, width) {
    await width.press(page, "#b + .arrow");
    const colours = await page.evaluate(() =>
      [...document.querySelectorAll(".client input, .list li:not([aria-selected=true])")].map((element) => {
        const style = getComputedStyle(element);
        return [element.id || element.textContent, style.color, style.webkitTextFillColor, style.opacity];
      }),
    );
    assert.ok(colours.some(([name]) => name === "120"), "the list's entries");
    for (const [name, colour, fill, opacity] of colours)
      assert.deepEqual([colour, fill, opacity], ["rgb(0, 0, 0)", "rgb(0, 0, 0)", "1"], name);
  }

  test("phone: one column of labelled fields, in order, a finger high, no sideways panning", async (t) => {
    const [width] = kWidths;
    const page = await open(width, t);
    const rows = await page.evaluate(() => {
      const { columnRows } = JSON.parse(document.getElementById("layout").textContent);
      const box = (name) => {
        if (!name) return null;
        const element = document.getElementById(name);
        const { left, top, right, bottom, height } = element.closest(".control").getBoundingClientRect();
        return { left, top, right, bottom, height, text: element.textContent };
      };
      return columnRows.map(({ control, label, unit }) => ({
        name: control,
        control: box(control),
        label: box(label),
        unit: box(unit),
      }));
    });
    // The force, the other inputs, the two checks, their results, the report's buttons.
    const parts = { vv: "force", Command1: "check", Command3: "check", vu: "result", psv: "result", psvmin: "result" };
    const part = (name) => parts[name] ?? (name.startsWith("Command") ? "report" : "input");
    const order = rows.map((row) => part(row.name)).filter((name, i, all) => name !== all[i - 1]);
    assert.deepEqual(order, ["force", "input", "check", "result", "report"]);
    let above = 0;
    for (const { name, control, label, unit } of rows) {
      assert.ok(control.top >= above, `${name} below the row before it`);
      assert.ok(control.height >= kFinger, `${name}: ${control.height} px high`);
      if (label) {
        assert.ok(label.right <= control.left && label.bottom > control.top && label.top < control.bottom,
                  `${name}: its label ${label.text} before it on its row`);
        if (unit) assert.ok(unit.left >= control.right && unit.top < control.bottom, `${name}: its unit after it`);
      }
      above = Math.max(control.bottom, label?.bottom ?? 0);
    }
    // Every target: the boxes themselves, the lists' arrows, and the bar
    // with the right-click menu's commands and 规范.
    const bar = await page.$$eval("#commandBar button", (buttons) => buttons.map((button) => button.textContent));
    assert.deepEqual(bar, ["计算过程", "配箍设计", "梁端剪力设计值", "剪扭验算", "柱受剪", "保存输入…", "打开输入…", "帮助", "上一根梁", "下一根梁", "规范"]);
    const heights = await page.$$eval(".client input, .combo > .arrow, #commandBar button", (targets) =>
      targets.map((target) => [target.id || target.previousElementSibling?.id || target.textContent, target.offsetHeight]),
    );
    for (const [name, height] of heights) assert.ok(height >= kFinger, `${name}: ${height} px high`);
    await assertNoSidewaysPanning(page, width);

    // A list opened by a finger leaves the on-screen keyboard down, and its
    // entries are a finger high.
    await assertBlackText(page, width);
    assert.notEqual(await page.evaluate(() => document.activeElement.id), "b");
    const entries = await page.$$eval("#bList li", (items) => items.map((item) => item.offsetHeight));
    for (const height of entries) assert.ok(height >= kFinger, `a list entry ${height} px high`);
    await page.tap("#caption");
    assert.equal(await page.locator("#bList").count(), 0);
  });

  test("desktop: every control at its place in the layout, as the desktop window", async (t) => {
    const [, width] = kWidths;
    const page = await open(width, t);
    const misplaced = await page.evaluate(() => {
      const layout = JSON.parse(document.getElementById("layout").textContent);
      const px = (twips) => Math.round(twips / layout.twipsPerPixel);
      const wrong = [];
      for (const c of layout.controls) {
        const element = document.getElementById(c.name).closest(".control");
        const parent = document.getElementById(c.parent).getBoundingClientRect();
        const { left, top, width, height } = element.getBoundingClientRect();
        const at = [left - parent.left, top - parent.top, width, height];
        const expected = [px(c.left), px(c.top), px(c.width), px(c.height)];
        if (at.some((value, i) => Math.abs(value - expected[i]) > 0.5)) wrong.push({ name: c.name, at, expected });
      }
      return wrong;
    });
    assert.deepEqual(misplaced, []);
    assert.equal(await page.isVisible("#commandBar"), false);
    await assertBlackText(page, width);
    await assertNoSidewaysPanning(page, width);
  });

  // The column is for a screen narrower than 600 px; from 600 px on, the window.
  for (const [pixels, column] of [[599, true], [600, false]]) {
    test(`${pixels} px wide: ${column ? "the column and the command bar" : "the desktop's window"}`, async (t) => {
      const page = await open({ context: { viewport: { width: pixels, height: 800 } } }, t);
      assert.equal(await page.isVisible("#commandBar"), column);
      const [vv, b] = await Promise.all(["#vv", "#b"].map((name) => page.locator(name).boundingBox()));
      assert.equal(b.y > vv.y + vv.height, column, "b below V, or beside it");
    });
  }
});
