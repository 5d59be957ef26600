// The browser edition in Debian's Chromium: the desktop window's cases run
// against the page, whose results are held to tovrane-check's.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { check, cliJson, cliSteps, expectedFromSteps, fill, launch, openPage, results } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

const kCapacity = "Dear！Vu<v 请您调整配筋！";
const kNoResultsToSave = "Dear！当前的输入还没有验算结果，请您先按验算按钮，再保存数据！";
// The report's title block, as GBK bytes.
const kTitleBytes = 144;

describe("checks", () => {
  // The desktop window's cases: inputs, button, and what shows, warning by
  // warning with the boxes as they stood while it waited.
  const cases = [
    {
      name: "the worked example, general (GBJ 10-89)",
      code: "gbj10-89", button: "Command1", inputs: { vv: "150" },
      warnings: [{ text: kCapacity, boxes: ["119.42", "", ""] }],
      boxes: ["119.42", "0.2793", "0.0952"],
    },
    {
      name: "the worked example, concentrated load (GBJ 10-89)",
      code: "gbj10-89", button: "Command3", inputs: { vv: "150" },
      warnings: [{ text: kCapacity, boxes: ["89.02", "", ""] }],
      boxes: ["89.02", "0.2793", "0.0952"],
    },
    {
      name: "the worked example by GB 50010-2010",
      code: "gb50010-2010", button: "Command1", inputs: { vv: "150" },
      warnings: [{ text: "Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！", boxes: ["102.55", "", ""] }],
      boxes: ["102.55", "0.2793", "0.1257"],
    },
    {
      name: "two warnings one after the other",
      code: "gbj10-89", button: "Command1", inputs: { vv: "150", c: "22" },
      warnings: [
        { text: "Dear！V≤0.25fcbh0 请您调整截面尺寸或砼强度！", boxes: ["", "", ""] },
        { text: kCapacity, boxes: ["66.50", "", ""] },
      ],
      boxes: ["66.50", "0.2793", "0.0000"],
    },
    {
      name: "no force",
      code: "gbj10-89", button: "Command3", inputs: { vv: "" },
      warnings: [{ text: "Dear！请您输入V值！", boxes: ["", "", ""] }],
      boxes: ["", "", ""],
    },
    {
      name: "a mistyped width",
      code: "gbj10-89", button: "Command1", inputs: { vv: "150", b: "24o" },
      warnings: [{ text: "Dear！b 的输入“24o”不是有效数字，请您检查！", boxes: ["", "", ""] }],
      boxes: ["", "", ""],
    },
    {
      name: "values at the edge of the range",
      code: "gbj10-89", button: "Command1", inputs: { vv: "1000", c: "60", fyv: "2.9482228625220426e-307" },
      warnings: [{ text: "Dear！输入的数值过大，计算结果超出数值范围，请您检查！", boxes: ["", "", ""] }],
      boxes: ["", "", ""],
    },
  ];

  for (const c of cases) {
    test(c.name, async () => {
      const page = await openPage(browser, `?code=${c.code}`);
      await fill(page, c.inputs);
      const seen = await check(page, c.button);
      assert.deepEqual(seen.warnings, c.warnings.map((w) => ({ title: "注意", ...w })));
      assert.deepEqual(seen.boxes, c.boxes);
      // The same steps as the command line's.
      const kind = c.button === "Command1" ? "general" : "concentrated";
      assert.deepEqual(seen, expectedFromSteps(cliSteps(c.code, kind, c.inputs)));
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test("a check pressed as soon as the window is drawn runs once the module is in", async () => {
    const page = await openPage(browser, "", null, "drawn");
    await page.fill("#vv", "150");
    const seen = await check(page, "Command1");
    assert.deepEqual(seen.boxes, ["119.42", "0.2793", "0.0952"]);
    assert.equal(seen.warnings.length, 1);
    await page.context().close();
  });

  test("Escape answers a warning as Enter does, and 清除结果 empties the boxes", async () => {
    const page = await openPage(browser);
    await fill(page, { vv: "150" });
    await check(page, "Command1", "Escape");
    await fill(page, { vv: "" });
    const seen = await check(page, "Command1", "Escape");
    assert.deepEqual(seen.warnings.map((w) => w.text), ["Dear！请您输入V值！"]);
    await fill(page, { vv: "150" });
    const again = await check(page, "Command1", "Escape");
    assert.deepEqual(again.boxes, ["119.42", "0.2793", "0.0952"]);
    await page.click("#Command10");
    assert.deepEqual(await results(page), ["", "", ""]);
    assert.equal(await page.inputValue("#vv"), "150");
    await page.context().close();
  });

  // Random inputs of every edition and kind, through the page's own boxes
  // and buttons, against tovrane-check on the same texts.
  test("agrees with tovrane-check on random inputs", async () => {
    const page = await openPage(browser);
    let seed = 20261213;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const editions = ["gbj10-89", "gb50010-2002", "gb50010-2010"];
    for (let round = 0; round < 36; ++round) {
      const code = editions[round % 3];
      const kind = round % 2 ? "concentrated" : "general";
      const inputs = {
        vv: pick(["", "80", "150", "187.5", "420", "0", "-5", "1e3", "abc"]),
        fyv: pick(["210", "270", "300", "360", "435"]),
        c: pick(["15", "20", "25", "30", "40", "60", "80", "22"]),
        b: pick(["120", "200", "240", "250", "400"]),
        h: pick(["300", "350", "450", "700", "1200"]),
        a: pick(["35", "40", "60"]),
        hf: pick(["0", "0", "100"]),
        hff: pick(["0", "80", "120"]),
        n: pick(["2", "4"]),
        d: pick(["6", "8", "10", "12"]),
        s: pick(["100", "150", "200", "300"]),
        asb: pick(["0", "0", "402"]),
        sb: pick(["45", "60"]),
        aa: pick(["600", "1000", "1500", "3000"]),
      };
      await page.evaluate((chosen) => window.tovrane.chooseEdition(chosen), code);
      await fill(page, inputs);
      await page.click("#Command10");
      const seen = await check(page, kind === "general" ? "Command1" : "Command3");
      assert.deepEqual(seen, expectedFromSteps(cliSteps(code, kind, inputs)), JSON.stringify({ code, kind, inputs }));
      // The module answers a check as tovrane-check --json prints it, warning ids and all.
      const answered = await page.evaluate((beam) => window.tovrane.engine.ask("check", beam), { code, check: kind, inputs });
      assert.deepEqual(answered, cliJson(code, kind, inputs), JSON.stringify({ code, kind, inputs }));
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe("the report", () => {
  const decode = (bytes) => new TextDecoder("gbk").decode(bytes);
  const kTitle = [
    "     Tovrane书",
    "       ---[( Kelmiro)设计]",
    "       ---[Praxen support@praxen.example]",
    "",
    "  V   fyv   c   b    h   a     Vu     ρ(%)  ρmin(%)",
  ].map((line) => line + "\r\n").join("");

  async function downloadReport(page) {
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#Command13")]);
    assert.equal(download.suggestedFilename(), "Tovrane书.txt");
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    return Buffer.concat(chunks);
  }

  test("holds the desktop's bytes: GBK, CR LF, one line per saved calculation", async () => {
    const page = await openPage(browser);
    await page.click("#Command11");
    await fill(page, { vv: "150" });
    await check(page, "Command1");
    await page.click("#Command12");
    await page.evaluate(() => window.tovrane.chooseEdition("gb50010-2010"));
    await check(page, "Command1");
    await page.click("#Command12");
    const bytes = await downloadReport(page);
    // ρ is A6 D1 in GBK; 书 is CA E9.
    assert.ok(bytes.subarray(0, 16).equals(Buffer.from("     Tovrane\xca\xe9\r\n", "latin1")));
    assert.equal(
      decode(bytes),
      kTitle +
        "  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n" +
        "  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010\r\n",
    );
    // Kept in the browser: a second visit finds it.
    const again = await openPage(browser, "", page.context());
    assert.equal(decode(await downloadReport(again)).split("\r\n").length, 8);
    await page.context().close();
  });

  // 建立文本文件 over saved lines asks first, naming the report; keeping them
  // is the default (Enter, Escape) and writes nothing. Over the title block
  // alone there is nothing to lose, and nothing is asked.
  const kQuestion =
    "Dear！计算书“浏览器中的 Tovrane书.txt”中已有保存的计算结果，重新建立将把它们全部清除，请您确认是否清除并重新建立？";
  const answers = [
    { name: "Enter keeps them", answer: (page) => page.keyboard.press("Enter"), kept: true },
    { name: "Escape keeps them", answer: (page) => page.keyboard.press("Escape"), kept: true },
    { name: "清除并重新建立 starts anew", answer: (page) => page.click("#questionGoOn"), kept: false },
  ];
  for (const { name, answer, kept } of answers) {
    test(`建立文本文件 over saved lines asks first: ${name}`, async () => {
      const page = await openPage(browser);
      const stored = () => page.evaluate(() => Array.from(window.tovrane.storedReport()));
      const questionOpen = () => page.evaluate(() => document.getElementById("question").open);
      await page.click("#Command11");
      await page.click("#Command11");
      assert.equal(await questionOpen(), false);
      await fill(page, { vv: "150" });
      await check(page, "Command1");
      await page.click("#Command12");
      const saved = await stored();
      assert.ok(saved.length > kTitleBytes);

      await page.click("#Command11");
      assert.equal(await questionOpen(), true);
      assert.equal(await page.textContent("#questionText"), kQuestion);
      assert.equal(await page.textContent("#questionGoOn"), "清除并重新建立");
      assert.equal(await page.textContent("#questionKeep"), "保留原有内容");
      assert.equal(await page.evaluate(() => document.activeElement.id), "questionKeep");
      // Once the box has closed and the command has taken its answer: the
      // listener is in place before the answer is given, so no close is missed.
      await page.evaluate(() => {
        window.questionClosed = new Promise((resolve) =>
          document.getElementById("question").addEventListener("close", () => setTimeout(resolve), { once: true }),
        );
      });
      await answer(page);
      await page.evaluate(() => window.questionClosed);
      const after = await stored();
      if (kept) assert.deepEqual(after, saved);
      else assert.deepEqual(after, saved.slice(0, kTitleBytes));
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test("says so when there is no report yet, or a character GBK cannot hold", async () => {
    const page = await openPage(browser);
    await page.click("#Command13");
    await page.waitForSelector("#warning[open]");
    assert.equal(
      await page.textContent("#warningText"),
      "Dear！计算书“Tovrane书.txt”还不存在，请您先按“建立文本文件”或“保存数据”！",
    );
    await page.keyboard.press("Enter");
    // Such a character is no number, so nothing checked can hold one.
    await fill(page, { vv: "150", b: "240😀" });
    await check(page, "Command1");
    await page.click("#Command12");
    await page.waitForSelector("#warning[open]");
    assert.equal(await page.textContent("#warningText"), kNoResultsToSave);
    await page.context().close();
  });
});

describe("results belong to what is on screen", () => {
  const kWorked = ["119.42", "0.2793", "0.0952"];
  // Each way the page can change what is on screen after the worked example.
  const paths = [
    { name: "a typed force", change: (page) => page.type("#vv", "0") },
    { name: "an entry chosen from a list", change: (page) => page.click("#s").then(() => page.keyboard.press("ArrowDown")) },
    { name: "a field the check ignores", change: (page) => page.fill("#aa", "1500") },
    { name: "the edition", change: (page) => page.evaluate(() => window.tovrane.chooseEdition("gb50010-2010")) },
    {
      name: "a check that stops", stays: true,
      change: (page) => page.fill("#b", "24o").then(() => check(page, "Command1")),
    },
  ];
  for (const path of paths) {
    test(path.name, async () => {
      const page = await openPage(browser);
      await page.click("#Command11");
      await fill(page, { vv: "150" });
      assert.deepEqual((await check(page, "Command1")).boxes, kWorked);
      await page.keyboard.press("F2");
      await path.change(page);
      assert.deepEqual(await results(page), ["", "", ""]);
      // 计算过程 says it shows another check than the inputs on screen.
      assert.equal(await page.isVisible("#workingOutdated"), !path.stays);
      await page.click("#Command12");
      await page.waitForSelector("#warning[open]");
      assert.equal(await page.textContent("#warningText"), kNoResultsToSave);
      await page.keyboard.press("Enter");
      const report = await page.evaluate(() => window.tovrane.storedReport().length);
      assert.equal(report, kTitleBytes);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test("the result a warning was about stays marked once its box has closed", async () => {
    const page = await openPage(browser);
    await fill(page, { vv: "150" });
    await check(page, "Command1");
    const marked = () =>
      page.evaluate(() => ["vu", "psv"].map((name) => document.getElementById(name).classList.contains("marked")));
    assert.deepEqual(await marked(), [true, false]);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("vu")).color), "rgb(255, 0, 0)");
    await fill(page, { n: "4", s: "100" });
    assert.deepEqual((await check(page, "Command1")).warnings, []);
    assert.deepEqual(await marked(), [false, false]);
    await page.context().close();
  });
});

describe("the windows and files", () => {
  test("saved inputs come back, and opening them clears the results", async () => {
    const page = await openPage(browser, "?code=gb50010-2010");
    // One listener for the whole test keeps Playwright catching file
    // choosers: one taken away and put back can miss the next.
    const choosers = [];
    let chooserCame = () => {};
    page.on("filechooser", (chooser) => {
      choosers.push(chooser);
      chooserCame();
    });
    const openFile = async () => {
      await page.keyboard.press("Control+o");
      while (choosers.length === 0) await new Promise((resolve) => (chooserCame = resolve));
      return choosers.shift();
    };
    await fill(page, { vv: "150", b: "250" });
    await check(page, "Command3");
    const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
    assert.equal(download.suggestedFilename(), "梁输入.csv");
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    const saved = Buffer.concat(chunks).toString("utf8");
    assert.equal(
      saved,
      "check,code,vv,fyv,c,b,h,a,hf,hff,n,d,s,asb,sb,aa\r\n" +
        "concentrated,gb50010-2010,150,210,20,250,350,35,0,0,2,8,150,0,45,1000\r\n",
    );

    await fill(page, { vv: "99", b: "300" });
    const chooser = await openFile();
    await chooser.setFiles({ name: "梁输入.csv", mimeType: "text/csv", buffer: Buffer.from(saved) });
    await page.waitForFunction(() => document.getElementById("vu").value === "");
    assert.equal(await page.inputValue("#vv"), "150");
    assert.equal(await page.inputValue("#b"), "250");

    const again = await openFile();
    await again.setFiles({ name: "notes.csv", mimeType: "text/csv", buffer: Buffer.from("check,vv\r\nbeam,150\r\n") });
    await page.waitForSelector("#warning[open]");
    assert.match(await page.textContent("#warningText"), /^Dear！输入文件“notes.csv”第 2 行/);
    await page.context().close();
  });

  test("F2 shows the book of the last check and follows the next", async () => {
    const page = await openPage(browser);
    await page.keyboard.press("F2");
    await page.waitForSelector("#workingWindow[open]");
    assert.match(await page.frameLocator("#book").locator("body").innerText(), /还没有进行验算/);
    await page.fill("#project", "综合楼");
    await page.fill("#vv", "150");
    await check(page, "Command1");
    const book = page.frameLocator("#book").locator("body");
    await book.getByText("119.42 kN", { exact: false }).first().waitFor();
    const text = await book.innerText();
    for (const part of ["箍筋抗剪计算书（GBJ 10-89）", "综合楼", "b = 240", "校核"])
      assert.ok(text.includes(part), part);
    await page.click("#member");
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate(() => document.getElementById("workingWindow").open), false);
    await page.context().close();
  });

  test("F3 designs, and Enter puts a row into the window with the results cleared", async () => {
    const page = await openPage(browser);
    await fill(page, { vv: "150" });
    await check(page, "Command1");
    await page.keyboard.press("F3");
    await page.waitForSelector("#designWindow[open]");
    assert.match(await page.textContent("#summary"), /所需 Asv\/s = 0\.9784 mm²\/mm。最轻的是 2 肢 Φ10@160/);
    // The selection starts on the lightest row; the first (2 legs of 4 mm)
    // passes at no spacing: it says why.
    assert.deepEqual(
      await page.$$eval("#arrangements tbody tr.current td", (cells) => cells.map((cell) => cell.textContent)),
      ["2", "10", "160", "0.9817（最轻）"],
    );
    for (let up = 0; up < 3; ++up) await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    assert.match(await page.textContent("#note"), /^2 肢直径 4 mm 的箍筋即使间距取 50 mm 也不满足验算/);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    assert.deepEqual(
      await page.evaluate(() => ["n", "d", "s"].map((name) => document.getElementById(name).value)),
      ["2", "8", "100"],
    );
    assert.deepEqual(await results(page), ["", "", ""]);
    await page.context().close();
  });

  test("the edition is chosen from the menu, kept, and ?code= sets it for one visit", async () => {
    const page = await openPage(browser);
    assert.equal(await page.textContent("#caption"), "Tovrane v2002.09.01    GBJ 10-89");
    await page.fill("#c", "35");
    await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
    await page.click('#contextMenu [data-code="gb50010-2010"]');
    assert.equal(await page.textContent("#caption"), "Tovrane v2002.09.01    GB 50010-2010");
    assert.equal(await page.inputValue("#c"), "35"); // what was typed stays
    await page.click("#c + .arrow");
    assert.deepEqual(await page.locator("#cList li").allTextContents(), [
      "15", "20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80",
    ]);
    await page.keyboard.press("Escape");

    const again = await openPage(browser, "", page.context());
    assert.equal(await again.textContent("#caption"), "Tovrane v2002.09.01    GB 50010-2010");
    const visit = await openPage(browser, "?code=gbj10-89", page.context());
    assert.equal(await visit.textContent("#caption"), "Tovrane v2002.09.01    GBJ 10-89");
    const after = await openPage(browser, "", page.context());
    assert.equal(await after.textContent("#caption"), "Tovrane v2002.09.01    GB 50010-2010");
    await page.context().close();
  });

  test("every control carries its name, nothing is fetched, and F1 opens the help", async () => {
    const page = await openPage(browser);
    const names = ["vv", "fyv", "c", "b", "h", "a", "n", "d", "s", "asb", "sb", "hff", "hf", "aa",
                   "Command1", "Command3", "Command10", "Command11", "Command12", "Command13",
                   "vu", "psv", "psvmin", "lbt", "Frame1", "Frame2", "Frame5", "Line1", "Line2"];
    for (const name of names) assert.equal(await page.locator(`#${name}`).count(), 1, name);
    assert.equal(await page.evaluate(() => document.activeElement.id), "vv");
    assert.match(await page.textContent("#lbt"), /^\d\d:\d\d:\d\d$/);
    await page.keyboard.press("F1");
    await page.waitForSelector("#helpWindow[open]");
    assert.match(await page.textContent("#help"), /Tovrane 箍筋抗剪验算 帮助/);
    await page.keyboard.press("Escape");
    await fill(page, { vv: "150" });
    await check(page, "Command1");
    await page.keyboard.press("F2");
    await page.frameLocator("#book").getByText("119.42 kN").first().waitFor();
    assert.deepEqual(page.fetched, []);
    await page.context().close();
  });
});
