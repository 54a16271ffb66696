// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Whether a school's LMS launched the page: its SCORM 1.2 API object, looked
// for as the run-time has a course look for it, in the page's window and the
// windows it is framed in, then in the window that opened it and those above
// that. Small, so that every visit can ask; the report itself
// (velmora-lms.js) comes only when the answer is yes, and is begun here.

// LMSs nest their frames a few levels at most; past this, the search stops.
const MOST_LEVELS = 10;

function apiOf(win) {
  let api = null;
  try {
    api = win.API || null;
  } catch {
    // A window of another origin: no API to be had.
  }
  return api;
}

function parentOf(win) {
  let parent = null;
  try {
    parent = win.parent && win.parent !== win ? win.parent : null;
  } catch {
    // A parent of another origin: the search ends.
  }
  return parent;
}

// The API in `win` or one of the windows above it.
function apiAbove(win) {
  for (let level = 0; win && level <= MOST_LEVELS; level += 1) {
    const api = apiOf(win);
    if (api) return api;
    win = parentOf(win);
  }
  return null;
}

// The LMS's API object for the page in `win`: first `win` and the windows
// it is framed in, then the window that opened it and those above that.
export function findApi(win) {
  const api = apiAbove(win);
  if (api) return api;
  let opener = null;
  try {
    opener = win.opener || null;
  } catch {
    // An opener of another origin: none to ask.
  }
  return opener ? apiAbove(opener) : null;
}

// The report to the LMS that launched the page in `win`: its module fetched
// by `load(url)`, beside the page, only then; begun, it gets `score`'s marks,
// and leaving the page finishes it. Whatever the LMS does, the dialogue goes
// on: resolves once the report is begun or given up.
export function startLmsReport(win, score, load) {
  const api = findApi(win);
  if (!api) return Promise.resolve();
  win.addEventListener('pagehide', () => score.left());
  return load(new URL('velmora-lms.js', win.document.baseURI).href).then(({ LmsReport }) => {
    const report = new LmsReport(api);
    if (report.start()) score.connect(report);
  }).catch(() => {});
}
