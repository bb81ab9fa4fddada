// KIV's web page on phones, tablets and desktops in headless Chromium: the whole screen inside
// the viewport without horizontal scrolling at every size, taps, clicks, swipes and the wheel
// on the screen, the on-screen keyboard's field, the page installed and reloaded offline, and
// the page's own failures (a script missing, JavaScript off, stored settings beyond memory).
//   node device_test.mjs --page DIR --headless BIN [--chromium PATH] [--modules DIR]
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import path from 'node:path';
import fs from 'node:fs';
import os from 'node:os';
import { spawnSync } from 'node:child_process';

import {
  CanvasBits, CompareScreens, DoTask, LaunchBrowser, LaunchDevices, OpenFresh, PressScreen,
  RunHeadless, ShownBits, StartServer, StartUp, Swipe, TaskTokens, Tasks, WaitReady,
} from './harness.mjs';

const { options, chromium, playwright } = await StartUp(process.argv.slice(2), ['page', 'headless']);

let server, url, browser;
const problems = [];  // errors the pages reported while the tests ran

before(async () => {
  ({ server, url } = await StartServer(options.page));
  browser = await LaunchDevices(playwright, chromium);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

async function NewPage(contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  return { context, page };
}

// The sizes a person brings, and the scale each must get (device pixels per screen pixel):
// a whole number where it fills three quarters of the width, else the width filled.
const Devices = [
  { name: 'phone 390 x 844', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true, scale: 1170 / 640 },
  { name: 'small phone 320 x 568', viewport: { width: 320, height: 568 }, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true, scale: 1 },
  { name: 'tablet 768 x 1024', viewport: { width: 768, height: 1024 }, hasTouch: true, scale: 1 },
  { name: 'laptop 1024 x 768', viewport: { width: 1024, height: 768 }, hasTouch: true, scale: 1.6 },
  { name: 'desktop 1280 x 800', viewport: { width: 1280, height: 800 }, scale: 2 },
  { name: 'desktop 1920 x 1080', viewport: { width: 1920, height: 1080 }, scale: 3 },
];

// Screen pixels to press: the corners and odd places on no control, where rounding would show
// first; then tungsten's cell twice (the cursor, then its data card), anywhere (the card
// closes), the F5 label box (the search kinds) and the pick list's first row (the name list).
const Presses = [[0, 0], [639, 0], [0, 199], [639, 199], [320, 100], [17, 131],
  [215, 120], [215, 120], [400, 60], [303, 195], [320, 60]];
const Clicks = (presses) => presses.map(([x, y]) => `Click:${x},${y}`);

describe('every screen size', () => {
  for (const device of Devices) {
    const { name, scale, ...contextOptions } = device;
    test(`${name}: the whole screen and every button in view, crisp, and presses land on their pixel`, async () => {
      const { context, page } = await NewPage(contextOptions);
      try {
        await OpenFresh(page, url);
        const layout = await page.evaluate(() => {
          const box = (element) => element.getBoundingClientRect().toJSON();
          return {
            width: document.documentElement.clientWidth, height: window.innerHeight,
            scrollWidth: document.documentElement.scrollWidth,
            screen: box(document.getElementById('screen')),
            buttons: [...document.querySelectorAll('#frame button:not([hidden])')]
              .filter((button) => button.offsetParent !== null)
              .map((button) => ({ ...box(button), label: button.textContent, cut: button.scrollWidth > button.clientWidth })),
          };
        });
        assert.ok(layout.scrollWidth <= layout.width, `the page scrolls sideways (${layout.scrollWidth} > ${layout.width})`);
        const { screen } = layout;
        assert.ok(screen.left >= 0 && screen.top >= 0 && screen.right <= layout.width && screen.bottom <= layout.height,
          `the screen ${JSON.stringify(screen)} is not inside the ${layout.width} x ${layout.height} viewport`);
        assert.equal(layout.buttons.length, 23);
        // The hint names the letters, the Esc that quits, and the way out of the page for the focus.
        const hint = await page.locator('#status').textContent();
        for (const words of [/letters in the search lists/, /Esc on the main screen quits/, /Ctrl\+L takes the keyboard focus out/])
          assert.match(hint, words);
        for (const button of layout.buttons) {
          assert.ok(button.left >= 0 && button.right <= layout.width, `${button.label} is cut off`);
          assert.ok(!button.cut, `${button.label} does not fit its button`);
        }

        await page.keyboard.press('F4');
        await WaitReady(page, 1);
        const shown = await ShownBits(page);
        assert.equal(shown.scale, scale);
        assert.equal(shown.width, Math.floor(640 * scale));
        assert.equal(shown.mixed, 0, 'some screen pixels are smoothed or off-colour');
        const difference = CompareScreens(`${name} shown`, shown.bits, await CanvasBits(page));
        assert.equal(difference, '', difference);

        // Every press reaches the program at the screen pixel it was made on, and does there
        // what the same press does in kiv-headless.
        await OpenFresh(page, url);
        await page.evaluate(() => {
          window.presses = [];
          const push = Module.kivPushPress;
          Module.kivPushPress = (x, y) => { window.presses.push([x, y]); push(x, y); };
        });
        for (const [x, y] of Presses) await PressScreen(page, x, y, contextOptions.hasTouch);
        await WaitReady(page, Presses.length);
        assert.deepEqual(await page.evaluate(() => window.presses), Presses);
        const expected = RunHeadless(options.headless, Clicks(Presses)).screen;
        const pressed = CompareScreens(`${name} pressed`, await CanvasBits(page), expected);
        assert.equal(pressed, '', pressed);
      } finally {
        await context.close();
      }
    });
  }

  test('a phone upright shows the hint to turn it; in landscape the hint goes', async () => {
    const { context, page } = await NewPage(Devices[0]);
    try {
      await OpenFresh(page, url);
      assert.ok(await page.locator('#turn').isVisible());
      await page.setViewportSize({ width: 844, height: 390 });
      assert.ok(await page.locator('#turn').isHidden());
      // 844 CSS pixels at 3 device pixels each: three of them per screen pixel fill 2,532.
      await page.waitForFunction(() => document.getElementById('screen').dataset.scale === '3');
    } finally {
      await context.close();
    }
  });
});

describe('swipes and the wheel', () => {
  // One line per 24 CSS pixels of a swipe, a finger going up brings the lines below; one per
  // notch (100 pixels) of the wheel; a tap that drifts less than 10 pixels is still a press.
  test('a swipe gives a wheel step per line swiped, and a press only when the finger stays', async () => {
    const { context, page } = await NewPage(Devices[0]);
    try {
      await OpenFresh(page, url);
      await page.evaluate(() => {
        window.steps = [];
        window.presses = 0;
        Module.kivPushWheel = (up) => window.steps.push(up ? 'up' : 'down');
        Module.kivPushPress = () => ++window.presses;
      });
      await Swipe(page, 300, 150, -80);
      await Swipe(page, 300, 50, 50);
      await Swipe(page, 300, 50, 8);
      assert.deepEqual(await page.evaluate(() => window.steps), ['down', 'down', 'down', 'up', 'up']);
      assert.equal(await page.evaluate(() => window.presses), 1);
    } finally {
      await context.close();
    }
  });

  // In the 112-row name list: down three lines by a swipe up, back one by the wheel.
  test('a swipe and the wheel scroll a list as kiv-headless\'s wheel steps do', async () => {
    const { context, page } = await NewPage(Devices[0]);
    try {
      await OpenFresh(page, url);
      await PressScreen(page, 303, 195, true);
      await PressScreen(page, 320, 60, true);
      await WaitReady(page, 2);
      await Swipe(page, 300, 150, -80);
      await WaitReady(page, 5);
      let expected = RunHeadless(options.headless, [...Clicks([[303, 195], [320, 60]]),
        'WheelDown', 'WheelDown', 'WheelDown']).screen;
      let difference = CompareScreens('swiped', await CanvasBits(page), expected);
      assert.equal(difference, '', difference);
      assert.ok(!expected.equals(RunHeadless(options.headless, Clicks([[303, 195], [320, 60]])).screen),
        'the wheel steps move nothing');
    } finally {
      await context.close();
    }
  });

  test('the wheel over the screen gives a step per notch and does not scroll the page', async () => {
    const { context, page } = await NewPage(Devices[4]);
    try {
      await OpenFresh(page, url);
      await page.evaluate(() => {
        window.steps = [];
        Module.kivPushWheel = (up) => window.steps.push(up ? 'up' : 'down');
      });
      const box = await page.locator('#screen').boundingBox();
      await page.mouse.move(box.x + 100, box.y + 100);
      for (const dy of [100, 100, -100, 40, 40, 40]) await page.mouse.wheel(0, dy);
      await page.waitForFunction(() => window.steps.length >= 4);
      assert.deepEqual(await page.evaluate(() => window.steps), ['down', 'down', 'up', 'down']);
      assert.equal(await page.evaluate(() => window.scrollY), 0);
    } finally {
      await context.close();
    }
  });
});

describe('the on-screen keyboard', () => {
  // Letters typed on a device's keyboard arrive as text, with no key names: the field turns
  // them into keys; the buttons and the screen leave the focus (and the keyboard) where it is.
  test('the keyboard button brings up the field; its letters and Backspace go into the search', async () => {
    const { context, page } = await NewPage(Devices[0]);
    try {
      await OpenFresh(page, url);
      await page.locator('#keyboard').tap();
      assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
      assert.equal(await page.locator('#keyboard').getAttribute('aria-pressed'), 'true');
      await page.locator('button', { hasText: /^F5$/ }).tap();
      await page.locator('button', { hasText: /^Enter$/ }).tap();
      await WaitReady(page, 2);
      await page.keyboard.insertText('tun');
      await WaitReady(page, 5);
      await page.evaluate(() => {
        const typing = document.getElementById('typing');
        typing.value = '';
        typing.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
      });
      await WaitReady(page, 6);
      const expected = RunHeadless(options.headless, ['F5', 'Enter', 't', 'u', 'n', 'Backspace']).screen;
      const difference = CompareScreens('typed on the phone', await CanvasBits(page), expected);
      assert.equal(difference, '', difference);
      await PressScreen(page, 600, 5, true);
      await WaitReady(page, 7);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
      await page.locator('#keyboard').tap();
      assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
    } finally {
      await context.close();
    }
  });
});

// The figures in README.md: each task done on a phone by taps and the device's keyboard alone,
// ending on the screen kiv-headless shows after the same keys and presses.
describe('tasks by taps on a phone', () => {
  for (const [task, taps] of [['tungsten by name', 6], ["H2SO4's weight", 9]]) {
    test(`${task} takes ${taps} taps`, async () => {
      const { context, page } = await NewPage(Devices[0]);
      try {
        await OpenFresh(page, url);
        assert.equal(await DoTask(page, Tasks[task]), taps);
        const expected = RunHeadless(options.headless, TaskTokens(Tasks[task]));
        const difference = CompareScreens(task, await CanvasBits(page), expected.screen);
        assert.equal(difference, '', difference);
        console.log(`# ${task}: ${taps} taps`);
      } finally {
        await context.close();
      }
    });
  }

  // What the tasks end on: tungsten's name in the panel, H2SO4's total in the status line.
  test('the tasks end on tungsten and on Mwt = 98.0734', () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kiv-web-task-'));
    try {
      for (const [task, text] of [['tungsten by name', '"Tungsten"'], ["H2SO4's weight", '"Mwt = 98.0734"']]) {
        const trace = path.join(folder, 'trace');
        spawnSync(options.headless, ['--keys', TaskTokens(Tasks[task]).join(' '), '--trace', trace], { cwd: folder });
        const lines = fs.readFileSync(trace, 'latin1').split('\n').filter((line) => line.startsWith('DrawText'));
        assert.ok(lines.slice(-3).some((line) => line.includes(text)), `${task}: ${lines.slice(-3).join(' | ')}`);
      }
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('installed and offline', () => {
  // Its own server, stopped half-way: the network is gone, not only emulated away.
  test('over http the manifest and the service worker load, and the page reloads offline', async () => {
    const own = await StartServer(options.page);
    // A profile on disk: a browser installs no page in a private window.
    const { context, page, Close } = await LaunchBrowser(playwright, chromium);
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    try {
      await OpenFresh(page, own.url);
      // Once the worker is active, every load of the page goes through it.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await page.reload();
      await WaitReady(page);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      const cdp = await context.newCDPSession(page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.equal(JSON.parse(manifest.data).short_name, 'KIV');
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      await cdp.detach();

      own.server.closeAllConnections();
      await new Promise((resolve) => own.server.close(resolve));
      await page.reload();
      await WaitReady(page);
      await page.keyboard.press('F4');
      await WaitReady(page, 1);
      const difference = CompareScreens('offline', await CanvasBits(page), RunHeadless(options.headless, ['F4']).screen);
      assert.equal(difference, '', difference);
    } finally {
      await Close();
      own.server.close();
    }
  });

  test('from file:// the page neither asks for a manifest nor registers a worker', async () => {
    const { context, page } = await NewPage();
    const messages = [];
    page.on('console', (message) => messages.push(message.text()));
    try {
      await page.goto(new URL('index.html', `file://${options.page}/`).href);
      await WaitReady(page);
      assert.equal(await page.locator('link[rel=manifest]').count(), 0);
      assert.equal(await page.evaluate(() => navigator.serviceWorker === undefined ||
        navigator.serviceWorker.controller === null), true);
      assert.deepEqual(messages, []);
    } finally {
      await context.close();
    }
  });
});

describe('the page\'s own failures', () => {
  const Shown = async (page, selector) => page.locator(selector).isVisible();

  for (const file of ['kiv.js', 'page.js']) {
    test(`${file} failing to load gives a clear message and no live-looking buttons`, async () => {
      const { context, page } = await NewPage();
      try {
        await page.route(`**/${file}`, (route) => route.abort());
        await page.goto(url);
        await page.locator('#failed').waitFor({ state: 'visible' });
        assert.match(await page.locator('#failed').textContent(), new RegExp(`could not start: .*${file.replace('.', '\\.')} did not load`));
        for (const hidden of ['#frame', '#status']) assert.equal(await Shown(page, hidden), false, hidden);
      } finally {
        await context.close();
      }
    });
  }

  test('with JavaScript off the page says it needs it and shows no screen or buttons', async () => {
    const { context, page } = await NewPage({ javaScriptEnabled: false });
    try {
      await page.goto(url);
      assert.match(await page.locator('main').innerText(), /has JavaScript turned\s+off/);
      for (const hidden of ['#frame', '#status', '#fkeys button >> nth=0']) {
        assert.equal(await Shown(page, hidden), false, hidden);
      }
    } finally {
      await context.close();
    }
  });

  // 200,000 short lines are more than the program's memory budget holds: kiv-headless ends on
  // them with the memory message, and so does every start of the page while they are stored.
  test('stored settings beyond memory: "Start with default settings" sets them aside and starts', async () => {
    const config = Buffer.from('[Dlines]\r\nDLINE1=3\r\n' + 'k=1\r\n'.repeat(200000), 'latin1');
    const expected = RunHeadless(options.headless, [], config);
    assert.equal(expected.status, 99);
    const { context, page } = await NewPage();
    try {
      await page.goto(url);
      await page.evaluate((text) => {
        localStorage.clear();
        localStorage.setItem('kivarra/KIV.CFG', text);
      }, config.toString('base64'));
      for (let start = 0; start < 2; ++start) {  // starting again fails again
        await (start ? page.locator('#again').click() : page.reload());
        await page.locator('#end').waitFor({ state: 'visible' });
        assert.equal(await page.locator('#output').textContent() + '\n', expected.err);
        assert.ok(await Shown(page, '#defaults'));
      }
      await page.locator('#defaults').click();
      await WaitReady(page);
      const difference = CompareScreens('defaults', await CanvasBits(page), RunHeadless(options.headless, []).screen);
      assert.equal(difference, '', difference);
      const stored = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
      const keys = Object.keys(stored);
      assert.equal(keys.length, 1);
      assert.match(keys[0], /^kivarra\/KIV\.CFG set aside \d{4}-\d\d-\d\dT/);
      assert.equal(stored[keys[0]], config.toString('base64'));
      await page.keyboard.press('F10');
      await page.locator('#end').waitFor({ state: 'visible' });
      assert.equal(await Shown(page, '#defaults'), false, 'a normal end offers no default settings');
    } finally {
      await context.close();
    }
  });
});

test('the pages reported no errors', () => {
  assert.deepEqual(problems, []);
});
