// The browser test of the web build (make test-web, scripts/run-browser-test): the page served
// on 127.0.0.1 by scripts/web-serve, Debian's Chromium driven by playwright-core, as a phone
// (390 x 844 CSS pixels, device pixel ratio 3, touch). Every page must run without a page
// error, a console error or a WebAssembly abort.
//
// Environment (set by scripts/run-browser-test): TWINLINK_WEB_DIR the build, TWINLINK_CHROMIUM
// the browser, TWINLINK_SHOTS where the screenshots go (looked at by whoever changes a screen).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('../../scripts/web-serve');

const WEB_DIR = process.env.TWINLINK_WEB_DIR;
const SHOTS = process.env.TWINLINK_SHOTS || fs.mkdtempSync('/tmp/twinlink-shots-');
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// Software GL (SwiftShader) draws a few frames a second under load: generous waits, each bounded.
const START_MS = 120000;

let server, base, browser;

before(async () => {
  assert.ok(WEB_DIR && fs.existsSync(path.join(WEB_DIR, 'index.html')), 'TWINLINK_WEB_DIR names no web build');
  server = await serve(WEB_DIR, 0, { '/tests': path.join(__dirname, 'scripts') });
  base = 'http://127.0.0.1:' + server.address().port + '/';
  const args = ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await chromium.launch({ executablePath: process.env.TWINLINK_CHROMIUM || 'chromium', args });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// Collects what must not happen on a page, and the console's lines.
function watch(page) {
  const seen = { errors: [], lines: [] };
  page.on('pageerror', (e) => seen.errors.push('page error: ' + e.message));
  page.on('console', (m) => {
    const text = m.text();
    seen.lines.push(text);
    if (m.type() === 'error') seen.errors.push('console error: ' + text);
    else if (/Aborted\(|RuntimeError/.test(text)) seen.errors.push('abort: ' + text);
  });
  return seen;
}

function clean(seen) {
  assert.deepEqual(seen.errors, [], 'the page reported errors');
}

async function query(page, question) {
  return page.evaluate((q) => window.twinlinkQuery(q), question);
}

async function waitFor(page, what, predicate, timeout = START_MS) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await page.waitForTimeout(200);
  }
}

// Page coordinates of a point in the game's window pixels (the canvas's drawing buffer).
async function pagePoint(page, point) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    return { x: r.left + x * r.width / canvas.width, y: r.top + y * r.height / canvas.height };
  }, point);
}

async function tapAt(page, point) {
  const p = await pagePoint(page, point);
  await page.touchscreen.tap(p.x, p.y);
}

// Taps a control by touch once it can be pressed.
async function tap(page, name) {
  const at = await waitFor(page, name + ' to be pressable', async () => {
    const a = await query(page, name);
    return a.error ? null : a;
  }, 30000);
  await tapAt(page, at);
}

async function shot(page, name) {
  const file = path.join(SHOTS, name);
  await page.screenshot({ path: file });
  return file;
}

async function homeUp(page) {
  await waitFor(page, 'the home screen', async () => {
    const state = await page.evaluate(() => document.body.dataset.state);
    if (state === 'failed') throw new Error('the page failed to start');
    if (state !== 'running' || !(await page.evaluate(() => document.body.dataset.ready))) return false;
    const dump = await query(page, 'dump');
    return dump.scene === 'Home';
  });
}

async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 600 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100));
    return registration.active.state;
  });
}

