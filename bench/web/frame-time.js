// The fight's frame time in the browser against the native program's, in one run, at the same
// size: the bot plays one level in each (native: SDL's offscreen driver; browser: headless
// chromium, WebGL 2 on SwiftShader, one pixel per point), both with --stats, and the medians of
// the frame-time lines printed while the fight (game state 3) runs are compared.
// Usage (after scripts/build-web.sh --browser-tests and a release build of the game):
//   NODE_PATH=build/web-node/node_modules node bench/web/frame-time.js [WIDTH HEIGHT]
'use strict';
const path = require('path');
const { spawn } = require('child_process');
const { ROOT, startBrowser, startServer, openPage, waitForLine } =
  require('../../tests/web/Browser.js');

const [width, height] = [Number(process.argv[2] || 390), Number(process.argv[3] || 844)];
const FIGHT = 3;

// The medians of the "frame ms" lines that follow "game state 3" and precede the next state.
function fightMedians(lines) {
  let state = -1;
  const medians = [];
  for (const line of lines) {
    const s = /^game state (\d+)/.exec(line);
    if (s) state = Number(s[1]);
    const m = /^frame ms: median ([\d.]+)/.exec(line);
    if (m && state === FIGHT) medians.push(Number(m[1]));
  }
  return medians;
}

// Frames per second of the windows that "frame ms" lines of the fight cover (3 s each).
function fightRates(lines) {
  let state = -1;
  const rates = [];
  for (const line of lines) {
    const s = /^game state (\d+)/.exec(line);
    if (s) state = Number(s[1]);
    const m = /^frame ms: .* over (\d+) frames/.exec(line);
    if (m && state === FIGHT) rates.push(Math.round(Number(m[1]) / 3));
  }
  return rates;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};

function runNative() {
  return new Promise((resolve, reject) => {
    const game = spawn(path.join(ROOT, 'build/release/app/game'),
      ['--autoplay', '--levels', '1', '--stats', '--width', String(width), '--height', String(height),
        '--save-dir', path.join(ROOT, 'build/web-bench-save')],
      { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
    let out = '';
    game.stdout.on('data', (d) => { out += d; });
    game.on('error', reject);
    game.on('close', () => resolve(out.split('\n')));
  });
}

// In the page: after each animation frame of the fight, waits for the GL to finish drawing it
// (gl.finish) and keeps the whole time the frame took, drawing included, in window.drawnMs.
function timeDrawnFrames() {
  window.drawnMs = [];
  let state = -1;
  const log = console.log.bind(console);
  console.log = (...args) => {
    const s = /^game state (\d+)/.exec(String(args[0]));
    if (s) state = Number(s[1]);
    log(...args);
  };
  let gl = null;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (args[0] === 'webgl2' && context) gl = context;
    return context;
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    if (state !== 3 || !gl) return;
    gl.finish();
    window.drawnMs.push(performance.now() - start);
  });
}

async function runBrowser({ drawn = false } = {}) {
  const browser = await startBrowser();
  const { server, url } = await startServer();
  try {
    const page = await openPage(browser, url + '?autoplay&levels=1&stats', {
      viewport: { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
      before: drawn ? (p) => p.evaluateOnNewDocument(timeDrawnFrames) : undefined,
    });
    await waitForLine(page, /^played 1 levels/, 600000);
    if (drawn) page.lines.drawnMs = await page.evaluate(() => window.drawnMs);
    return page.lines;
  } finally {
    await browser.close();
    server.close();
  }
}

(async () => {
  require('fs').rmSync(path.join(ROOT, 'build/web-bench-save'), { recursive: true, force: true });
  const nativeLines = await runNative();
  const browserLines = await runBrowser();
  const nativeMs = median(fightMedians(nativeLines));
  const browserMs = median(fightMedians(browserLines));
  console.log(`native fight medians ${fightMedians(nativeLines).join(' ')}`);
  console.log(`browser fight medians ${fightMedians(browserLines).join(' ')}`);
  console.log(`browser fight frames per second ${fightRates(browserLines).join(' ')}`);
  console.log(`fight frame time at ${width}x${height}: native ${nativeMs} ms, browser ${browserMs} ms` +
    ` (${(browserMs / nativeMs).toFixed(2)} x)`);
  // The browser's frame time leaves out the drawing, which its GPU process does beside the page;
  // a second run waits for each fight frame to be drawn.
  const drawn = (await runBrowser({ drawn: true })).drawnMs;
  const drawnMs = median(drawn);
  console.log(`browser fight frame drawn (gl.finish) ${drawnMs.toFixed(2)} ms over ${drawn.length}` +
    ` frames (${(drawnMs / nativeMs).toFixed(2)} x native)`);
})().catch((e) => { console.error(e); process.exit(1); });
