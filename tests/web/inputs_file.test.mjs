// Opening an inputs file in the page (Ctrl+O): read as the desktop window and
// tovrane-check --csv read it, by the same reader, its edition included.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { batchResults, check, fill, inputsOpener, launch, openPage, openWarning, shownEdition } from "./browser.mjs";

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

const editions = [
  { name: "a GB 50010-2010 file, the default edition", chosen: null, query: "",
    file: "check,code,vv\r\ngeneral,gb50010-2010,150\r\n", edition: "gb50010-2010", kept: "gbj10-89" },
  { name: "a GB 50010-2010 file, 2002 chosen", chosen: "gb50010-2002", query: "",
    file: "check,code,vv\r\nconcentrated,gb50010-2010,150\r\n", edition: "gb50010-2010", kept: "gb50010-2002" },
  { name: "a file without a code column, ?code=2010", chosen: null, query: "?code=gb50010-2010",
    file: "check,vv\r\ngeneral,150\r\n", edition: "gbj10-89", kept: "gbj10-89" },
  { name: "an empty code cell, 2002 chosen", chosen: "gb50010-2002", query: "",
    file: "check,code,vv\r\nconcentrated,,150\r\n", edition: "gbj10-89", kept: "gb50010-2002" },
];

// The file's edition holds for the visit, as ?code= does; the menu's choice
// stays what it was.
for (const c of editions) {
  test(`opening ${c.name}: checks by the file's edition, as tovrane-check --csv`, async (t) => {
    const context = await browser.newContext();
    t.after(() => context.close());
    if (c.chosen) await (await openPage(browser, "", context)).evaluate((code) => window.tovrane.chooseEdition(code), c.chosen);
    const page = await openPage(browser, c.query, context);
    await inputsOpener(page)("beam.csv", c.file);
    assert.equal(await openWarning(page), null);
    assert.equal(await shownEdition(page), c.edition);
    const seen = await check(page, c.file.includes("concentrated") ? "Command3" : "Command1");
    assert.deepEqual(seen.boxes, batchResults(t, c.file));
    assert.equal(await shownEdition(await openPage(browser, "", context)), c.kept);
    assert.deepEqual(page.errors, []);
  });
}

// A project's file opens as a list: PageDown and PageUp step through it,
// each beam on its own edition with the member and its place in the caption;
// 保存输入 writes every beam back, edits kept, never one row over the list.
test("a project opens as a list of beams to step through and is saved whole", async (t) => {
  const page = await openPage(browser);
  t.after(() => page.context().close());
  const project =
    "member,check,code,vv,b\r\n" +
    "KL-1,general,gbj10-89,150,240\r\n" +
    "KL-2,general,gb50010-2010,150,240\r\n" +
    "KL-3,concentrated,,80,250\r\n";
  await inputsOpener(page)("project.csv", project);
  const caption = () => page.textContent("#caption");
  assert.match(await caption(), /GBJ 10-89 {4}KL-1 {2}1\/3$/);
  assert.deepEqual((await check(page, "Command1")).boxes, ["119.42", "0.2793", "0.0952"]);

  await page.keyboard.press("PageDown");
  assert.match(await caption(), /GB 50010-2010 {4}KL-2 {2}2\/3$/);
  assert.equal(await page.inputValue("#vu"), ""); // KL-1's results are not KL-2's
  await page.fill("#b", "300");
  await page.keyboard.press("PageDown");
  assert.equal(await page.inputValue("#b"), "250");
  await page.keyboard.press("PageDown"); // the last: nothing further
  assert.match(await caption(), /KL-3 {2}3\/3$/);
  await page.keyboard.press("PageUp");
  assert.equal(await page.inputValue("#b"), "300");

  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const lines = Buffer.concat(chunks).toString("utf8").split("\r\n");
  assert.equal(lines.length, 5); // the header, three beams, and the end of the last line
  assert.match(lines[0], /^check,code,member,vv,/);
  assert.match(lines[2], /^general,gb50010-2010,KL-2,150,210,20,300,/);
  assert.match(lines[3], /^concentrated,gbj10-89,KL-3,80,210,20,250,/);
  assert.deepEqual(page.errors, []);
});

// A list saved by a spreadsheet on Chinese Windows is GBK: it opens with its
// members as they read, as on the desktop, and Ctrl+S gives it back in GBK.
// A character GBK has no code for is not dropped: the save is refused,
// saying which.
test("a GBK list opens as it reads and is saved back in GBK", async (t) => {
  const page = await openPage(browser);
  t.after(() => page.context().close());
  // 支座 D6A7 D7F9, 跨中 BFE7 D6D0.
  const gbk = Buffer.concat([
    Buffer.from("member,check,vv,b\r\nKL-1 "),
    Buffer.from([0xd6, 0xa7, 0xd7, 0xf9]),
    Buffer.from(",general,150,240\r\n"),
    Buffer.from([0xbf, 0xe7, 0xd6, 0xd0]),
    Buffer.from(",concentrated,80,250\r\n"),
  ]);
  await inputsOpener(page)("gbk.csv", gbk);
  assert.equal(await openWarning(page), null);
  assert.match(await page.textContent("#caption"), /KL-1 支座 {2}1\/2$/);
  await page.keyboard.press("PageDown");
  await page.fill("#b", "300");

  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const saved = Buffer.concat(chunks);
  assert.ok(saved.includes(Buffer.from([0xd6, 0xa7, 0xd7, 0xf9])), "支座 in GBK");
  const lines = new TextDecoder("gbk", { fatal: true }).decode(saved).split("\r\n");
  assert.match(lines[0], /^check,member,vv,/);
  assert.match(lines[1], /^general,KL-1 支座,150,210,20,240,/);
  assert.match(lines[2], /^concentrated,跨中,80,210,20,300,/);

  await page.fill("#b", "300²");
  await page.keyboard.press("Control+s");
  await page.waitForFunction(() => document.getElementById("warning").open);
  assert.match(await openWarning(page), /“²”（U\+00B2）/);
  assert.deepEqual(page.errors, []);
});
