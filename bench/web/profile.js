// Where the browser's fight frame goes: the bot plays one level in headless chromium and, a
// moment into the fight, either the CPU profiler samples the page for a few seconds (the
// functions that took the most time, by their own time) or every WebGL call is counted (calls
// per frame by name). Counting wraps each call in JavaScript, so its frame times are not the
// real ones: the two are separate runs.
// Usage (after scripts/build-web.sh --browser-tests):
//   NODE_PATH=build/web-node/node_modules node bench/web/profile.js [cpu|calls] [WIDTH HEIGHT]
// The wasm functions show by name only in a build linked with --profiling-funcs (build/web's
// link command with that flag added and another output folder); GAME_WEB_ROOT=that folder serves
// it instead of build/web.
'use strict';
const { startBrowser, startServer, openPage, waitForLine } = require('../../tests/web/Browser.js');

const mode = process.argv[2] || 'cpu';
const [width, height] = [Number(process.argv[3] || 390), Number(process.argv[4] || 844)];
const SETTLE_MS = 1500;
const SAMPLE_MS = 4000;

// Counts every call of the WebGL 2 context's methods, and the animation frames.
function countCalls() {
  window.glCalls = {};
  window.glFrames = 0;
  const proto = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof d.value !== 'function' || name === 'constructor') continue;
    const original = d.value;
    proto[name] = function (...args) {
      window.glCalls[name] = (window.glCalls[name] || 0) + 1;
      return original.apply(this, args);
    };
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((t) => { window.glFrames++; callback(t); });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function sampleCalls(page) {
  await page.evaluate(() => { window.glCalls = {}; window.glFrames = 0; });
  await sleep(SAMPLE_MS);
  const { calls, frames } = await page.evaluate(() => ({ calls: window.glCalls, frames: window.glFrames }));
  const rows = Object.entries(calls).sort((a, b) => b[1] - a[1]);
  const total = rows.reduce((sum, [, n]) => sum + n, 0);
  console.log(`${frames} frames, ${(total / frames).toFixed(1)} GL calls per frame`);
  for (const [name, n] of rows) console.log(`${(n / frames).toFixed(1).padStart(8)}  ${name}`);
}

async function sampleCpu(page) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  await sleep(SAMPLE_MS);
  const { profile } = await cdp.send('Profiler.stop');
  const self = new Map();
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const dt = profile.timeDeltas;
  for (let i = 0; i < profile.samples.length; i++) {
    const node = byId.get(profile.samples[i]);
    const name = node.callFrame.functionName || `(anonymous ${node.callFrame.url.split('/').pop()}` +
      `:${node.callFrame.lineNumber})`;
    self.set(name, (self.get(name) || 0) + (dt[i] || 0));
  }
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  const busy = total - (self.get('(idle)') || 0);
  console.log(`sampled ${(total / 1000).toFixed(0)} ms, busy ${(busy / 1000).toFixed(0)} ms`);
  const rows = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 40);
  for (const [name, us] of rows) {
    console.log(`${(100 * us / total).toFixed(1).padStart(6)} %  ${(us / 1000).toFixed(1).padStart(8)} ms  ${name}`);
  }
}

(async () => {
  const browser = await startBrowser();
  const { server, url } = await startServer(process.env.GAME_WEB_ROOT || undefined);
  try {
    const page = await openPage(browser, url + '?autoplay&levels=1&stats', {
      viewport: { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
      before: mode === 'calls' ? (p) => p.evaluateOnNewDocument(countCalls) : undefined,
    });
    await waitForLine(page, /^game state 3/, 600000);
    await sleep(SETTLE_MS);
    await (mode === 'calls' ? sampleCalls(page) : sampleCpu(page));
    const fight = page.lines.filter((l) => /^frame ms/.test(l)).slice(-3);
    console.log(fight.join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
