// Puts the page together as one self-contained file: the stylesheet, the
// scripts in the order their imports give, the help, the WebAssembly module
// gzipped and in base64, and the window's layout, which the module itself
// gives (run here under Node's WASI), so the page draws its controls without
// waiting for anything.
//   node web/assemble.mjs tovrane.wasm help.html tovrane.html [--without-module]
// With --without-module the page has the same layout and no module: the
// static page the opening benchmark measures against.

import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { WASI } from "node:wasi";
import { gzipSync } from "node:zlib";

const [wasmPath, helpPath, outPath, option] = process.argv.slice(2);
const withModule = option !== "--without-module";
if (!outPath) {
  console.error("usage: node web/assemble.mjs tovrane.wasm help.html tovrane.html");
  process.exit(2);
}
const page = join(dirname(fileURLToPath(import.meta.url)), "page");
const read = (name) => readFileSync(join(page, name), "utf8");
const fail = (message) => {
  console.error(`assemble.mjs: ${message}`);
  process.exit(1);
};

// The page's scripts are modules that import what they use from each other,
// but a page opened from file:// may load no module files: they go into the
// page as one script, each after the files it imports, starting from
// start.js, which opens the page, with their import lines and export
// keywords taken out. Declarations start their line, as the files are
// written, and an import is one line of named imports.
//
// A classic script, not an inline module: a module would wait for the whole
// page to be parsed, the module's base64 included, before drawing the
// window, and would keep its names, kStored say, from whoever drives the
// page.
const kImport = /^import \{([^}]*)\} from "\.\/([^"]+)";\n/gm;
const kDeclaration = "(?:async )?(?:function\\*?|class|const|let|var) ";
const kTopLevel = new RegExp(`^(export )?${kDeclaration}(\\w+)`, "gm");
const kExport = new RegExp(`^export (?=${kDeclaration})`, "gm");

function inImportOrder(first) {
  const files = new Map(); // in order: each file once everything it imports is in
  const visit = (name, path) => {
    if (path.includes(name)) fail(`the scripts import each other in a cycle: ${[...path.slice(path.indexOf(name)), name].join(" → ")}`);
    if (files.has(name)) return files.get(name);
    if (!existsSync(join(page, name))) fail(`web/page has no ${name}${path.length ? `, which ${path.at(-1)} imports` : ""}`);
    const text = read(name);
    for (const [, names, from] of text.matchAll(kImport)) {
      const { exported } = visit(from, [...path, name]);
      for (const imported of names.split(",").map((word) => word.trim()).filter(Boolean))
        if (!exported.has(imported)) fail(`${name} imports ${imported} from ${from}, which does not export it`);
    }
    const declared = [...text.matchAll(kTopLevel)];
    const script = text.replace(kImport, "").replace(kExport, "");
    const odd = /^(import|export)\b.*/m.exec(script);
    if (odd) fail(`${name}: "${odd[0]}" is neither an import { … } from "./file.js" line nor an exported declaration`);
    files.set(name, {
      script,
      declared: declared.map(([, , word]) => word),
      exported: new Set(declared.filter(([, exported]) => exported).map(([, , word]) => word)),
    });
    return files.get(name);
  };
  visit(first, []);
  // In one script the files share one scope: a name declared in two of them
  // would stop the page from opening, or one function replace the other.
  const declaredIn = new Map();
  for (const [name, { declared }] of files) {
    for (const word of declared) {
      if (declaredIn.has(word)) fail(`${word} is declared in both ${declaredIn.get(word)} and ${name}, which share one script`);
      declaredIn.set(word, name);
    }
  }
  return [...files.values()].map(({ script }) => script);
}
const scripts = inImportOrder("start.js");

const wasm = readFileSync(wasmPath);
const wasi = new WASI({ version: "preview1", returnOnExit: true });
const { instance } = await WebAssembly.instantiate(wasm, wasi.getImportObject());
wasi.initialize(instance);
const { tovrane_alloc, tovrane_call, tovrane_answer_size, memory } = instance.exports;
// The operation and its fields (none), each a byte count and its bytes.
const parts = ["layout", "{}"].map((text) => new TextEncoder().encode(text));
const size = parts.reduce((total, part) => total + 4 + part.length, 0);
const at = tovrane_alloc(size);
let next = at;
for (const part of parts) {
  new DataView(memory.buffer).setUint32(next, part.length, true);
  new Uint8Array(memory.buffer).set(part, next + 4);
  next += 4 + part.length;
}
const answer = tovrane_call(at, size);
const layout = new TextDecoder().decode(new Uint8Array(memory.buffer, answer, tovrane_answer_size()));
JSON.parse(layout); // well formed, or the build stops here

// Inside a <script> element nothing may close it.
const inScript = (text) => text.replaceAll("</", "<\\/");
const help = readFileSync(helpPath, "utf8").replace(/^[\s\S]*<body[^>]*>/, "").replace(/<\/body>[\s\S]*$/, "");

const html = read("tovrane.html")
  .replace("/*@STYLE@*/", () => read("tovrane.css"))
  .replace("/*@LAYOUT@*/", () => inScript(layout))
  .replace("/*@HELP@*/", () => inScript(help))
  // Compressed first: a third of the bytes for the page's parser to pass over.
  .replace("/*@WASM@*/", () => (withModule ? gzipSync(wasm, { level: 9 }).toString("base64") : ""))
  // Strict throughout, as each file was as a module.
  .replace("/*@SCRIPT@*/", () => inScript(['"use strict";', ...scripts].join("\n")));
writeFileSync(outPath, html);
console.log(`${outPath}: ${html.length} bytes`);
