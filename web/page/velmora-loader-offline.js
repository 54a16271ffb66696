// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The site kept for visits with no network: once the page is up, a service
// worker keeps a copy of its files, and later visits take them from there.
// Not in a school's LMS, which serves the course from a folder of its own
// and whose pages a worker would outlive.
import { findApi } from './velmora-lms-api.js';

// What this visit fetched, for the service worker's first install: an
// engine that keeps no HTTP cache (or keeps it apart from the worker's)
// would otherwise download every file again. The worker checks each
// file's digest before it keeps it, and deletes this cache once active.
const INCOMING = `velmora ${new URL('./', location.href).href} incoming`;
// Stryker disable next-line ArrayDeclaration: a value that is no promise is waited for as settled
const handedOver = [];

function servedOverHttp() {
  // Stryker disable next-line Regex: a protocol is a whole scheme and its colon, and none but these ends or starts so
  return /^https?:$/.test(location.protocol);
}

function kept() {
  return servedOverHttp() && 'serviceWorker' in navigator && !findApi(window);
}

// Called with each response the loader fetched.
export function handOver(url, response) {
  // Only on a visit that no service worker serves yet.
  if (typeof caches !== 'object' || !kept() || navigator.serviceWorker.controller) return;
  const copy = response.clone();
  handedOver.push(caches.open(INCOMING).then((cache) => cache.put(url, copy)).catch(() => {}));
}

// After the first visit, the same files from the browser's own copy.
export async function keepForOffline() {
  if (!kept()) return;
  await Promise.all(handedOver);
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn(`Velmora works online only: ${error.message}`);
  });
}
