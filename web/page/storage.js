// What the page keeps in the browser, as the desktop keeps its settings and
// its report file: per copy of the page. Chromium gives every file:// page
// one storage, so each key names the copy's own address (without its query
// or hash): two copies in two folders keep two reports, and a copy moved to
// another folder starts its own.

import { decodeBase64 } from "./engine.js";

const kPageAddress = (() => {
  const address = new URL(window.location.href);
  address.search = "";
  address.hash = "";
  return address.href;
})();

const ofThisCopy = (name) => `${name}@${kPageAddress}`;

export const kStored = {
  edition: ofThisCopy("tovrane.edition"),
  seismic: ofThisCopy("tovrane.seismic"),
  report: ofThisCopy("tovrane.report"),
  heading: (field) => ofThisCopy(`tovrane.book.${field}`),
};

// The browser's storage, which a locked-down browser may refuse: then
// nothing is kept between visits, and the page says so where it matters.
export const storage = {
  get(key) {
    try {
      return window.localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  set(key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch {
      return false;
    }
  },
  remove(key) {
    try {
      window.localStorage.removeItem(key);
    } catch {}
  },
  keys() {
    try {
      return Object.keys(window.localStorage);
    } catch {
      return [];
    }
  },
  // Taken out before it is put under its new key, so that a full storage
  // has the room; put back where it was should the new key not fit.
  move(from, to) {
    const value = this.get(from);
    if (value === null) return;
    this.remove(from);
    if (!this.set(to, value)) this.set(from, value);
  },
};

// Before, the page kept everything under bare names that every copy shared.
// The first copy that opens with nothing of its own takes them over, moved
// and not copied, so that no other copy takes the same report too.
export function takeOverSharedKeys() {
  const keys = storage.keys();
  const shared = keys.filter((key) => /^tovrane\.(edition|report|book\.[a-z]+)$/.test(key));
  if (shared.length === 0 || keys.some((key) => key.slice(key.indexOf("@") + 1) === kPageAddress)) return;
  for (const key of shared) storage.move(key, ofThisCopy(key));
}

export function bytesToBase64(bytes) {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

// The bytes of stored base64, or null when the text is not base64: not
// something the page wrote.
export function bytesFromBase64(text) {
  try {
    return decodeBase64(text);
  } catch {
    return null;
  }
}
