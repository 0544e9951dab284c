// The web build in a real browser: Debian's chromium, headless, WebGL 2 on SwiftShader, the
// page served from build/web/ on 127.0.0.1. Run by tests/web/run.sh (after the build).
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { ROOT, PHONE, startBrowser, startServer, openPage, waitForLine } = require('./Browser.js');
const { decode } = require('./Png.js');

const SHOTS = process.env.WEB_SHOTS || path.join(ROOT, 'build', 'web-tests');
// The bot's and the replay's pages draw at one pixel per point: SwiftShader is slow with three,
// and what they check does not depend on it.
const PHONE_LIGHT = { ...PHONE, deviceScaleFactor: 1 };
const GAME = 3;  // EGamestate::Game: the fight

let browser;
let site;
before(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  browser = await startBrowser();
  site = await startServer();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A point of the 9:16 frame, given in fractions of it, in the page's coordinates.
function framePoint(viewport, fx, fy) {
  const width = Math.min(viewport.width, (viewport.height * 9) / 16);
  const height = (width * 16) / 9;
  const left = (viewport.width - width) / 2, top = (viewport.height - height) / 2;
  return [left + fx * width, top + fy * height];
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.gameFirstFrameAt !== undefined, { timeout: 60000 });
  return page.evaluate(() => window.gameFirstFrameAt);
}

async function gameState(page) {
  return page.evaluate(() => Module._game_current_state());
}

async function savedRecord(page) {
  return page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/save/prefs.json')));
    } catch (e) {
      return null;
    }
  });
}

test('the page loads without a console error and shows the drawing screen in its frame', async () => {
  const page = await openPage(browser, site.url);
  const at = await firstFrame(page);
  console.log(`first frame ${Math.round(at)} ms after the page was opened`);
  await sleep(1500);  // the screen's opening animation
  const file = path.join(SHOTS, 'web-drawing.png');
  await page.screenshot({ path: file });
  assert.deepEqual(page.errors, []);
  const shot = decode(fs.readFileSync(file));
  assert.equal(shot.width, PHONE.width * PHONE.deviceScaleFactor);
  // Bars above and below the 9:16 frame are black; the frame is drawn (the sky is light).
  const [barX, barY] = [shot.width / 2, 4];
  assert.deepEqual(shot.at(barX, barY), [0, 0, 0]);
  assert.deepEqual(shot.at(barX, shot.height - 4), [0, 0, 0]);
  const [fx, fy] = framePoint(PHONE, 0.5, 0.02).map((v) => Math.round(v * PHONE.deviceScaleFactor));
  const sky = shot.at(fx, fy);
  assert.ok(sky[2] > 150, `the frame's top should be sky, is ${sky}`);
  await page.close();
});

test('the bot plays two levels, and the record is kept across a reload', async () => {
  const page = await openPage(browser, site.url + '?autoplay&levels=2', { viewport: PHONE_LIGHT });
  await waitForLine(page, /^WinPanel has been activated/, 300000);
  await sleep(1500);
  await page.screenshot({ path: path.join(SHOTS, 'web-result.png') });
  await waitForLine(page, /^played 2 levels: /, 600000);
  assert.ok(page.lines.some((l) => /^level 1 /.test(l)), 'the first level line');
  assert.ok(page.lines.some((l) => /^level 2 /.test(l)), 'the second level line');
  // The closing save reaches the browser's storage.
  await page.waitForFunction(() => {
    try {
      return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/save/prefs.json')));
    } catch (e) {
      return false;
    }
  }, { timeout: 10000 });
  await sleep(1000);  // the storage sync that follows the save
  const played = JSON.parse((await savedRecord(page)).saveKey).completedLevelCount;
  assert.ok(played >= 2, `two levels saved, ${played} found`);
  // A fresh page of the same site reads the record back from the browser's storage.
  await page.goto(site.url, { waitUntil: 'load' });
  await firstFrame(page);
  const reloaded = await savedRecord(page);
  assert.equal(JSON.parse(reloaded.saveKey).completedLevelCount, played);
  assert.deepEqual(page.errors, []);
  // A damaged record (what the game's reader throws on) starts the game anew, as on the desktop.
  await page.evaluate(() => {
    Module._game_page_hidden = null;  // the page's closing save would write a sound one
    Module.FS.writeFile('/save/prefs.json', JSON.stringify({ saveKey: '{"completedLevelCount":' }));
    Module.gameKeepSaves();
  });
  await sleep(1000);
  page.lines.length = 0;
  await page.goto(site.url, { waitUntil: 'load' });
  await firstFrame(page);
  await sleep(500);
  assert.ok(page.lines.some((l) => /could not be read.*"saveKey\.unreadable"/.test(l)));
  const fresh = await savedRecord(page);
  assert.ok(fresh && 'saveKey.unreadable' in fresh, 'the damaged text kept aside');
  await page.close();
});

