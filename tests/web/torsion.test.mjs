// A beam in shear and torsion in the page: its window by the menu and F8
// (the browser keeps F5 for reloading), its check held to tovrane-check's,
// its report line, and no check offered under GBJ 10-89.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, test } from "node:test";

import { check, checkPath, cliSteps, fill, inputsOpener, launch, openPage } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

// The published example quoted with the torsion check: GB 50010-2002,
// 300 × 500, C30, 2φ8@100, V 85 kN, T 20 kN·m: one outer leg 41.61 mm².
const kBeam = { vv: "85", b: "300", h: "500", c: "30", fyv: "210", s: "100" };
// The beam typed, F8 opened and its check run with the torque given.
async function checkInF8(page, t) {
  await fill(page, kBeam);
  await page.keyboard.press("F8");
  await page.waitForSelector("#torsionWindow[open]");
  await page.fill("#torsion-field-t", t);
  await page.click("#torsionCheck");
  await page.waitForFunction(() => !document.getElementById("torsionWindow").dataset.checking);
}
const shownResults = (page) =>
  page.evaluate(() => ["a1req", "psv", "psvmin", "astlreq"].map((box) => document.getElementById(`torsion-${box}`).value));

test("F8 opens 剪扭验算, whose check agrees with tovrane-check and whose 保存数据 writes its line", async () => {
  const page = await openPage(browser, "?code=gb50010-2002");
  await checkInF8(page, "20");
  const steps = cliSteps("gb50010-2002", "torsion", { ...kBeam, t: "20" });
  assert.deepEqual(steps.filter((step) => step.kind === "warning"), []);
  const expected = Object.fromEntries(steps.map((step) => [step.box, step.text]));
  assert.deepEqual(await shownResults(page), [expected.a1req, expected.psv, expected.psvmin, expected.astlreq]);
  assert.deepEqual(await shownResults(page), ["41.61", "0.3351", "0.1907", "416.20"]);

  await page.click("#Command11");
  await page.click("#saveTorsion");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#Command13")]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const report = new TextDecoder("gbk").decode(Buffer.concat(chunks));
  assert.ok(report.endsWith("  85  210  30  300  500  35  20  41.61  0.3351  0.1907  剪扭  GB50010-2002\r\n"), report);

  // An edit of the main window clears its results too.
  await page.fill("#vv", "90");
  assert.deepEqual(await shownResults(page), ["", "", "", ""]);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test("the menu offers it; under GBJ 10-89 its checks are not offered, and say why", async () => {
  const page = await openPage(browser, "?code=gbj10-89");
  await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
  assert.equal(await page.textContent('#contextMenu [data-command="torsion"]'), "剪扭验算F8");
  await page.click('#contextMenu [data-command="torsion"]');
  await page.waitForSelector("#torsionWindow[open]");
  assert.equal(await page.isDisabled("#torsionCheck"), true);
  assert.match(await page.getAttribute("#torsionCheck", "title"), /GBJ 10-89/);
  await page.evaluate(() => window.tovrane.chooseEdition("gb50010-2010"));
  assert.equal(await page.isDisabled("#torsionCheck"), false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// 配箍设计 designs for the check on screen: after F5's check, a beam whose
// shear alone needs no calculated stirrups is designed for its torsion.
test("after F5's check 配箍设计 designs the beam in torsion, as tovrane-check --design does", async () => {
  const page = await openPage(browser, "?code=gb50010-2002");
  await checkInF8(page, "20");
  await page.keyboard.press("F3");
  await page.waitForSelector("#designWindow[open]");
  const summary = await page.textContent("#summary");
  assert.doesNotMatch(summary, /按构造要求配置箍筋即可/);
  const fields = Object.entries({ ...kBeam, t: "20" }).map(([name, text]) => `${name}=${text}`);
  const designed = JSON.parse(
    execFileSync(checkPath, ["--code", "gb50010-2002", "--json", "--design", "torsion", ...fields], { encoding: "utf8" }),
  );
  assert.ok(summary.includes(`受扭所需 Ast1/s = ${designed.requiredAst1.toFixed(4)}`), summary);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Every window shows the beam in the session: a step in a list puts the
// next beam's T into F5's box, and the check uses what the box shows.
test("a list's step refreshes F5's fields, and a beam in torsion stays one through the main check", async () => {
  const page = await openPage(browser, "?code=gb50010-2002");
  const open = inputsOpener(page);
  await open("beams.csv", "check,member,code,vv,b,h,c,s,t\ntorsion,L-1,gb50010-2002,85,300,500,30,100,20\ntorsion,L-2,gb50010-2002,86,300,500,30,100,12\n");
  await page.keyboard.press("F8");
  await page.waitForSelector("#torsionWindow[open]");
  assert.equal(await page.inputValue("#torsion-field-t"), "20");
  await page.keyboard.press("PageDown");
  await page.waitForFunction(() => document.getElementById("vv").value === "86");
  assert.equal(await page.inputValue("#torsion-field-t"), "12");
  assert.equal(await page.inputValue("#member"), "L-2");
  // The main check shows its shear alone; the beam is saved as one in torsion.
  await check(page, "Command1");
  const saved = await page.evaluate(() => window.tovrane.beam().check);
  assert.equal(saved, "torsion");
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
