// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's files on their way in. The large files travel gzipped
// whatever the host: each NAME.gz is fetched and unpacked here, so a server
// that compresses nothing still sends few bytes; an engine that cannot
// unpack fetches NAME itself. The WebAssembly is compiled while it arrives.
// Scripts and styles go into the page inline, with no further request.
import { Failure } from './velmora-loader-status.js';
import { handOver } from './velmora-loader-offline.js';

export function gzipped(bytes) {
  return bytes.length > 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
}

function canUnpack() {
  return typeof DecompressionStream === 'function';
}

// The address a file is fetched from.
export function addressOf(name) {
  return canUnpack() ? `${name}.gz` : name;
}

// index.html asks for the first files before the loader has come; each such
// request is taken once, and any other file is asked for now.
function request(url) {
  const early = window.velmoraEarly && window.velmoraEarly[url];
  if (!early) return fetch(url);
  delete window.velmoraEarly[url];
  return early;
}

async function open(name, progress) {
  const url = addressOf(name);
  let response;
  try {
    response = await request(url);
  } catch (error) {
    throw new Failure('download', `${url}: ${error.message}`);
  }
  if (!response.ok) throw new Failure('download', `${url}: HTTP ${response.status}`);
  progress.expect(name, Number(response.headers.get('Content-Length')) || 0);
  handOver(url, response);
  return { url, response };
}

// The file's bytes as they arrive, counted, and unpacked when they are
// gzip: hosts that mark .gz files as gzip-encoded have the browser unpack
// them already, so the first bytes decide.
async function contents(name, progress) {
  const { url, response } = await open(name, progress);
  const reader = response.body.getReader();
  const next = async () => {
    try {
      const chunk = await reader.read();
      if (!chunk.done) progress.advance(name, chunk.value.length);
      return chunk;
    } catch (error) {
      throw new Failure('download', `${url}: ${error.message}`);
    }
  };
  const first = await next();
  const stream = new ReadableStream({
    start(controller) {
      if (first.done) controller.close();
      else controller.enqueue(first.value);
    },
    async pull(controller) {
      const chunk = await next();
      if (chunk.done) controller.close();
      else controller.enqueue(chunk.value);
    },
  });
  if (!canUnpack() || first.done || !gzipped(first.value)) return stream;
  return stream.pipeThrough(new DecompressionStream('gzip'));
}

function asFailure(name, error) {
  return error instanceof Failure ? error : new Failure('download', `${name}: ${error.message}`);
}

export async function download(name, progress) {
  const stream = await contents(name, progress);
  try {
    return new Uint8Array(await new Response(stream).arrayBuffer());
  } catch (error) {
    throw asFailure(name, error);
  }
}

// Compiled as it arrives, on the browser's own threads.
export async function compile(name, progress) {
  const stream = await contents(name, progress);
  const wasm = new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
  try {
    if (typeof WebAssembly.compileStreaming === 'function') {
      return await WebAssembly.compileStreaming(wasm);
    }
    return await WebAssembly.compile(await wasm.arrayBuffer());
  } catch (error) {
    throw asFailure(name, error);
  }
}

// An inline script runs as soon as it is in the document, as a global
// script, with no further request; each in a task of its own, so the page
// keeps answering in between.
export async function runScript(source) {
  const script = document.createElement('script');
  script.textContent = new TextDecoder().decode(source);
  document.head.appendChild(script);
  await new Promise((resolve) => setTimeout(resolve));
}

// Before the page's own style, which adjusts the terminal's.
export function addStyle(source) {
  const style = document.createElement('style');
  style.textContent = new TextDecoder().decode(source);
  document.head.prepend(style);
}
