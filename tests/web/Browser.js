// Starts Debian's chromium headless for the browser tests (WebGL 2 on SwiftShader), the web
// build's server on a free port of 127.0.0.1, and opens pages at a phone's size.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../scripts/serve-web.js');

const ROOT = path.resolve(__dirname, '..', '..');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// CHROMIUM names the browser; else the first of the usual names on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH; set CHROMIUM to the browser to test in');
}

async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'game-web-profile-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', `--user-data-dir=${profile}`, '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true,
    ignoreDefaultArgs: ['--headless'], protocolTimeout: 600000 });
  browser.on('disconnected', () => {
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    } catch (e) { /* chromium's last writes may race the removal: /tmp keeps the rest */ }
  });
  return browser;
}

function startServer(root = path.join(ROOT, 'build', 'web')) {
  return new Promise((resolve) => {
    const server = serve({ port: 0, host: '127.0.0.1', root });
    server.on('listening', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

// How the browser reports a GL error of the page (as a warning): the game does not ask for them
// there, so the tests count these as errors.
const GL_ERROR = /^WebGL: |^\[\.WebGL-[^\]]*\]\s*GL_?\s*ERROR|GL_INVALID_/;

// A page at a phone's size that keeps every console line; errors and GL errors apart.
async function openPage(browser, url, { viewport = PHONE, before } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.errors = [];
  page.on('console', (message) => {
    const text = message.text();
    page.lines.push(text);
    if (message.type() === 'error' || GL_ERROR.test(text)) page.errors.push(text);
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  if (before) await before(page);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Resolves with the first console line matching `pattern` (seen already or to come).
async function waitForLine(page, pattern, timeoutMs = 120000) {
  const start = Date.now();
  for (;;) {
    const line = page.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (page.errors.length) throw new Error(`console error: ${page.errors.join('\n')}`);
    if (Date.now() - start > timeoutMs) {
      throw new Error(`no console line like ${pattern} after ${timeoutMs} ms; last lines:\n` +
        page.lines.slice(-20).join('\n'));
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

module.exports = { ROOT, PHONE, startBrowser, startServer, openPage, waitForLine };
