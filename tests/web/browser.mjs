// Opens the built page in Debian's Chromium, driven by playwright-core, and
// drives it as a user would: typing, clicking, answering warnings.

import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const pagePath = process.env.TOVRANE_PAGE ?? resolve(root, "build-web/tovrane.html");
export const checkPath = process.env.TOVRANE_CHECK ?? resolve(root, "build/cli/tovrane-check");

// The flags Chromium needs on a machine without a display, a sandbox or a
// network.
const kChromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export async function launch() {
  if (!existsSync(pagePath)) throw new Error(`no page at ${pagePath}: run scripts/web`);
  return chromium.launch({
    executablePath: process.env.TOVRANE_CHROMIUM ?? "/usr/bin/chromium",
    args: kChromiumFlags,
  });
}

// A page in a context of its own: its own storage, as a first visit; by
// default once every command answers, or as soon as the window is drawn; by
// default the built page, or a copy of it elsewhere.
export async function openPage(browser, query = "", context = null, until = "ready", file = pagePath) {
  const own = context ?? (await browser.newContext({ acceptDownloads: true }));
  const page = await own.newPage();
  const errors = [];
  const fetched = [];
  page.on("pageerror", (error) => errors.push(error));
  page.on("request", (request) => {
    if (!/^(file|data|blob|about):/.test(request.url())) fetched.push(request.url());
  });
  await page.goto(pathToFileURL(file).href + query);
  await page.waitForSelector(until === "drawn" ? "html[data-drawn-at]" : "html[data-ready=true]");
  page.errors = errors;
  page.fetched = fetched; // anything asked of a network
  return page;
}

// A folder of the test's own, removed when the test ends.
export function ownFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), "tovrane-web-"));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// A copy of the built page in a folder of its own, as a user keeps one in
// each project's folder.
export function copyOfPage(t) {
  const copy = join(ownFolder(t), "tovrane.html");
  copyFileSync(pagePath, copy);
  return copy;
}

// The edition whose caption the window shows.
export async function shownEdition(page) {
  return page.evaluate(() => {
    const { editions } = JSON.parse(document.getElementById("layout").textContent);
    return editions.find((entry) => entry.caption === document.getElementById("caption").textContent)?.code;
  });
}

// The text of the warning box when it is open, else null.
export async function openWarning(page) {
  return page.evaluate(() => {
    const box = document.getElementById("warning");
    return box.open ? document.getElementById("warningText").textContent : null;
  });
}

// Ctrl+O, answered with a file of the given name and text; resolves once the
// page has read it: a warning shown, or the force box changed (so the file's
// vv must differ from the box's). One listener for the page's whole life
// keeps Playwright catching file choosers: one taken away and put back can
// miss the next.
export function inputsOpener(page) {
  const choosers = [];
  let chooserCame = () => {};
  page.on("filechooser", (chooser) => {
    choosers.push(chooser);
    chooserCame();
  });
  return async (name, text) => {
    const shown = () => Number(document.getElementById("warning").dataset.shown ?? 0);
    const before = { shown: await page.evaluate(shown), vv: await page.inputValue("#vv") };
    await page.keyboard.press("Control+o");
    while (choosers.length === 0) await new Promise((resolve) => (chooserCame = resolve));
    await choosers.shift().setFiles({ name, mimeType: "text/csv", buffer: Buffer.from(text) });
    await page.waitForFunction(
      ({ shown, vv }) =>
        Number(document.getElementById("warning").dataset.shown ?? 0) > shown ||
        document.getElementById("vv").value !== vv,
      before,
    );
  };
}

export async function fill(page, inputs) {
  for (const [name, text] of Object.entries(inputs)) await page.fill(`#${name}`, text);
}

export async function results(page) {
  return page.evaluate(() => ["vu", "psv", "psvmin"].map((name) => document.getElementById(name).value));
}

// Presses a check button and answers every warning with the given key,
// noting each warning's text and the result boxes as they stood while it
// waited.
export async function check(page, button, answerWith = "Enter") {
  const shown = () => Number(document.getElementById("warning").dataset.shown ?? 0);
  let answered = await page.evaluate(shown);
  await page.click(`#${button}`);
  const warnings = [];
  for (;;) {
    // A new warning open, or the check done.
    const next = await page.waitForFunction(
      (before) => {
        const box = document.getElementById("warning");
        const count = Number(box.dataset.shown ?? 0);
        if (box.open && count > before) return count;
        return document.getElementById("form1").dataset.checking ? 0 : -1;
      },
      answered,
    );
    const count = await next.jsonValue();
    if (count < 0) break;
    answered = count;
    warnings.push({
      title: await page.textContent("#warningTitle"),
      text: await page.textContent("#warningText"),
      boxes: await results(page),
    });
    await page.keyboard.press(answerWith);
  }
  return { warnings, boxes: await results(page) };
}

// What the command line gives for the same inputs: its steps, in order.
export function cliJson(code, kind, inputs) {
  const fields = Object.entries(inputs).map(([name, text]) => `${name}=${text}`);
  let output;
  try {
    output = execFileSync(checkPath, ["--code", code, "--json", kind, ...fields], { encoding: "utf8" });
  } catch (failure) {
    if (failure.status !== 3) throw failure; // 3: the check warned, the output is whole
    output = failure.stdout;
  }
  return JSON.parse(output);
}

export function cliSteps(code, kind, inputs) {
  return cliJson(code, kind, inputs).steps;
}

// The result boxes tovrane-check --csv gives for an inputs file.
export function batchResults(t, text) {
  const file = join(ownFolder(t), "beam.csv");
  writeFileSync(file, text);
  const [header, row] = execFileSync(checkPath, ["--csv", file], { encoding: "utf8" }).split(/\r?\n/);
  const names = header.split(",");
  const cells = row.split(","); // no commas before the warnings, the last column
  return ["vu", "psv", "psvmin"].map((name) => cells[names.indexOf(name)]);
}

// The boxes as each warning of those steps would find them, and at the end,
// starting from empty boxes.
export function expectedFromSteps(steps) {
  const boxes = { vu: "", psv: "", psvmin: "" };
  const warnings = [];
  for (const step of steps) {
    if (step.kind === "warning") warnings.push({ title: "注意", text: step.text, boxes: Object.values(boxes) });
    else if (step.box in boxes) boxes[step.box] = step.text; // Vb has no box in the window
  }
  return { warnings, boxes: Object.values(boxes) };
}
