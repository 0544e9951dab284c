#!/usr/bin/env node
// Serves the web build (build/web/) on 127.0.0.1 and prints its address. Only files inside that
// folder are served, only to GET and HEAD, gzip-compressed when the browser takes it.
// Usage: serve-web.js [--port N] [--host ADDRESS] [--root DIR]
// --host 0.0.0.0 opens it to the other machines of the network (a phone on the same Wi-Fi):
// that is the user's choice, never the default.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

function parseArguments(argv) {
  const options = { port: 8080, host: '127.0.0.1', root: path.join(__dirname, '..', 'build', 'web') };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    const value = argv[i + 1];
    if (name === '--port' && /^\d+$/.test(value || '') && Number(value) <= 65535) {
      options.port = Number(value); ++i;
    } else if (name === '--host' && value) {
      options.host = value; ++i;
    } else if (name === '--root' && value) {
      options.root = path.resolve(value); ++i;
    } else {
      console.error(`serve-web: unknown or bad option ${name}` + (value ? ` ${value}` : ''));
      console.error('usage: serve-web.js [--port N] [--host ADDRESS] [--root DIR]');
      process.exit(2);
    }
  }
  return options;
}

// The file under `root` that `url` names, or null when it would leave the folder.
function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch (e) {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + name);
  return file.startsWith(root + path.sep) ? file : null;
}

const compressed = new Map();  // file -> { mtime, body }
function gzipped(file, stat) {
  const cached = compressed.get(file);
  if (cached && cached.mtime === stat.mtimeMs) return cached.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  compressed.set(file, { mtime: stat.mtimeMs, body });
  return body;
}

function serve(options) {
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = fileFor(options.root, request.url);
    let stat = null;
    try {
      stat = file && fs.statSync(file);
    } catch (e) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    };
    let body;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = gzipped(file, stat);
      headers['Content-Encoding'] = 'gzip';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.listen(options.port, options.host, () => {
    const address = server.address();
    const host = address.family === 'IPv6' ? `[${address.address}]` : address.address;
    console.log(`serving ${options.root} at http://${host}:${address.port}/`);
  });
  return server;
}

if (require.main === module) {
  serve(parseArguments(process.argv.slice(2)));
}
module.exports = { serve, fileFor };
