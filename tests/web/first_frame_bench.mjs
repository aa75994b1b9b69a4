// How soon the web build draws its first frame in chromium at 390 x 844: a first visit (a fresh
// browser profile) and a reload from the service worker, several runs each, medians. Prints
// milliseconds after navigation for the wasm's arrival, the wasm ready to run (compiled, its
// package loaded), the first frame drawn and the end of the animation callback that drew it.
// A figure, not a test: it never fails on a time.
//
//   node tests/web/first_frame_bench.mjs [SITE_FOLDER] [RUNS]
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serveFolder } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build/web/site'));
const runs = Number(process.argv[3] ?? 7);
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const browserArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
];
const chromiumPath = process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

// When each animation callback ends: the browser puts on screen what was drawn by then.
function watchAnimationFrames() {
  window.pelloraFrameEnds = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    window.pelloraFrameEnds.push(performance.now());
  });
}

// The moments of one load, in milliseconds after navigation.
async function moments(page) {
  await page.waitForFunction(() => performance.getEntriesByName('pellora-first-frame').length > 0 &&
    window.pelloraFrameEnds.some((end) => end >= performance.getEntriesByName('pellora-first-frame')[0].startTime), null,
    { timeout: 20000 });
  return page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    const wasm = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'));
    const others = Object.fromEntries(performance.getEntriesByType('mark')
      .filter((entry) => entry.name.startsWith('probe:')).reverse().map((entry) => [entry.name, entry.startTime]));
    const frame = mark('pellora-first-frame');
    const shown = window.pelloraFrameEnds.find((end) => end >= frame) ?? NaN;
    return { wasm: wasm ? wasm.responseEnd : NaN, ready: mark('pellora-wasm-ready'), frame, shown, ...others };
  });
}

const median = (values) => {
  const sorted = values.filter((value) => !Number.isNaN(value)).sort((a, b) => a - b);
  return sorted.length === 0 ? NaN : sorted[Math.floor((sorted.length - 1) / 2)];
};

const server = await serveFolder(site);
const browser = await chromium.launch({ executablePath: chromiumPath, args: browserArgs });
const seen = { first: [], reload: [] };
try {
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext(phone);
    await context.addInitScript(watchAnimationFrames);
    const page = await context.newPage();
    await page.goto(server.url);
    seen.first.push(await moments(page));
    // The service worker takes the page's files once it is active.
    await page.evaluate(() => navigator.serviceWorker?.ready);
    await page.waitForTimeout(300);
    await page.reload();
    seen.reload.push(await moments(page));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
const load = os.loadavg()[0].toFixed(1);
for (const [kind, list] of Object.entries(seen)) {
  const figure = (key) => median(list.map((entry) => entry[key])).toFixed(0);
  const frames = list.map((entry) => entry.frame.toFixed(0)).join(' ');
  console.log(`web ${kind}: wasm arrived ${figure('wasm')} ms, wasm ready ${figure('ready')} ms, first frame ${figure('frame')} ms, on screen ${figure('shown')} ms ` +
    `(medians of ${list.length}; frames ${frames}; load ${load})`);
  for (const key of Object.keys(list[0]).filter((name) => name.startsWith('probe:'))) console.log(`  ${key} ${figure(key)}`);
}
