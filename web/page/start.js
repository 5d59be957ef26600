// Opens the page: the window drawn at once, on the edition and seismic grade
// asked for.

import { Engine } from "./engine.js";
import { fitForPhone } from "./phone.js";
import { kStored, storage, takeOverSharedKeys } from "./storage.js";
import { MainWindow } from "./window.js";

// The edition: ?code=… for this visit, as tovrane --code; else the one last
// chosen from the menu; else the default. A ?code= that is not exactly one
// of the editions' codes, or comes more than once, is refused, as the
// command lines refuse it, and the page opens as it would without it.
function startingEdition(layout) {
  const known = (code) => layout.editions.some((entry) => entry.code === code);
  const stored = storage.get(kStored.edition);
  const edition = stored !== null && known(stored) ? stored : layout.defaultEdition;
  const asked = new URLSearchParams(window.location.search).getAll("code");
  if (asked.length === 0) return { edition };
  if (asked.length === 1 && known(asked[0])) return { edition: asked[0] };
  return { edition, refusal: addressRefusal(layout, asked, edition) };
}

// The seismic grade: ?seismic=N for this visit, as tovrane --seismic; else
// the one last chosen; else none. A grade the edition does not offer, or a
// ?seismic= that is not one of 0 to 4 or comes more than once, is refused,
// and the page opens without one.
function startingSeismicGrade(layout, edition) {
  const grades = layout.seismicGrades.map((entry) => String(entry.grade));
  const { title, noSeismic } = layout.editions.find((entry) => entry.code === edition);
  const stored = storage.get(kStored.seismic);
  const grade = noSeismic === undefined && grades.includes(stored) ? Number(stored) : 0;
  const asked = new URLSearchParams(window.location.search).getAll("seismic");
  if (asked.length === 0) return { grade };
  const choices = `${grades.slice(0, -1).join("、")} 或 ${grades.at(-1)}`;
  let what;
  if (asked.length > 1) what = `seismic 给出了 ${asked.length} 次，只能给出一次，应为 ${choices} 之一`;
  else if (!grades.includes(asked[0])) what = `seismic“${asked[0]}”不是抗震等级，应为 ${choices}`;
  else if (asked[0] !== "0" && noSeismic !== undefined) what = `seismic=${asked[0]}：${noSeismic}`;
  else return { grade: Number(asked[0]) };
  return { grade: 0, refusal: `Dear！网址中的 ${what}，本次按 ${title} 非抗震打开，请您检查！` };
}

function addressRefusal(layout, asked, edition) {
  const codes = layout.editions.map((entry) => entry.code);
  const choices = `${codes.slice(0, -1).join("、")} 或 ${codes.at(-1)}`;
  const what =
    asked.length === 1
      ? `code“${asked[0]}”不是规范代号，应为 ${choices}`
      : `code 给出了 ${asked.length} 次，只能给出一次，应为 ${choices} 之一`;
  const { title } = layout.editions.find((entry) => entry.code === edition);
  return `Dear！网址中的 ${what}，本次按 ${title} 打开，请您检查！`;
}

// The window is drawn from the layout at once, marked drawn; the page is
// marked ready once the module is compiled and every command answers. (A
// page built without the module, for the opening benchmark, is only drawn.)
(async () => {
  const layout = JSON.parse(document.getElementById("layout").textContent);
  // The module follows this script in the page: read once parsed, and
  // compiled in the background while the window takes typing.
  const parsed = new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve));
  const module = parsed.then(() => document.getElementById("module").textContent.trim());
  const engineLoaded = module.then((text) => (text ? Engine.load(text) : new Promise(() => {})));
  takeOverSharedKeys();
  const { edition, refusal } = startingEdition(layout);
  const seismic = startingSeismicGrade(layout, edition);
  window.tovrane = new MainWindow(layout, engineLoaded, edition, seismic.grade);
  fitForPhone(window.tovrane);
  // One box after the other, as the desktop shows them.
  (async () => {
    for (const text of [refusal, seismic.refusal]) if (text) await window.tovrane.showWarning(text);
  })();
  const marks = document.documentElement.dataset;
  marks.drawnAt = String(performance.now());
  if (!(await module)) return;
  await window.tovrane.engineLoaded;
  marks.readyAt = String(performance.now());
  marks.ready = "true";
})();
