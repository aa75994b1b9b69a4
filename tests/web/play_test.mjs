// The web build played in Debian's chromium on a phone-sized touch screen: through the splash,
// a swipe that moves the ball, level 1 won by its hint swipes, the level kept across a reload,
// an offline start from the service worker's cache, and no error in the console on the way.
//
//   node tests/web/play_test.mjs SITE_FOLDER
//
// Prints the time from navigation to the first frame; exits non-zero on the first failure.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serveFolder } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build/web/site'));
const levelOne = JSON.parse(fs.readFileSync(path.join(here, '../../resources/Levels/Level_1.json'), 'utf8'));
const settingsItem = 'pellora.settings';

// A phone in portrait; SwiftShader draws every pixel on the CPU, so not at a phone's full ratio.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH: run scripts/setup, or set CHROMIUM to the browser to use');
  }
}

// Chromium's own connections fail on a closed network and would fill the log.
const browserArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
];

// Everything the page logs, with the errors apart.
function watchConsole(page) {
  const seen = { lines: [], errors: [] };
  page.on('console', (message) => {
    seen.lines.push(message.text());
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(`uncaught: ${error.message}`));
  return seen;
}

async function waitForLine(seen, pattern, timeout) {
  const deadline = Date.now() + timeout;
  while (!seen.lines.some((line) => pattern.test(line))) {
    if (Date.now() > deadline) throw new Error(`the game never logged ${pattern}; it logged:\n${seen.lines.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Milliseconds from navigation start to the first frame the game drew.
async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('pellora-first-frame').length > 0, null,
    { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName('pellora-first-frame')[0].startTime);
}

// Every audio context the page makes, so the test can see whether sound may play.
function trackAudioContexts() {
  const Base = window.AudioContext;
  window.pelloraTestAudio = [];
  window.AudioContext = class extends Base {
    constructor(...options) {
      super(...options);
      window.pelloraTestAudio.push(this);
    }
  };
}

async function audioStates(page) {
  return page.evaluate(() => window.pelloraTestAudio.map((context) => context.state));
}

async function storedSettings(page) {
  const text = await page.evaluate((name) => localStorage.getItem(name), settingsItem);
  return text === null ? {} : JSON.parse(text);
}

// The share of the screen's pixels that differ between two screenshots, compared by the page
// itself, which decodes them.
async function changedShare(page, before, after) {
  return page.evaluate(async ([first, second]) => {
    const decode = async (data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    };
    const [a, b] = [await decode(first), await decode(second)];
    let changed = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 24) ++changed;
    }
    return changed / (a.length / 4);
  }, [before.toString('base64'), after.toString('base64')]);
}

// A finger's swipe from the middle of the screen, through the browser's touch input.
async function swipe(page, touch, direction) {
  const { width, height } = phone.viewport;
  const step = { Up: [0, -1], Down: [0, 1], Left: [-1, 0], Right: [1, 0] }[direction];
  assert.ok(step, `unknown hint direction ${direction}`);
  const from = { x: width / 2, y: height / 2 };
  const points = [0, 0.25, 0.5, 0.75, 1].map((t) => ({ x: from.x + step[0] * 120 * t, y: from.y + step[1] * 120 * t }));
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [points[0]] });
  for (const point of points.slice(1)) {
    await page.waitForTimeout(30);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The splash shows an interstitial: it is closed with its close control, top right, once its
// countdown has run.
async function passTheSplash(page, seen) {
  await waitForLine(seen, /interstitialAd\.Show/, 15000);
  await page.waitForTimeout(5500);
  const { width } = phone.viewport;
  const fromCorner = (100 / 1080) * width;
  await page.touchscreen.tap(width - fromCorner, fromCorner);
  await page.waitForTimeout(1500);
}

// As when the player switches apps: the page says it is hidden, then shown again.
async function hideAndShow(page) {
  const setHidden = (hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  };
  await page.evaluate(setHidden, true);
  await page.waitForTimeout(500);
  await page.evaluate(setHidden, false);
}

const server = await serveFolder(site);
const browser = await chromium.launch({ executablePath: chromiumPath(), args: browserArgs });
const failures = [];
try {
  const context = await browser.newContext(phone);
  await context.addInitScript(trackAudioContexts);
  const page = await context.newPage();
  const seen = watchConsole(page);
  const touch = await context.newCDPSession(page);

  // `?log` puts the game's log in the console, which this test reads.
  await page.goto(`${server.url}?log`);
  const firstVisit = await firstFrame(page);
  console.log(`web: first frame ${firstVisit.toFixed(0)} ms after navigation (first visit)`);
  assert.equal((await audioStates(page)).length, 1, 'the game opens its sound output at start');
  await passTheSplash(page, seen);
  // Browsers let sound start only from a touch: the tap that closed the ad was the first.
  assert.deepEqual(await audioStates(page), ['running'], 'sound runs after the first touch');
  assert.equal((await storedSettings(page)).PLAYER_CURLEVEL ?? 1, 1, 'a fresh browser starts on level 1');

  const hints = levelOne.components.find((component) => component.type === 'Level').hintDir;
  const before = await page.screenshot();
  await swipe(page, touch, hints[0]);
  await page.waitForTimeout(300);
  const share = await changedShare(page, before, await page.screenshot());
  assert.ok(share > 0.001, `the swipe changed ${(share * 100).toFixed(3)}% of the screen; the ball did not move`);
  for (const direction of hints.slice(1)) {
    await page.waitForTimeout(1500);
    await swipe(page, touch, direction);
  }
  await page.waitForFunction((name) => JSON.parse(localStorage.getItem(name) ?? '{}').PLAYER_CURLEVEL === 2,
    settingsItem, { timeout: 15000 });

  await page.reload();
  const reloaded = await firstFrame(page);
  console.log(`web: first frame ${reloaded.toFixed(0)} ms after navigation (reload, from the service worker)`);
  await page.waitForTimeout(3000);
  assert.equal((await storedSettings(page)).PLAYER_CURLEVEL, 2, 'level 2 is kept across a reload');

  seen.lines.length = 0;
  await hideAndShow(page);
  await waitForLine(seen, /page shown, app resumed/, 5000);
  assert.deepEqual(seen.lines.filter((line) => /^Web host: /.test(line)),
    ['Web host: page hidden, app paused', 'Web host: page shown, app resumed']);

  await context.setOffline(true);
  await page.reload();
  await firstFrame(page);
  await context.setOffline(false);

  if (seen.errors.length > 0) failures.push(`the console logged errors:\n${seen.errors.join('\n')}`);

  // A browser whose storage is full: the game still starts and says so once.
  const full = await browser.newContext(phone);
  await full.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  const fullPage = await full.newPage();
  const fullSeen = watchConsole(fullPage);
  await fullPage.goto(`${server.url}?log`);
  await waitForLine(fullSeen, /Game Start/, 15000);
  await fullPage.waitForTimeout(1000);
  const refusals = fullSeen.lines.filter((line) => /^Settings: .* cannot be written: The quota has been exceeded/.test(line));
  assert.equal(refusals.length, 1, `a full storage is logged once:\n${fullSeen.lines.join('\n')}`);
  if (fullSeen.errors.length > 0) failures.push(`with full storage the console logged errors:\n${fullSeen.errors.join('\n')}`);

  // A player's page keeps the game's log out of its console, the design's debug lines included.
  const quietPage = await browser.newPage(phone);
  const quietSeen = watchConsole(quietPage);
  await quietPage.goto(server.url);
  await firstFrame(quietPage);
  await quietPage.waitForTimeout(2000);
  const gameLines = quietSeen.lines.filter((line) => /Game Start|AdNetwork|Sample ad|interstitialAd/.test(line));
  if (gameLines.length > 0) failures.push(`without ?log the console showed the game's log:\n${gameLines.join('\n')}`);
} catch (error) {
  failures.push(error.stack ?? String(error));
} finally {
  await browser.close();
  server.close();
}

if (failures.length > 0) {
  console.error(`web: FAILED\n${failures.join('\n')}`);
  process.exit(1);
}
console.log('web: passed (splash, sound on the first touch, swipe, level 1 won, level kept across a reload, '
  + 'pause while hidden, offline start, full storage logged once, no console error, no log without ?log)');
