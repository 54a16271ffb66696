// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A static file server on 127.0.0.1 for the browser test: serves one folder
// the way any plain file host would, nothing generated.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

// `inject`, when given, is a script put first in every page's <head>: for
// engines whose driver cannot run one before the page's own.
//
// `genericTypes` sends .wasm and .gz files as application/octet-stream, as
// the file servers of some LMSs do.
//
// `route`, when given, makes the failures a page must explain, in every
// engine alike: route(name) is awaited for each file asked for (so it can
// delay it) and answers 'hold' (the answer never comes: a stalled
// download), an HTTP status to answer with instead of the file, or nothing
// (the file as usual).
function serveFolder(root, { inject = '', route = null, genericTypes = false } = {}) {
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const relative = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const routed = route ? await route(relative) : undefined;
    if (routed === 'hold') return;
    if (routed !== undefined) {
      response.writeHead(routed).end();
      return;
    }
    const file = path.join(root, relative);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const generic = genericTypes && /\.(wasm|gz)$/.test(file);
    const type = (!generic && TYPES[path.extname(file)]) || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    if (inject && type.startsWith('text/html')) {
      response.end(fs.readFileSync(file, 'utf8').replace('<head>', `<head><script>${inject}</script>`));
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
  // Held answers keep their connections open; closing drops them.
  const close = server.close.bind(server);
  server.close = (done) => {
    server.closeAllConnections();
    return close(done);
  };
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serveFolder };
