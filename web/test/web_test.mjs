// KIV's web page in headless Chromium: the canvas must show what kiv-headless shows for the
// same keys, pixel for pixel; the page keeps the keys from the browser, keeps KIV.CFG across a
// reload, scales crisply and shows the sign-off at the end.
//   node web_test.mjs --page DIR --headless BIN [--chromium PATH] [--modules DIR]
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import fs from 'node:fs';
import { spawnSync } from 'node:child_process';

import {
  BrowserKey, CanvasBits, CompareScreens, LaunchBrowser, OpenFresh, PressKeys, RunHeadless,
  ShownBits, StartServer, StartUp, StoredConfig, WaitReady,
} from './harness.mjs';

const { options, chromium, playwright } = await StartUp(process.argv.slice(2), ['page', 'headless']);

let server, url, browser, page;
const problems = [];  // errors the page reported while the tests ran

before(async () => {
  ({ server, url } = await StartServer(options.page));
  browser = await LaunchBrowser(playwright, chromium);
  page = browser.page;
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
});

after(async () => {
  if (browser) await browser.Close();
  if (server) server.close();
});

// The page after the keys equals kiv-headless after the same keys.
async function ExpectSameScreen(name, tokens, config = null) {
  const expected = RunHeadless(options.headless, tokens, config);
  assert.equal(expected.status, 3, `kiv-headless did not wait for a further key: ${expected.err}`);
  await OpenFresh(page, url, config);
  await PressKeys(page, tokens);
  const difference = CompareScreens(name, await CanvasBits(page), expected.screen);
  assert.equal(difference, '', `${name}: ${difference}`);
}

