// What the page keeps in the browser: the report, the edition and the book's
// heading, per copy of the page; what copies once shared, taken over by one;
// and a word whenever it cannot be kept or read.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { check, copyOfPage, fill, launch, openPage, openWarning, shownEdition } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

const kTitle = Buffer.from("     Tovrane\xca\xe9\r\n", "latin1"); // 书 is CA E9 in GBK

// Every download of the page, in order; next(n) waits for the nth and reads it.
function downloads(page) {
  const seen = [];
  let came = () => {};
  page.on("download", (download) => {
    seen.push(download);
    came();
  });
  seen.next = async (count) => {
    while (seen.length < count) await new Promise((resolve) => (came = resolve));
    const chunks = [];
    for await (const chunk of await seen[count - 1].createReadStream()) chunks.push(chunk);
    return Buffer.concat(chunks);
  };
  return seen;
}

async function headingOf(page) {
  return page.evaluate(() => ["project", "member"].map((name) => document.getElementById(name).value));
}

async function newContext(t) {
  const context = await browser.newContext({ acceptDownloads: true });
  t.after(() => context.close());
  return context;
}

describe("kept per copy of the page", () => {
  test("two copies in two folders keep their own report, edition and book heading", async (t) => {
    const [first, second] = [copyOfPage(t), copyOfPage(t)];
    const context = await newContext(t);
    const one = await openPage(browser, "", context, "ready", first);
    await one.click("#Command11");
    await fill(one, { vv: "150" });
    await check(one, "Command1");
    await one.click("#Command12");
    await one.evaluate(() => window.tovrane.chooseEdition("gb50010-2010"));
    await one.keyboard.press("F2");
    await one.fill("#project", "综合楼");

    const other = await openPage(browser, "", context, "ready", second);
    assert.equal(await shownEdition(other), "gbj10-89");
    assert.deepEqual(await headingOf(other), ["", ""]);
    const otherReport = downloads(other);
    await other.click("#Command11"); // starts the other copy's report
    await other.click("#Command13");
    assert.equal((await otherReport.next(1)).toString("latin1").split("\r\n").length, 6);

    // The first copy again, its query and hash no part of where it is.
    const again = await openPage(browser, "?visit=2#top", context, "ready", first);
    assert.equal(await shownEdition(again), "gb50010-2010");
    assert.deepEqual(await headingOf(again), ["综合楼", ""]);
    const report = downloads(again);
    await again.click("#Command13");
    const bytes = await report.next(1);
    assert.ok(bytes.subarray(0, kTitle.length).equals(kTitle));
    assert.ok(bytes.toString("latin1").endsWith("\r\n  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n"));
  });

  test("the first copy to open takes over what every copy once shared, and no other copy does", async (t) => {
    const [earlier, taker, later] = [copyOfPage(t), copyOfPage(t), copyOfPage(t)];
    const context = await newContext(t);
    const kept = Buffer.concat([kTitle, Buffer.from("  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010\r\n")]);
    // What the page kept before it kept it per copy.
    const page = await openPage(browser, "", context, "ready", earlier);
    await page.evaluate((report) => {
      localStorage.clear();
      localStorage.setItem("tovrane.edition", "gb50010-2010");
      localStorage.setItem("tovrane.report", report);
      localStorage.setItem("tovrane.book.project", "综合楼");
      localStorage.setItem("tovrane.book.member", "KL-3 支座");
    }, kept.toString("base64"));

    const taking = await openPage(browser, "", context, "ready", taker);
    assert.equal(await shownEdition(taking), "gb50010-2010");
    assert.deepEqual(await headingOf(taking), ["综合楼", "KL-3 支座"]);
    const report = downloads(taking);
    await taking.click("#Command13");
    assert.ok((await report.next(1)).equals(kept));
    assert.deepEqual(await taking.evaluate(() => Object.keys(localStorage).filter((key) => !key.includes("@"))), []);

    for (const file of [later, earlier]) {
      const other = await openPage(browser, "", context, "ready", file);
      assert.equal(await shownEdition(other), "gbj10-89", file);
      assert.deepEqual(await headingOf(other), ["", ""], file);
      await other.click("#Command13");
      await other.waitForSelector("#warning[open]");
      assert.match(await openWarning(other), /还不存在/, file);
    }
  });
});

