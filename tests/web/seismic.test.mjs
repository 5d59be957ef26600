// A seismic frame beam's end in the page: the 抗震等级 menu, kept between
// visits and set by ?seismic=, and F4 梁端剪力设计值, whose Vb goes into V;
// the check is held to tovrane-check's and its report line names the grade.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { check, cliSteps, expectedFromSteps, fill, launch, openPage, openWarning } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

// A published design text's beam: GB 50010-2010, grade 2, 300 × 650, a 40,
// C25, fyv 300, ln 6.9 m, ΣMb 813 kN·m, VGb 110 kN: Vb = 251.39 kN.
const kSection = { b: "300", h: "650", a: "40", c: "25", fyv: "300", s: "100" };
const kBeamEnd = { ln: "6900", mbl: "-413", mbr: "400", vgb: "110", dl: "20" };

const caption = (page) => page.textContent("#caption");

describe("F4 梁端剪力设计值", () => {
  test("works out Vb, puts it into V, and the check and 保存数据 name the grade", async () => {
    const page = await openPage(browser, "?code=gb50010-2010&seismic=2");
    assert.equal(await caption(page), "Tovrane v2002.09.01    GB 50010-2010    抗震二级");
    await fill(page, kSection);
    await page.keyboard.press("F4");
    await page.waitForSelector("#beamEndWindow[open]");
    assert.equal(await page.isDisabled("#putVb"), true); // no moments yet
    for (const [name, text] of Object.entries(kBeamEnd)) await page.fill(`#beamEnd-field-${name}`, text);
    const lines = await page.$$eval("#beamEndLines tr", (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
    );
    assert.deepEqual(
      lines.find(([symbol]) => symbol === "Vb"),
      ["Vb", "ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN", "11.3.2"],
    );
    assert.ok(lines.some(([symbol]) => symbol === "sh,max"));
    await page.click("#putVb");
    assert.equal(await page.inputValue("#vv"), "251.39");
    await page.click("#closeBeamEnd");

    const seen = await check(page, "Command1");
    const inputs = { ...kSection, ...kBeamEnd, vv: "251.39", seismic: "2" };
    assert.deepEqual(seen, expectedFromSteps(cliSteps("gb50010-2010", "general", inputs)));
    assert.deepEqual(seen.boxes, ["331.28", "0.3351", "0.1185"]);
    await page.click("#Command11");
    await page.click("#Command12");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#Command13")]);
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    const report = new TextDecoder("gbk").decode(Buffer.concat(chunks));
    assert.ok(
      report.endsWith("  251.39  300  25  300  650  40  331.28  0.3351  0.1185  GB50010-2010  抗震二级\r\n"),
      report,
    );
    // F4's inputs stay with the session once its window is closed.
    await page.keyboard.press("F4");
    assert.equal(await page.inputValue("#beamEnd-field-ln"), "6900");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("the 抗震等级 menu", () => {
  test("is chosen from the menu and kept; GBJ 10-89 offers none and says why", async () => {
    const page = await openPage(browser, "?code=gb50010-2002");
    await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
    await page.click('#contextMenu [data-grade="3"]');
    assert.equal(await caption(page), "Tovrane v2002.09.01    GB 50010-2002    抗震三级");
    const again = await openPage(browser, "?code=gb50010-2002", page.context());
    assert.equal(await caption(again), "Tovrane v2002.09.01    GB 50010-2002    抗震三级");

    await again.evaluate(() => window.tovrane.chooseEdition("gbj10-89"));
    assert.equal(await caption(again), "Tovrane v2002.09.01    GBJ 10-89");
    const grade = again.locator('#contextMenu [data-grade="2"]');
    assert.equal(await grade.getAttribute("aria-disabled"), "true");
    assert.match(await grade.getAttribute("title"), /^GBJ 10-89 没有框架梁的抗震验算条文/);
    await page.context().close();
  });

  const kChoices = "0、1、2、3 或 4";
  const cases = [
    { query: "?code=gb50010-2010&seismic=4", caption: "GB 50010-2010    抗震四级", warning: null },
    {
      query: "?code=gb50010-2010&seismic=5",
      caption: "GB 50010-2010",
      warning: `Dear！网址中的 seismic“5”不是抗震等级，应为 ${kChoices}，本次按 GB 50010-2010 非抗震打开，请您检查！`,
    },
    {
      query: "?code=gb50010-2010&seismic=1&seismic=2",
      caption: "GB 50010-2010",
      warning: `Dear！网址中的 seismic 给出了 2 次，只能给出一次，应为 ${kChoices} 之一，本次按 GB 50010-2010 非抗震打开，请您检查！`,
    },
    {
      query: "?code=gbj10-89&seismic=2",
      caption: "GBJ 10-89",
      warning:
        "Dear！网址中的 seismic=2：GBJ 10-89 没有框架梁的抗震验算条文，请选用 GB 50010-2002 或 GB 50010-2010，本次按 GBJ 10-89 非抗震打开，请您检查！",
    },
  ];
  for (const c of cases) {
    test(`?seismic=: ${c.query}`, async () => {
      const page = await openPage(browser, c.query);
      assert.equal(await openWarning(page), c.warning);
      assert.equal(await caption(page), `Tovrane v2002.09.01    ${c.caption}`);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});

// On a phone the two windows of their own fit the screen: each label above
// its box, nothing to pan sideways.
test("F4 and F5 fit a phone's width", async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const page = await openPage(browser, "?code=gb50010-2010&seismic=2", context);
  const within = (id) =>
    page.evaluate((name) => {
      const { left, right } = document.getElementById(name).getBoundingClientRect();
      return left >= 0 && right <= window.innerWidth && document.documentElement.scrollWidth <= window.innerWidth;
    }, id);
  await page.evaluate(() => window.tovrane.showSideWindow("beamEnd"));
  for (const [name, text] of Object.entries(kBeamEnd)) await page.fill(`#beamEnd-field-${name}`, text);
  assert.equal(await within("beamEndWindow"), true);
  await page.click("#closeBeamEnd");
  await page.evaluate(() => window.tovrane.showSideWindow("torsion"));
  assert.equal(await within("torsionWindow"), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});