describe('the page', () => {
  test('loads from the local server and waits for a key with the main screen shown', async () => {
    await OpenFresh(page, url);
    assert.equal(await page.title(), 'Kivarra: the periodic table of the elements');
    const labels = await page.locator('#fkeys button').allTextContents();
    assert.deepEqual(labels, ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10']);
    assert.equal(await page.locator('button', { hasText: 'Menu' }).count(), 1);
    const difference = CompareScreens('start', await CanvasBits(page), RunHeadless(options.headless, []).screen);
    assert.equal(difference, '', difference);
  });

  test('loads from file:// as well, and takes keys there', async () => {
    const fileUrl = pathToFileURL(path.join(options.page, 'index.html')).href;
    await page.goto(fileUrl);
    await WaitReady(page);
    await PressKeys(page, ['Right', 'Down']);
    const expected = RunHeadless(options.headless, ['Right', 'Down']).screen;
    const difference = CompareScreens('file-url', await CanvasBits(page), expected);
    assert.equal(difference, '', difference);
  });

  // What the display shows, not only the canvas: whole device pixels per screen pixel, ink and
  // paper exactly, 2x by default and larger on a wider page; where the whole scale would leave
  // a quarter of the width empty, the width filled with pixels sampled to the nearest.
  for (const [width, scale] of [[1300, 2], [1919, 1919 / 640], [2000, 3], [2700, 4]]) {
    test(`shows the screen crisply at ${scale.toFixed(3)}x in a page ${width} pixels wide`, async () => {
      await page.setViewportSize({ width, height: 900 });
      try {
        await OpenFresh(page, url);
        await PressKeys(page, ['F4']);
        const shown = await ShownBits(page);
        assert.equal(shown.scale, scale);
        assert.deepEqual([shown.width, shown.height], [640 * scale, Math.floor(200 * scale)]);
        assert.equal(shown.mixed, 0, 'some screen pixels are smoothed or off-colour');
        const difference = CompareScreens(`shown-${scale}x`, shown.bits, await CanvasBits(page));
        assert.equal(difference, '', difference);
      } finally {
        await page.setViewportSize({ width: 1400, height: 800 });
      }
    });
  }
});

// Every key of the main screen, then windows, the menu bar, the tools and the dialogs, each
// compared with kiv-headless after the same keys.
const Cases = [
  ['Right', ['Right']], ['Left wraps to element 112', ['Left']], ['Down', ['Down']],
  ['Up', ['Up']], ['a walk', ['Right', 'Right', 'Down', 'Down', 'Left', 'Up', 'Down', 'Down']],
  ...['1', '2', '3', '4', '5', '6', '7', '8', '9'].map((digit) => [`digit ${digit}`, [digit]]),
  ['keys without a meaning', ['Home', 'End', 'PgUp', 'PgDn', 'Tab', 'Backspace', 'Space', 'c', 'Z', ';']],
  ['F1 help', ['F1']], ['F1 help closed', ['F1', 'Esc']],
  ['F2 information', ['F2']], ['F2 closed again', ['F2', 'Enter']],
  ['F3 data card', ['F3']], ['Enter data card', ['Enter']],
  ['F4 all data', ['F4']], ['F4 on another element', ['7', 'Down', 'Down', 'F4']],
  ['F4 closed by any key', ['F4', 'x']],
  ['Shift+F1 About', ['S-F1']],
  ['F5 search kinds', ['F5']], ['F5 name list', ['F5', 'Enter']],
  ['F5 name list, typing c', ['F5', 'Enter', 'c']],
  ['F5 symbol list, typing u twice', ['F5', 'Down', 'Enter', 'u', 'u']],
  ['F5 found element after the blink', ['F5', 'Down', 'Down', 'Enter', 'PgDn', 'Enter']],
  ['F6 calculator', ['F6']], ['F6 count list', ['F6', 'Enter']],
  ['F6 water', ['F6', 'Enter', 'Down', 'Enter', '7', 'Right', 'Right', 'Right', 'Right', 'Right', 'Right',
    'Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Enter', 'Enter']],
  ['F6 calculator help', ['F6', 'F1']], ['F6 search from the calculator', ['F6', 'F4', 'Enter']],
  ['F6 closed', ['F6', 'Enter', 'Enter', 'Esc']],
  ['F7 states', ['F7']], ['F7 a state shown', ['F7', 'Enter']],
  ['F8 families', ['F8']], ['F8 a family shown', ['F8', 'Down', 'Enter']],
  ['F9 chooser', ['F9']], ['F9 first display-line list', ['F9', 'Enter']],
  ['F9 second display-line list', ['F9', 'Enter', 'Down', 'Enter']],
  ['F9 data card configuration', ['F9', 'Down', 'Enter']],
  ['F9 card line 3 list, wrapped', ['F9', 'Down', 'Enter', 'F3', 'Up']],
  ['F9 card preview', ['F9', 'Down', 'Enter', 'F3', 'Up', 'Enter', 'F10']],
  ['F9 chooser escaped', ['F9', 'Esc']],
  ['Menu key: the menu bar', ['Menu']], ['Alt+F10: the menu bar', ['A-F10']],
  ['menu bar pull-down', ['Menu', 'Down']], ['menu bar Table pull-down', ['Menu', 'Right', 'Down']],
  ['menu bar Help pull-down, last item', ['Menu', 'Right', 'Right', 'Enter', 'End']],
  ['menu bar closed', ['Menu', 'Esc']],
  ['menu item Info opens F2', ['Menu', 'Enter', 'Enter']],
  ['menu remembers Families', ['Menu', 'Right', 'Enter', 'Down', 'Enter', 'Esc', 'Menu']],
];

describe('the page matches kiv-headless', () => {
  for (const [name, tokens] of Cases) test(name, () => ExpectSameScreen(name, tokens));
});

describe('the keys', () => {
  // The page takes these keys from the browser while the program runs.
  const Taken = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'Shift+F1',
    'Alt+F10', 'ContextMenu', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
    'PageUp', 'PageDown', 'Space', 'Tab', 'Backspace', 'a', '/', "'"];
  // The browser's own shortcuts stay the browser's.
  const Left = ['Control+c', 'Control+Shift+I', 'F11', 'F12'];

  test('keep the browser from acting on the keys the program takes, and only those', async () => {
    await OpenFresh(page, url);
    await page.evaluate(() => {
      window.prevented = [];
      window.addEventListener('keydown', (event) => {
        if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) window.prevented.push(event.defaultPrevented);
      });
    });
    // Whatever the program makes of them, the page takes them (F10 may end the run: last).
    for (const key of [...Left, ...Taken, 'F10']) await page.keyboard.press(key);
    const prevented = await page.evaluate(() => window.prevented);
    const expected = [...Left.map(() => false), ...Taken.map(() => true), true];
    assert.deepEqual(prevented, expected);
  });

  test('F5 searches and does not reload; F1, F7, Enter and Esc do not reach the browser', async () => {
    await OpenFresh(page, url);
    await page.evaluate(() => {
      window.reloadMarker = true;
      window.prevented = {};
      window.addEventListener('keydown', (event) => { window.prevented[event.key] = event.defaultPrevented; });
    });
    await PressKeys(page, ['F5']);
    assert.ok(await page.evaluate(() => window.reloadMarker === true), 'F5 reloaded the page');
    const difference = CompareScreens('F5 kept', await CanvasBits(page), RunHeadless(options.headless, ['F5']).screen);
    assert.equal(difference, '', difference);
    await PressKeys(page, ['Esc']);
    await PressKeys(page, ['F1', 'Esc', 'F7', 'Esc', 'Enter', 'Esc']);
    assert.deepEqual(await page.evaluate(() => window.prevented),
      { F5: true, Escape: true, F1: true, F7: true, Enter: true });
  });

  // Typed ahead during the search's blink (Delay really waits): the key is kept, not lost.
  test('Delay waits about six clock ticks per blink pair, and keys typed meanwhile are kept', async () => {
    await OpenFresh(page, url);
    await PressKeys(page, ['F5']);
    const start = Date.now();
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => Module.kivState), 'delaying');
    await page.keyboard.press('ArrowRight');
    await WaitReady(page, 3);
    const elapsed = Date.now() - start;
    assert.ok(elapsed >= 6 * 109 - 20, `the blink took ${elapsed} ms`);
    const expected = RunHeadless(options.headless, ['F5', 'Esc', 'Right']).screen;
    const difference = CompareScreens('typed ahead', await CanvasBits(page), expected);
    assert.equal(difference, '', difference);
  });

  // The buttons under the screen send the same keys.
  for (const [button, tokens] of [['F4', ['F4']], ['Menu', ['Menu']], ['F9', ['F9']], ['About', ['S-F1']]]) {
    test(`the ${button} button acts as its key`, async () => {
      await OpenFresh(page, url);
      await page.locator('button', { hasText: new RegExp(`^${button}$`) }).click();
      await WaitReady(page, 1);
      const difference = CompareScreens(`button ${button}`, await CanvasBits(page),
        RunHeadless(options.headless, tokens).screen);
      assert.equal(difference, '', difference);
    });
  }

  test('the arrow, Enter and Esc buttons act as their keys', async () => {
    await OpenFresh(page, url);
    for (const label of ['Right', 'Down', 'Down', 'Left', 'Up']) await page.getByLabel(label, { exact: true }).click();
    await page.locator('button', { hasText: /^Enter$/ }).click();
    await WaitReady(page, 6);
    let expected = RunHeadless(options.headless, ['Right', 'Down', 'Down', 'Left', 'Up', 'Enter']).screen;
    assert.equal(CompareScreens('buttons', await CanvasBits(page), expected), '');
    await page.locator('button', { hasText: /^Esc$/ }).click();
    await WaitReady(page, 7);
    expected = RunHeadless(options.headless, ['Right', 'Down', 'Down', 'Left', 'Up', 'Enter', 'Esc']).screen;
    assert.equal(CompareScreens('buttons closed', await CanvasBits(page), expected), '');
  });
});