describe("said when what is kept cannot be read or kept", () => {
  const kUnreadable =
    "Dear！浏览器中保存的计算书“Tovrane书.txt”不是本页写入的内容，无法读出，此次没有保存也没有下载，原内容保持不变；" +
    "请您按“建立文本文件”重新建立计算书！";
  for (const [command, button] of [["保存数据", "Command12"], ["计算书", "Command13"]]) {
    test(`${command} on a stored report the page did not write says so, and leaves it`, async (t) => {
      const page = await openPage(browser, "", await newContext(t));
      const seen = downloads(page);
      await page.evaluate(() => localStorage.setItem(kStored.report, "not base64!"));
      await fill(page, { vv: "150" });
      await check(page, "Command1");
      await page.click(`#${button}`);
      await page.waitForSelector("#warning[open]");
      assert.equal(await openWarning(page), kUnreadable);
      await page.keyboard.press("Enter");
      assert.equal(await page.evaluate(() => localStorage.getItem(kStored.report)), "not base64!");
      // 建立文本文件 starts it anew; the first download is that one.
      await page.click("#Command11");
      await page.click("#Command13");
      assert.equal((await seen.next(1)).toString("latin1").split("\r\n").length, 6);
      assert.deepEqual(page.errors, []);
    });
  }

  const storages = [
    {
      name: "full",
      prepare: async (page) =>
        page.evaluate(() => {
          for (let size = 1 << 20, i = 0; size >= 1; size >>= 1) {
            try {
              for (;;) localStorage.setItem(`filler${i++}`, "x".repeat(size));
            } catch {}
          }
        }),
    },
    {
      name: "refused",
      prepare: async (page) =>
        page.context().addInitScript(() =>
          Object.defineProperty(window, "localStorage", {
            get() {
              throw new DOMException("storage is turned off", "SecurityError");
            },
          }),
        ),
    },
  ];
  for (const storage of storages) {
    test(`an edition chosen with storage ${storage.name} holds for this visit, and says so`, async (t) => {
      const context = await newContext(t);
      await storage.prepare(await openPage(browser, "", context));
      const page = await openPage(browser, "", context);
      await page.click("#Frame5", { button: "right", position: { x: 20, y: 30 } });
      await page.click('#contextMenu [data-code="gb50010-2010"]');
      await page.waitForSelector("#warning[open]");
      assert.equal(
        await openWarning(page),
        "Dear！浏览器无法保存数据（存储空间已满或不允许保存），所选规范 GB 50010-2010 只在本次访问中有效，请您检查浏览器设置！",
      );
      assert.equal(await shownEdition(page), "gb50010-2010");
      const next = await openPage(browser, "", context);
      assert.equal(await shownEdition(next), "gbj10-89");
    });

    test(`a seismic grade and a book heading with storage ${storage.name} hold for this visit, and say so`, async (t) => {
      const context = await newContext(t);
      await storage.prepare(await openPage(browser, "", context));
      const page = await openPage(browser, "?code=gb50010-2010", context);
      await page.evaluate(() => window.tovrane.chooseSeismicGrade(2));
      await page.waitForSelector("#warning[open]");
      assert.equal(
        await openWarning(page),
        "Dear！浏览器无法保存数据（存储空间已满或不允许保存），所选抗震等级“二级”只在本次访问中有效，请您检查浏览器设置！",
      );
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.getElementById("warning").open);
      await page.evaluate(() => window.tovrane.showWorking());
      await page.fill("#member", "KL-1");
      await page.waitForSelector("#warning[open]");
      assert.match(await openWarning(page), /工程名称、构件和计算人只在本次访问中有效/);
      assert.deepEqual(page.errors, []);
    });
  }
});
