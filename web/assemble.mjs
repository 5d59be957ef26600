// Puts the page together as one self-contained file: the stylesheet, the
// scripts, the help, the WebAssembly module gzipped and in base64, and the window's
// layout, which the module itself gives (run here under Node's WASI), so the
// page draws its controls without waiting for anything.
//   node web/assemble.mjs tovrane.wasm help.html tovrane.html [--without-module]
// With --without-module the page has the same layout and no module: the
// static page the opening benchmark measures against.

import { readFileSync, writeFileSync } from "node:fs";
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
// One script, in this order: each file uses only those before it, and the
// last opens the page.
const kScripts = [
  "engine.js", "storage.js", "browser.js", "combo_box.js", "commands.js", "window.js", "phone.js", "start.js",
];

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
  .replace("/*@SCRIPT@*/", () => inScript(kScripts.map(read).join("\n")));
writeFileSync(outPath, html);
console.log(`${outPath}: ${html.length} bytes`);