describe('the settings', () => {
  // The panel's two lines: Atomic Weight (row 2) and Density (row 5).
  const DisplayKeys = ['F9', 'Enter', 'Down', 'Down', 'Enter', 'Down', 'Down', 'Down', 'Down', 'Down', 'Enter'];
  // Card line 3 := Typical Use (Up wraps from the blank row to the last).
  const CardKeys = ['F9', 'Down', 'Enter', 'F3', 'Up', 'Enter', 'Esc'];

  for (const [name, keys, check] of [
    ['display lines', DisplayKeys, ['Right']],
    ['data card', CardKeys, ['F3']],
  ]) {
    test(`choices of the ${name} survive a reload, stored with the same bytes as on disk`, async () => {
      const expected = RunHeadless(options.headless, keys);
      await OpenFresh(page, url);
      await PressKeys(page, keys);
      assert.deepEqual(await StoredConfig(page), expected.config);
      await page.reload();
      await WaitReady(page);
      await PressKeys(page, check);
      const after = RunHeadless(options.headless, check, expected.config);
      assert.equal(CompareScreens(`${name} reloaded`, await CanvasBits(page), after.screen), '');
      const plain = RunHeadless(options.headless, check);
      assert.ok(!after.screen.equals(plain.screen), 'the settings change nothing on the screen');
    });
  }

  // A file made by hand: read from storage as it stands, and rewritten as the program rewrites
  // it on disk (its other lines kept, in their order).
  test('a stored KIV.CFG of its own is loaded and rewritten as on disk', async () => {
    const config = Buffer.from('; my settings\r\n[Dlines]\r\nDLINE1=3\r\nDLINE2 = 4 \r\n' +
      '[Other]\r\nkey=value\r\n[Dcard]\r\nLINE1=17\r\n', 'latin1');
    await ExpectSameScreen('own file', ['Down'], config);
    const keys = ['F9', 'Enter', 'Down', 'Enter', 'Down', 'Down', 'Enter'];
    const expected = RunHeadless(options.headless, keys, config);
    await OpenFresh(page, url, config);
    await PressKeys(page, keys);
    assert.deepEqual(await StoredConfig(page), expected.config);
  });

  test('nothing is stored while no dialog has saved', async () => {
    await OpenFresh(page, url);
    await PressKeys(page, ['F4', 'Esc', 'Menu', 'Esc', 'F9', 'Esc']);
    assert.equal(await StoredConfig(page), null);
  });
});

