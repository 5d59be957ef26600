// The window's commands beside its buttons, described once: the keys, the
// right-click menu and the phone's command bar are all made from this table,
// so a command is added here and nowhere else.

"use strict";

const kCommands = [
  { name: "working", text: "计算过程", key: "F2", run: (mainWindow) => mainWindow.showWorking() },
  { name: "design", text: "配箍设计", key: "F3", run: (mainWindow) => mainWindow.showStirrupDesign() },
  { name: "saveInputs", text: "保存输入…", key: "Ctrl+S", run: (mainWindow) => mainWindow.saveInputs() },
  { name: "openInputs", text: "打开输入…", key: "Ctrl+O", run: (mainWindow) => mainWindow.openInputs() },
  // The one command a waiting warning lets through, as the desktop's box does.
  { name: "help", text: "帮助", key: "F1", run: (mainWindow) => mainWindow.showHelp(), overWarning: true },
  // Through a list of beams opened from a file.
  { name: "previousBeam", text: "上一根梁", key: "PageUp", run: (mainWindow) => mainWindow.stepBeams(-1) },
  { name: "nextBeam", text: "下一根梁", key: "PageDown", run: (mainWindow) => mainWindow.stepBeams(1) },
];

// The editions are chosen under this heading, after the commands.
const kEditionHeading = "规范";

// Whether a key press is a command's key: a function key whatever else is
// held, or Ctrl (⌘ on a Mac) with a letter of either case and without Alt.
function isCommandKey(key, event) {
  const ctrl = /^Ctrl\+(.)$/.exec(key);
  if (!ctrl) return event.key === key;
  return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toUpperCase() === ctrl[1];
}
