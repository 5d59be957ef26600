// What the page asks of the browser beyond drawing: its storage, downloads
// and the time of day.

"use strict";

// Where the page keeps what the desktop keeps in its settings and files.
const kStored = {
  edition: "tovrane.edition",
  report: "tovrane.report",
  heading: (field) => `tovrane.book.${field}`,
};

// The browser's storage, which a locked-down browser may refuse: then
// nothing is kept between visits, and the page says so where it matters.
const storage = {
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
};

function bytesToBase64(bytes) {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

function today() {
  const now = new Date();
  const two = (value) => String(value).padStart(2, "0");
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

function timeOfDay() {
  const now = new Date();
  const two = (value) => String(value).padStart(2, "0");
  return `${two(now.getHours())}:${two(now.getMinutes())}:${two(now.getSeconds())}`;
}
