// Not a test: the page's pictures in docs/, taken in Chromium as the tests
// drive it. On a phone (390 × 844, touch): the window with the worked
// example's force typed, then its check with the warning, 配箍设计 and the
// 规范 choice; on a desktop (1280 × 800): the worked example with its warning.
//   node tests/web/page_pictures.mjs docs

import { join } from "node:path";

import { fill, launch, openPage } from "./browser.mjs";

const out = process.argv[2];
if (!out) {
  console.error("usage: node tests/web/page_pictures.mjs FOLDER");
  process.exit(2);
}

const kPhone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const kDesktop = { viewport: { width: 1280, height: 800 } };

const browser = await launch();
try {
  await phone();
  await desktop();
} finally {
  await browser.close();
}

async function open(context) {
  return openPage(browser, "", await browser.newContext(context));
}

async function save(page, name) {
  await page.screenshot({ path: join(out, name) });
  console.log(join(out, name));
}

async function typeTheForce(page) {
  await fill(page, { vv: "150" });
  await page.evaluate(() => document.activeElement.blur());
}

// The check button pressed; resolves once its warning waits.
async function check(page, press) {
  await press("#Command1");
  await page.waitForSelector("#warning[open]");
}

async function phone() {
  const page = await open(kPhone);
  await typeTheForce(page);
  await save(page, "phone.png");
  // The check buttons and the results at the top, the warning beneath them.
  await check(page, (selector) => page.tap(selector));
  await page.evaluate(() => window.scrollBy(0, document.getElementById("Command1").getBoundingClientRect().top - 8));
  await save(page, "phone-warning.png");
  await page.tap("#warningOk");
  await page.waitForFunction(() => !document.getElementById("form1").dataset.checking);

  await page.evaluate(() => window.scrollTo(0, 0));
  await page.tap('#commandBar [data-command="design"]');
  await page.waitForSelector("#designWindow[open]");
  await save(page, "phone-design.png");
  await page.tap("#closeDesign");

  await page.tap('#commandBar [data-command="editions"]');
  await page.waitForSelector("#editionMenu:not([hidden])");
  await save(page, "phone-edition.png");
  await page.context().close();
}

async function desktop() {
  const page = await open(kDesktop);
  await typeTheForce(page);
  await check(page, (selector) => page.click(selector));
  await save(page, "page-1280.png");
  await page.context().close();
}
