// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The host a teacher would use: `python3 -m http.server` serving a folder,
// which compresses nothing, behind a relay on 127.0.0.1 that counts the bytes
// the server sends, headers included: the bytes on the wire.
'use strict';

const { spawn } = require('child_process');
const net = require('net');

// Resolves with the port python3's server listens on, once it says so.
function startPython(folder) {
  const python = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', folder], { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let said = '';
    python.on('error', reject);
    python.on('exit', (code) => reject(new Error(`python3 -m http.server ended with ${code}`)));
    python.stdout.on('data', (data) => {
      said += data;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ python, port: Number(port[1]) });
    });
  });
}

// Serves `folder` through the counting relay; `url` is where to point the
// browser, `received()` the bytes sent so far, `stop()` takes both down so
// that the network is truly gone.
async function servePython(folder) {
  const { python, port } = await startPython(folder);
  let bytes = 0;
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const upstream = net.connect(port, '127.0.0.1');
    for (const socket of [client, upstream]) {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
      socket.on('error', () => socket.destroy());
    }
    upstream.on('data', (data) => {
      bytes += data.length;
    });
    client.pipe(upstream);
    upstream.pipe(client);
  });
  await new Promise((resolve) => relay.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${relay.address().port}`,
    received: () => bytes,
    stop: () => {
      python.removeAllListeners('exit');
      python.kill();
      relay.close();
      for (const socket of sockets) socket.destroy();
    },
  };
}

module.exports = { servePython };
