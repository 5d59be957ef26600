// A member with axial force in the page: its window by F9 (the browser keeps
// F6 and F7), its check held to tovrane-check's, its report line, the phone's
// width, and no check offered under GBJ 10-89.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cliSteps, fill, launch, openPage } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

// The frame column of the published example: GB 50010-2010, 300 × 400,
// a = 40, C30, fyv 210, 2φ8@100, V 170 kN, N 712 kN, Hn 3 m.
const kColumn = { vv: "170", b: "300", h: "400", a: "40", c: "30", fyv: "210", s: "100" };
const kOwn = { nn: "712", hn: "3000" };
const shownResults = (page) =>
  page.evaluate(() => ["vc", "vu", "psv"].map((box) => document.getElementById(`column-${box}`).value));

async function checkInF9(page, own, button = "#compressionCheck") {
  await fill(page, kColumn);
  await page.keyboard.press("F9");
  await page.waitForSelector("#columnWindow[open]");
  for (const [name, text] of Object.entries(own)) await page.fill(`#column-field-${name}`, text);
  await page.click(button);
  await page.waitForFunction(() => !document.getElementById("columnWindow").dataset.checking);
}

test("F9 opens 柱受剪, whose check agrees with tovrane-check and whose 保存数据 writes its line", async () => {
  const page = await openPage(browser, "?code=gb50010-2010");
  await checkInF9(page, kOwn);
  const steps = cliSteps("gb50010-2010", "compression", { ...kColumn, ...kOwn });
  const expected = Object.fromEntries(steps.map((step) => [step.box, step.text]));
  assert.deepEqual(await shownResults(page), ["", expected.vu, expected.psv]);
  assert.deepEqual(await shownResults(page), ["", "179.60", "0.3351"]);

  await page.click("#Command11");
  await page.click("#saveColumn");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#Command13")]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const report = new TextDecoder("gbk").decode(Buffer.concat(chunks));
  assert.ok(report.endsWith("  170  712  3  210  30  300  400  40  179.60  0.3351  柱  GB50010-2010\r\n"), report);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("under a grade its Vc comes from the end moments, as tovrane-check's", async () => {
  const page = await openPage(browser, "?code=gb50010-2010");
  await page.evaluate(() => window.tovrane.chooseSeismicGrade(2));
  const own = { ...kOwn, mct: "180", mcb: "-160", dl: "20" };
  await checkInF9(page, own);
  const steps = cliSteps("gb50010-2010", "compression", { ...kColumn, ...own, seismic: "2" });
  const expected = Object.fromEntries(steps.filter((step) => step.box).map((step) => [step.box, step.text]));
  assert.deepEqual(await shownResults(page), [expected.vc, expected.vu, expected.psv]);
  assert.equal(expected.vc, "147.33"); // 1.3 × (180 + 160) / 3
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the menu offers it; under GBJ 10-89 its checks are not offered, and say why", async () => {
  const page = await openPage(browser, "?code=gbj10-89");
  await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
  assert.equal(await page.textContent('#contextMenu [data-command="column"]'), "柱受剪F9");
  await page.click('#contextMenu [data-command="column"]');
  await page.waitForSelector("#columnWindow[open]");
  assert.equal(await page.isDisabled("#compressionCheck"), true);
  assert.match(await page.getAttribute("#compressionCheck", "title"), /GBJ 10-89/);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