// At least `ms` and at least `frames` of the page's frames (the game's): a slow machine draws
// fewer frames in the same time, and the game's animations run on both.
async function settle(page, ms, frames) {
  await Promise.all([sleep(ms), page.evaluate((n) => new Promise((resolve) => {
    let seen = 0;
    const tick = () => (++seen >= n ? resolve() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), frames)]);
}

// Until the pixel at page point `at` looks like `test` (a button shown), or `timeoutMs` passes.
async function waitForPixel(page, at, test, timeoutMs) {
  const start = Date.now();
  const scale = PHONE.deviceScaleFactor;
  while (Date.now() - start < timeoutMs) {
    const clip = { x: Math.round(at[0]), y: Math.round(at[1]), width: 1, height: 1 };
    const pixel = decode(await page.screenshot({ clip })).at(Math.floor(scale / 2), Math.floor(scale / 2));
    if (test(pixel)) return pixel;
    await settle(page, 200, 5);
  }
  throw new Error(`no such pixel at ${at} after ${timeoutMs} ms`);
}

test('a level played by touch enters the fight', async () => {
  // A page of its own origin's fresh storage: the first level, as a new player sees it.
  const context = await browser.createBrowserContext();
  const page = await openPage(context, site.url);
  await firstFrame(page);
  await settle(page, 1500, 60);
  const touch = page.touchscreen;
  const point = (fx, fy) => framePoint(PHONE, fx, fy);
  const glide = async (from, to, steps) => {
    for (let i = 1; i <= steps; ++i) {
      await touch.touchMove(from[0] + ((to[0] - from[0]) * i) / steps,
        from[1] + ((to[1] - from[1]) * i) / steps);
      await settle(page, 0, 1);
    }
  };
  // A stroke from the left foot over the pilot to the right foot (level 1's places).
  const [cx, cy] = point(0.5, 0.6275);
  const [rx, ry] = [(point(0.74, 0)[0] - point(0.26, 0)[0]) / 2, point(0, 0.114)[1] - point(0, 0)[1]];
  const arc = (t) => [cx + rx * Math.cos(Math.PI * (1 - t)), cy - ry * Math.sin(Math.PI * (1 - t))];
  await touch.touchStart(...arc(0));
  for (let i = 1; i <= 40; ++i) await glide(arc((i - 1) / 40), arc(i / 40), 1);
  await touch.touchEnd();
  await settle(page, 4000, 150);  // the details menu opens
  const drag = async (from, to) => {
    await touch.touchStart(...from);
    await settle(page, 0, 2);
    await glide(from, to, 15);
    await settle(page, 200, 10);
    await touch.touchEnd();
    await settle(page, 800, 40);
  };
  // Two details in the menu; the second keeps its slot's place once the first is placed.
  await drag(point(0.423, 0.754), [cx - rx * 0.7, cy - ry * 0.7]);
  await drag(point(0.577, 0.754), [cx + rx * 0.7, cy - ry * 0.7]);
  const fight = point(0.5, 0.875);
  await waitForPixel(page, fight, ([r, g, b]) => g > 150 && r < 150 && b < 150, 30000);
  await page.screenshot({ path: path.join(SHOTS, 'web-details.png') });
  await touch.touchStart(...fight);  // FIGHT!
  await settle(page, 150, 3);
  await touch.touchEnd();
  await page.waitForFunction((state) => Module._game_current_state() === state,
    { timeout: 30000 }, GAME);
  // A moment into the fight: this machine wins level 1 in about 7 s, and a loaded machine's
  // slow frames stretched the 120 frames waited here before past its end.
  await settle(page, 1000, 30);
  await page.screenshot({ path: path.join(SHOTS, 'web-fight.png') });
  assert.equal(await gameState(page), GAME);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A native build of the game, for the recording the browser replays.
function nativeGame() {
  for (const candidate of ['build/release/app/game', 'build/asan/app/game']) {
    const file = path.join(ROOT, candidate);
    if (fs.existsSync(file)) return file;
  }
  throw new Error('no native build of the game (build/release or build/asan) to record with');
}

test('a replay recorded by the desktop build ends in the same state in the browser', async () => {
  const recording = path.join(SHOTS, 'desktop.replay');
  const printed = execFileSync(nativeGame(), ['--headless', '--autoplay', '--frames', '900',
    '--seed', '4', '--start-time', '1798100877', '--record', recording, '--hash'],
  { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  const desktopHash = /state hash (\S+)/.exec(printed)[1];
  const text = fs.readFileSync(recording, 'utf8');
  const context = await browser.createBrowserContext();
  const page = await openPage(context, site.url + '?replay&hash', {
    viewport: PHONE_LIGHT,
    before: (p) => p.evaluateOnNewDocument((replay) => { window.gameReplayText = replay; }, text),
  });
  const line = await waitForLine(page, /^state hash /, 600000);
  await waitForLine(page, /^the game ended with exit code /, 30000);
  console.log(`desktop ${desktopHash}, browser ${line}`);
  assert.equal(line, `state hash ${desktopHash}`);
  assert.ok(page.lines.includes('the game ended with exit code 0'));
  await context.close();
});
