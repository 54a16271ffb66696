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
// browser, `received()` the bytes sent so far, `requests()` the paths asked
// for so far, one entry a request, `stop()` takes both down so that the
// network is truly gone.
async function servePython(folder) {
  const { python, port } = await startPython(folder);
  let bytes = 0;
  const paths = [];
  const held = [];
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
    // Requests without a body: each starts with its request line. A request
    // for a held path waits, with whatever follows it on its connection.
    let waiting = null;
    const forward = (data) => {
      for (const line of data.toString('latin1').matchAll(/^(?:GET|HEAD) (\S+) HTTP\//gm)) {
        paths.push(line[1]);
      }
      upstream.write(data);
    };
    client.on('data', (data) => {
      const hold = waiting ? null : held.find((h) => [...data.toString('latin1')
        .matchAll(/^(?:GET|HEAD) (\S+) HTTP\//gm)].some((line) => h.pattern.test(line[1])));
      if (hold) {
        waiting = [];
        hold.released.then(() => {
          for (const chunk of waiting) forward(chunk);
          waiting = null;
        });
      }
      if (waiting) waiting.push(data);
      else forward(data);
    });
    client.on('end', () => upstream.end());
    upstream.pipe(client);
  });
  await new Promise((resolve) => relay.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${relay.address().port}`,
    received: () => bytes,
    requests: () => paths.slice(),
    // Holds back requests for paths matching `pattern` until release().
    hold: (pattern) => {
      let release;
      held.push({ pattern, released: new Promise((resolve) => { release = resolve; }) });
      return () => release();
    },
    stop: () => {
      python.removeAllListeners('exit');
      python.kill();
      relay.close();
      for (const socket of sockets) socket.destroy();
    },
  };
}

module.exports = { servePython };
