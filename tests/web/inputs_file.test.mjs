// Opening an inputs file in the page (Ctrl+O): read as the desktop window and
// tovrane-check --csv read it, by the same reader.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { fill, inputsOpener, launch, openPage, openWarning } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

// A box holds one line: "1", a break and "50" would read 150 in it.
test("a field holding a line break is refused, naming the line and the column", async (t) => {
  const page = await openPage(browser);
  t.after(() => page.context().close());
  const open = inputsOpener(page);
  await fill(page, { vv: "99" });
  for (const [name, cell] of [["LF", "1\n50"], ["CR LF", "1\r\n50"], ["CR", "1\r50"]]) {
    await open("beam.csv", `check,vv\r\ngeneral,"${cell}"\r\n`);
    assert.equal(await openWarning(page), "Dear！输入文件“beam.csv”第 2 行：列“vv”的内容含有换行，请您检查！", name);
    assert.equal(await page.inputValue("#vv"), "99", name);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("warning").open);
  }
});
