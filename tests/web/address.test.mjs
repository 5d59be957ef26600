// The page's address: ?code= either opens the page on that edition for the
// visit, or is refused in the warning box, as tovrane --code and
// tovrane-check --code refuse it, and the page opens as it would without it.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launch, openPage, openWarning, shownEdition } from "./browser.mjs";

let browser;
before(async () => (browser = await launch()));
after(async () => browser?.close());

const kChoices = "gbj10-89、gb50010-2002 或 gb50010-2010";
// The menu's choice is GB 50010-2002 in every case: what the page opens on
// without a ?code=.
const notACode = (given) =>
  `Dear！网址中的 code“${given}”不是规范代号，应为 ${kChoices}，本次按 GB 50010-2002 打开，请您检查！`;
const repeated = (times) =>
  `Dear！网址中的 code 给出了 ${times} 次，只能给出一次，应为 ${kChoices} 之一，本次按 GB 50010-2002 打开，请您检查！`;

const cases = [
  { name: "an edition's code",    query: "?code=gb50010-2010",                    edition: "gb50010-2010", warning: null },
  { name: "another case",         query: "?code=GBJ10-89",                        edition: "gb50010-2002", warning: notACode("GBJ10-89") },
  { name: "a trailing space",     query: "?code=gbj10-89%20",                     edition: "gb50010-2002", warning: notACode("gbj10-89 ") },
  { name: "an edition's title",   query: "?code=GB%2050010-2010",                 edition: "gb50010-2002", warning: notACode("GB 50010-2010") },
  { name: "no name",              query: "?code=",                                edition: "gb50010-2002", warning: notACode("") },
  { name: "two codes",            query: "?code=gb50010-2010&code=gbj10-89",      edition: "gb50010-2002", warning: repeated(2) },
  { name: "one code twice",       query: "?code=gb50010-2010&code=gb50010-2010",  edition: "gb50010-2002", warning: repeated(2) },
];

for (const c of cases) {
  test(`?code=, ${c.name}: ${c.warning ? "refused" : "opens on it"}`, async (t) => {
    const context = await browser.newContext();
    t.after(() => context.close());
    const first = await openPage(browser, "", context);
    await first.evaluate(() => window.tovrane.chooseEdition("gb50010-2002"));
    const page = await openPage(browser, c.query, context);
    assert.equal(await openWarning(page), c.warning);
    assert.equal(await shownEdition(page), c.edition);
    assert.deepEqual(page.errors, []);
  });
}
