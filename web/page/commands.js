// What each of the window's commands does in the page. The commands
// themselves (name, text, key, whether a waiting warning lets them through)
// come with the layout, from the table the desktop window reads too; the
// keys, the right-click menu and the phone's command bar are made from them.

const kCommandActions = {
  working: (mainWindow) => mainWindow.showWorking(),
  design: (mainWindow) => mainWindow.showStirrupDesign(),
  saveInputs: (mainWindow) => mainWindow.saveInputs(),
  openInputs: (mainWindow) => mainWindow.openInputs(),
  help: (mainWindow) => mainWindow.showHelp(),
  previousBeam: (mainWindow) => mainWindow.stepBeams(-1),
  nextBeam: (mainWindow) => mainWindow.stepBeams(1),
};

// The layout's commands, each with its action, a side window's opening it;
// a command without one stops the page from opening rather than doing
// nothing when chosen.
export function commandsOf(layout) {
  return layout.commands.map((command) => {
    const run = command.opens ? (mainWindow) => mainWindow.showSideWindow(command.opens) : kCommandActions[command.name];
    if (!run) throw new Error(`the page has no action for the command ${command.name}`);
    return { ...command, run };
  });
}

// Whether a key press is a command's key: a function key whatever else is
// held, or Ctrl (⌘ on a Mac) with a letter of either case and without Alt.
export function isCommandKey(key, event) {
  const ctrl = /^Ctrl\+(.)$/.exec(key);
  if (!ctrl) return event.key === key;
  return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toUpperCase() === ctrl[1];
}