test('a phone plays a Dynamic level by touch, a reload resumes it, a second tab waits, offline still starts', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const seen = watch(page);
  const t0 = Date.now();
  await page.goto(base);
  await homeUp(page);
  const loadMs = Date.now() - t0;
  console.log('# page load to the home screen: ' + loadMs + ' ms');

  // The first start greets with the welcome gift over home: a pop-up.
  await waitFor(page, 'the welcome gift', async () => (await query(page, 'dump')).dialogs.includes('WelcomeGiftPage'));
  await page.waitForTimeout(1500);
  await shot(page, 'phone-popup.png');
  await tap(page, 'WelcomeGiftCloseButton');
  await waitFor(page, 'the gift to close', async () => (await query(page, 'dump')).dialogs.length === 0, 30000);
  await page.waitForTimeout(800);
  await shot(page, 'phone-home.png');

  await tap(page, 'DynamicButton');
  await waitFor(page, 'the board', async () => {
    const d = await query(page, 'dump');
    return d.scene === 'TimeModeScene' && d.state === 'EnterLevel' && d.pair.length === 2 && !d.isPause;
  });
  const first = await query(page, 'dump');
  assert.equal(first.mode, 'Time');
  assert.equal(first.difficulty, 'Normal');
  assert.equal(first.level, 1);
  await page.waitForTimeout(800);
  await shot(page, 'phone-board.png');

  // Three pairs by touch, each a tap on either tile; each removes two tiles.
  let before = first;
  for (let i = 0; i < 3; ++i) {
    const pair = await query(page, 'pair');
    assert.ok(pair.cells, 'no available pair: ' + JSON.stringify(pair));
    await tapAt(page, pair.cells[0]);
    await page.waitForTimeout(300);
    await tapAt(page, pair.cells[1]);
    const tiles = (d) => d.matrix.flat().filter((v) => v > 0).length;
    const after = await waitFor(page, 'the pair to go', async () => {
      const d = await query(page, 'dump');
      return d.state === 'EnterLevel' && tiles(d) === tiles(before) - 2 ? d : null;
    }, 30000);
    assert.ok(after.score > before.score, 'the score grows with a pair');
    before = after;
  }
  const played = before;
  assert.equal(played.hasSave, true);
  // Written through to IndexedDB after the game's saves.
  await waitFor(page, 'a write to IndexedDB', async () => (await page.evaluate(() => window.twinlinkSyncs)) > 0, 30000);

  // A second tab of the same game waits and changes nothing: it does not even load the game.
  const second = await context.newPage();
  const secondSeen = watch(second);
  const secondRequests = [];
  second.on('request', (r) => secondRequests.push(r.url()));
  await second.goto(base);
  await waitFor(second, 'the second tab to say so', async () => (await second.evaluate(() => document.body.dataset.state)) === 'busy', 30000);
  const message = await second.textContent('#message');
  assert.match(message, /Twinlink is open in another tab/);
  await shot(second, 'phone-second-tab.png');
  assert.ok(!secondRequests.some((u) => u.endsWith('/twinlink.js') || u.endsWith('.wasm')), 'the second tab loaded the game');
  await second.close();
  clean(secondSeen);

  // A reload finds the game to resume: the same board.
  await page.reload();
  await homeUp(page);
  const home = await query(page, 'dump');
  assert.equal(home.saveMode, 0);
  assert.equal(home.hasSave, true, 'the reload lost the saved game');
  await tap(page, 'DynamicButton');
  const resumed = await waitFor(page, 'the resumed board', async () => {
    const d = await query(page, 'dump');
    return d.scene === 'TimeModeScene' && d.state === 'EnterLevel' ? d : null;
  });
  assert.deepEqual(resumed.matrix, played.matrix, 'the resumed board is not the one played');
  assert.equal(resumed.score, played.score);

  // With the network off the page still starts, from the service worker's cache.
  await waitForServiceWorker(page);
  await context.setOffline(true);
  await page.reload();
  await homeUp(page);
  await context.setOffline(false);
  clean(seen);
  await context.close();
});

test('the page plays a script: dump lines on the console, screenshots of both boards', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const seen = watch(page);
  await page.goto(base + 'index.html?script=tests/boards.script&seed=7');
  await waitFor(page, 'the script to end', async () => {
    const s = await page.evaluate(() => document.body.dataset.script);
    if (s === 'failed') throw new Error('the script failed: ' + seen.lines.slice(-5).join(' | '));
    return s === 'done';
  }, 300000);
  const dumps = seen.lines.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
  assert.equal(dumps.length, 2, 'two dump lines');
  assert.equal(dumps[0].scene, 'TimeModeScene');
  assert.equal(dumps[0].difficulty, 'Normal');
  assert.equal(dumps[0].pair.length, 2);
  const tiles = (d) => d.matrix.flat().filter((v) => v > 0).length;
  assert.equal(tiles(dumps[1]), tiles(dumps[0]) - 2, 'pair removed two tiles');
  const shots = await page.evaluate(() => window.twinlinkScreenshots);
  for (const name of ['popup.png', 'board-normal.png', 'board-hard.png']) {
    assert.ok(shots[name], 'no screenshot ' + name);
    const png = Buffer.from(shots[name], 'base64');
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    fs.writeFileSync(path.join(SHOTS, 'script-' + name), png);
  }
  clean(seen);
  await context.close();
});
