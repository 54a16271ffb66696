// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The program's bytes as the page keeps and saves them: the session's and
// the worksheet's text are raw bytes, each shown as one character, saved as
// a file of those same bytes.

// Each byte as the ISO 8859-1 character it stands for.
export function latin1(bytes) {
  let text = '';
  // Stryker disable next-line EqualityOperator: one more turn at the end adds an empty chunk, nothing
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

export function concatenate(chunks) {
  const all = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    all.set(chunk, at);
    at += chunk.length;
  }
  return all;
}

// Hands the bytes to the browser as a download named `fileName`. The
// address stays valid long enough for the slowest engine to start saving.
export function saveBytes(bytes, fileName) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
