// The engine, the book and the form, compiled to WebAssembly and carried in
// the page gzipped, as base64. Every call goes through tovrane_call: the
// operation's name, its fields as one JSON object and, to read a file, the
// file's bytes (each part a 32-bit little-endian byte count and its bytes)
// in; one text out.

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

export function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export class Engine {
  static async load(base64) {
    const gzipped = new Blob([decodeBase64(base64)]).stream();
    const bytes = await new Response(gzipped.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
    const { instance } = await WebAssembly.instantiate(bytes, kWasiImports);
    instance.exports._initialize();
    return new Engine(instance.exports);
  }

  constructor(exports) {
    this.exports = exports;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // The answer's bytes, copied out of the module's memory. The texts are
  // written straight into it: ASCII a byte at a time, anything else by the
  // encoder (UTF-8 takes at most three bytes for each UTF-16 unit).
  callBytes(...parts) {
    const room = parts.reduce((total, part) => total + 4 + (part instanceof Uint8Array ? part.length : 3 * part.length), 0);
    const { tovrane_alloc, tovrane_free, tovrane_call, tovrane_answer_size, memory } = this.exports;
    const request = tovrane_alloc(room);
    try {
      const bytes = new Uint8Array(memory.buffer);
      const view = new DataView(memory.buffer);
      let at = request;
      for (const part of parts) {
        const length = part instanceof Uint8Array ? (bytes.set(part, at + 4), part.length) : this.write(part, bytes, at + 4);
        view.setUint32(at, length, true);
        at += 4 + length;
      }
      const answer = tovrane_call(request, at - request);
      return new Uint8Array(memory.buffer, answer, tovrane_answer_size()).slice();
    } finally {
      tovrane_free(request);
    }
  }

  write(text, bytes, at) {
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) return this.encoder.encodeInto(text, bytes.subarray(at)).written;
      bytes[at + i] = unit;
    }
    return text.length;
  }

  // The operation with its fields named ({ code, check, inputs: { vv, … } }),
  // and a file's bytes where it reads one.
  askBytes(operation, fields = {}, file) {
    const parts = [operation, JSON.stringify(fields)];
    return this.callBytes(...(file === undefined ? parts : [...parts, file]));
  }

  askText(operation, fields, file) {
    return this.decoder.decode(this.askBytes(operation, fields, file));
  }

  // A JSON answer; a request the module could not read is the page's fault.
  ask(operation, fields, file) {
    const answer = JSON.parse(this.askText(operation, fields, file));
    if (answer.malformed) throw new Error(`tovrane: ${answer.malformed}`);
    return answer;
  }
}
