// The browser edition's figures, in Debian's Chromium: the file's size; the
// time from opening the file until its controls answer, against a page with
// the same layout and no module; and one check in the module against the
// same check built natively (engine_bench's BM_RunCheck, given as JSON).
//   node bench/web_bench.mjs tovrane.html static.html engine_bench.json

import { readFileSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

// playwright-core as the browser tests pin it.
const { chromium } = createRequire(new URL("../tests/web/package.json", import.meta.url))("playwright-core");

const [pagePath, staticPath, nativePath] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const bytes = statSync(pagePath).size;
console.log(`tovrane.html: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB)`);

// From the start of navigation to the window drawn (its controls take
// typing, its commands wait for the module) and to the module ready (every
// command answers); each load in a fresh context, the pages taking turns.
async function openingTimes(path, withModule) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(path).href);
  await page.waitForSelector(withModule ? "html[data-ready=true]" : "html[data-drawn-at]");
  const marks = await page.evaluate(() => ({ ...document.documentElement.dataset }));
  await context.close();
  return { drawn: Number(marks.drawnAt), ready: Number(marks.readyAt) };
}
const drawn = [], ready = [], drawnStatic = [];
for (let i = 0; i < 21; ++i) {
  drawnStatic.push((await openingTimes(staticPath, false)).drawn);
  const times = await openingTimes(pagePath, true);
  drawn.push(times.drawn);
  ready.push(times.ready);
}
const base = median(drawnStatic);
console.log(`opening, the same layout without the module: drawn at ${base.toFixed(1)} ms`);
console.log(`opening tovrane.html: controls take typing at ${median(drawn).toFixed(1)} ms ` +
            `(${(median(drawn) / base).toFixed(2)}×), every command answers at ` +
            `${median(ready).toFixed(1)} ms (${(median(ready) / base).toFixed(2)}×)`);

// One check of the worked example by every edition and kind, 100000 at a
// time inside the module after three rounds to let the browser's optimising
// compiler take over: the median of 21 rounds, as the browser's other
// processes share the cores and stretch single rounds, and the fastest.
const native = JSON.parse(readFileSync(nativePath, "utf8")).benchmarks.filter(
  (b) => b.name.startsWith("BM_RunCheck") && (b.aggregate_name ?? "median") === "median");
const page = await (await browser.newContext()).newPage();
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector("html[data-ready=true]");
const count = 100000;
for (const code of ["gbj10-89", "gb50010-2002", "gb50010-2010"]) {
  for (const kind of ["general", "concentrated"]) {
    const times = [];
    for (let run = -3; run < 21; ++run) {
      times.push(await page.evaluate(({ code, kind, count }) => {
        const inputs = window.tovrane.inputs();
        inputs[0] = "150";
        const start = performance.now();
        window.tovrane.engine.ask("check-repeatedly", { count, ...window.tovrane.beam(code, kind, inputs) });
        return ((performance.now() - start) * 1000) / count;
      }, { code, kind, count }));
    }
    const timed = times.slice(3);
    const inPage = median(timed);
    const fastest = Math.min(...timed);
    const row = native.find((b) => b.label === `${code} ${kind}`);
    const nativeUs = row ? row.real_time / (row.time_unit === "ns" ? 1000 : 1) : NaN;
    console.log(`check ${code} ${kind}: page ${inPage.toFixed(3)} µs, native ${nativeUs.toFixed(3)} µs, ` +
                `ratio ${(inPage / nativeUs).toFixed(2)}× (fastest round ${fastest.toFixed(3)} µs, ` +
                `${(fastest / nativeUs).toFixed(2)}×)`);
  }
}

// A whole call from the page, as a button press makes it (named fields in, JSON out).
const call = await page.evaluate(() => {
  const inputs = window.tovrane.inputs();
  inputs[0] = "150";
  const start = performance.now();
  const beam = window.tovrane.beam("gbj10-89", "general", inputs);
  for (let i = 0; i < 2000; ++i) window.tovrane.engine.ask("check", beam);
  return ((performance.now() - start) * 1000) / 2000;
});
console.log(`one call from the page (named fields in, JSON out): ${call.toFixed(2)} µs`);
await browser.close();