describe('the end of the run', () => {
  for (const [name, tokens] of [['F10', ['F10']], ['Esc', ['Esc']], ['the menu\'s Quit', ['Menu', 'End', 'Enter']]]) {
    test(`${name} shows the sign-off and a button to start again`, async () => {
      const expected = RunHeadless(options.headless, tokens);
      assert.equal(expected.status, 0);
      await OpenFresh(page, url);
      for (const token of tokens) await page.keyboard.press(BrowserKey(token));
      await page.locator('#end').waitFor({ state: 'visible' });
      const shown = await page.locator('#output').textContent();
      assert.equal(shown + '\n', expected.out);
      assert.equal(shown.split('\n').length, 2);
      assert.ok(await page.locator('#screen').isHidden());
      await page.evaluate(() => { window.reloadMarker = true; });
      await page.locator('#again').click();
      await WaitReady(page);
      assert.equal(await page.evaluate(() => window.reloadMarker), undefined);
      const difference = CompareScreens('started again', await CanvasBits(page), RunHeadless(options.headless, []).screen);
      assert.equal(difference, '', difference);
    });
  }

  // A browser that gives the page no canvas to draw on is a machine without the palmtop's
  // graphics: the program stops with its fatal message, shown where the sign-off would be.
  test('without a canvas the fatal message is shown, as kiv-headless --no-graphics gives it', async () => {
    const expected = spawnSync(options.headless, ['--no-graphics', '--keys', ''], { encoding: 'latin1' });
    assert.equal(expected.status, 1);
    const bare = await browser.context.newPage();
    try {
      await bare.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; });
      await bare.goto(url);
      await bare.locator('#end').waitFor({ state: 'visible' });
      assert.equal(await bare.locator('#output').textContent() + '\n', expected.stderr);
      assert.equal(await bare.locator('#status').textContent(), 'KIV stopped (status 1).');
    } finally {
      await bare.close();
    }
  });
});

test('the page reported no errors', () => {
  assert.deepEqual(problems, []);
});
