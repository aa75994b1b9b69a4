// The web build in Debian's chromium with local storage that misbehaves or holds what the game
// cannot read: the game starts and plays from memory whatever storage gives or throws, a corrupt
// item is kept aside exactly as it was, and an item as large as the store reads is saved back.
//
//   node tests/web/storage_test.mjs SITE_FOLDER
//
// Exits non-zero on the first failure.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serveFolder } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build/web/site'));
const item = 'pellora.settings';
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const browserArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
];

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Starts the game in a fresh browser whose storage holds `stored` (by item name) before the page
// runs, after which `misbehave` (a page function, or null) may replace storage's methods. Returns
// the console's lines and errors once the game has started, and every item storage then holds,
// read with the browser's own methods.
async function startWith(browser, server, stored, misbehave) {
  const context = await browser.newContext(phone);
  await context.addInitScript(([items, patch]) => {
    const real = {
      storage: localStorage, getItem: Storage.prototype.getItem, setItem: Storage.prototype.setItem,
      key: Storage.prototype.key,
    };
    window.pelloraRealStorage = real;
    if (!sessionStorage.getItem('pellora-test-seeded')) {
      sessionStorage.setItem('pellora-test-seeded', '1');
      for (const [name, text] of Object.entries(items)) real.setItem.call(real.storage, name, text);
    }
    // eslint-disable-next-line no-new-func
    if (patch) new Function(patch)();
  }, [stored, misbehave ? `(${misbehave})()` : null]);
  const page = await context.newPage();
  const seen = { lines: [], errors: [] };
  page.on('console', (message) => {
    seen.lines.push(message.text());
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(`uncaught: ${error.message}`));
  // `?log` puts the game's log in the console, which this test reads.
  await page.goto(`${server.url}?log`);
  const deadline = Date.now() + 20000;
  while (!seen.lines.some((line) => /Game Start/.test(line))) {
    if (Date.now() > deadline) {
      throw new Error(`the game never logged Game Start; it logged:\n${seen.lines.join('\n')}\n${seen.errors.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await page.waitForTimeout(1500);
  const items = await page.evaluate(() => {
    const real = window.pelloraRealStorage;
    const all = {};
    for (let i = 0; i < real.storage.length; ++i) {
      const name = real.key.call(real.storage, i);
      all[name] = real.getItem.call(real.storage, name);
    }
    return all;
  });
  await context.close();
  return { seen, items };
}

const copiesOf = (items) => Object.keys(items).filter((name) => name.startsWith(`${item}.corrupt-`));
const settingsLines = (seen) => seen.lines.filter((line) => /^Settings: /.test(line));

const server = await serveFolder(site);
const browser = await chromium.launch({ executablePath: chromiumPath(), args: browserArgs });
const failures = [];
const check = async (name, run) => {
  try {
    await run();
    console.log(`web storage: ${name}: ok`);
  } catch (error) {
    failures.push(`${name}: ${error.stack ?? error}`);
  }
};
try {
  const progress = '{"PLAYER_CURLEVEL":7}';

  // Whatever storage gives or throws, the game starts from memory and saves nothing over the item.
  const misbehaviours = {
    'getItem gives undefined': () => { Storage.prototype.getItem = () => undefined; },
    'getItem gives a number': () => { Storage.prototype.getItem = () => 5; },
    'getItem gives an object': () => { Storage.prototype.getItem = () => ({ length: 3 }); },
    'getItem throws what cannot be shown': () => {
      Storage.prototype.getItem = () => { throw { get message() { throw new Error('again'); } }; };
    },
    'localStorage itself throws': () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('The operation is insecure.', 'SecurityError'); } });
    },
  };
  for (const [name, misbehave] of Object.entries(misbehaviours)) {
    await check(name, async () => {
      const { seen, items } = await startWith(browser, server, { [item]: progress }, misbehave);
      assert.deepEqual(seen.errors, [], 'no error reaches the console');
      assert.equal(items[item], progress, 'the item is never saved over');
      assert.deepEqual(copiesOf(items), [], 'nothing was read, so nothing is judged corrupt');
      assert.equal(settingsLines(seen).filter((line) => /cannot be read/.test(line)).length, 1,
        `one line says storage cannot be read:\n${settingsLines(seen).join('\n')}`);
    });
  }

  await check('setItem throws what cannot be shown', async () => {
    const { seen, items } = await startWith(browser, server, { [item]: progress }, () => {
      Storage.prototype.setItem = () => { throw { get message() { throw new Error('again'); } }; };
    });
    assert.deepEqual(seen.errors, [], 'no error reaches the console');
    assert.equal(items[item], progress);
    assert.equal(settingsLines(seen).filter((line) => /cannot be written: an error that cannot be shown/.test(line)).length,
      1, `one line says storage cannot be written:\n${settingsLines(seen).join('\n')}`);
  });

  // A corrupt item is kept aside code unit for code unit, and only then replaced.
  const corrupt = {
    'a NUL': `${progress}\u0000{"PLAYER_CURLEVEL":9}`,
    'a lone surrogate in a key': '{"PLAYER_CURLEVEL":7,"K\uD800x":1}',
    'a lone low surrogate': '{"PLAYER_CURLEVEL":7}\uDC00',
  };
  for (const [name, text] of Object.entries(corrupt)) {
    await check(`an item with ${name}`, async () => {
      const { seen, items } = await startWith(browser, server, { [item]: text }, null);
      assert.deepEqual(seen.errors, [], 'no error reaches the console');
      const copies = copiesOf(items);
      assert.equal(copies.length, 1, `one copy kept aside:\n${settingsLines(seen).join('\n')}`);
      assert.ok(items[copies[0]] === text, `the copy is the original (${JSON.stringify(items[copies[0]])})`);
    });
  }

  // As large as the store reads: it must be saved back, or the session's progress is lost.
  await check('an item of 87,000 keys', async () => {
    const keys = [];
    for (let key = 0; key < 87000; ++key) keys.push(`"K${key}":1`);
    const text = `{${keys.join(',')}}`;
    const { seen, items } = await startWith(browser, server, { [item]: text }, null);
    assert.deepEqual(seen.errors, [], 'no error reaches the console');
    assert.deepEqual(settingsLines(seen), [], 'nothing is refused or corrupt');
    const saved = JSON.parse(items[item]);
    assert.equal(saved.K86999, 1);
    assert.notEqual(items[item], text, 'the game saved its own keys with them');
  });
} finally {
  await browser.close();
  server.close();
}

if (failures.length > 0) {
  console.error(`web storage: FAILED\n${failures.join('\n')}`);
  process.exit(1);
}
console.log('web storage: passed');
