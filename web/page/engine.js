// The engine, the book and the form, compiled to WebAssembly and carried in
// this file as base64. Every call goes through tovrane_call: a list of texts
// in (each a 32-bit little-endian byte count and its UTF-8 bytes, or raw
// bytes as given), one text out.

"use strict";

// The module asks the system for nothing but its standard streams, which it
// never writes; they are answered as closed.
const kWasiBadDescriptor = 8;
const kWasiImports = {
  wasi_snapshot_preview1: {
    fd_close: () => kWasiBadDescriptor,
    fd_seek: () => kWasiBadDescriptor,
    fd_write: () => kWasiBadDescriptor,
  },
};

function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

class Engine {
  static async load(base64) {
    const { instance } = await WebAssembly.instantiate(decodeBase64(base64), kWasiImports);
    instance.exports._initialize();
    return new Engine(instance.exports);
  }

  constructor(exports) {
    this.exports = exports;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // The answer's bytes, copied out of the module's memory.
  callBytes(...parts) {
    const encoded = parts.map((part) => (part instanceof Uint8Array ? part : this.encoder.encode(part)));
    const size = encoded.reduce((total, part) => total + 4 + part.length, 0);
    const { tovrane_alloc, tovrane_free, tovrane_call, tovrane_answer_size, memory } = this.exports;
    const request = tovrane_alloc(size);
    try {
      const view = new DataView(memory.buffer);
      const bytes = new Uint8Array(memory.buffer);
      let at = request;
      for (const part of encoded) {
        view.setUint32(at, part.length, true);
        bytes.set(part, at + 4);
        at += 4 + part.length;
      }
      const answer = tovrane_call(request, size);
      return new Uint8Array(memory.buffer, answer, tovrane_answer_size()).slice();
    } finally {
      tovrane_free(request);
    }
  }

  callText(...parts) {
    return this.decoder.decode(this.callBytes(...parts));
  }

  // A JSON answer; a request the module could not read is the page's fault.
  callJson(...parts) {
    const answer = JSON.parse(this.callText(...parts));
    if (answer.malformed) throw new Error(`tovrane: ${answer.malformed}`);
    return answer;
  }
}
