// The screen in words in the page: what the live region says after a move, a window opening, a
// move in a pick list, the calculator and the end of the run; the hidden copy of the screen's
// text against kiv-headless's @text for the same keys; and axe-core finding no violation.
//   node screen_text_test.mjs --page DIR --headless BIN [--chromium PATH] [--modules DIR]
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  LaunchBrowser, OpenFresh, PressKeys, Skip, StartServer, StartUp,
} from './harness.mjs';

const { options, chromium, playwright } = await StartUp(process.argv.slice(2), ['page', 'headless']);
const axeFile = [options.modules, path.join(path.dirname(new URL(import.meta.url).pathname), 'node_modules')]
  .filter(Boolean).map((folder) => path.join(folder, 'axe-core', 'axe.min.js')).find((file) => fs.existsSync(file));
if (!axeFile) Skip('axe-core is not installed (npm ci in web/test)');

// The panel shows atomic weight and density.
const Config = '[Dlines]\r\nDLINE1=2\r\nDLINE2=5\r\n';

let server, url, browser, page;
const problems = [];

before(async () => {
  ({ server, url } = await StartServer(options.page));
  browser = await LaunchBrowser(playwright, chromium);
  page = browser.page;
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
});

after(async () => {
  if (browser) await browser.Close();
  if (server) server.close();
});

// kiv-headless's @text after the keys, as sections of rows.
function HeadlessText(tokens) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kiv-web-text-'));
  try {
    fs.writeFileSync(path.join(folder, 'KIV.CFG'), Config);
    const run = spawnSync(options.headless, ['--keys', [...tokens, '@text', 'words'].join(' ')],
      { cwd: folder, encoding: 'utf8', timeout: 30000 });
    if (run.error) throw run.error;
    return Sections(fs.readFileSync(path.join(folder, 'words.txt'), 'utf8'));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// As the page gives a row to a screen reader: dotted leaders become a pause.
function Spoken(text) { return text.replace(/\s*\.{2,}\s*/g, ', ').trim(); }

function Sections(text) {
  const sections = [];
  for (const line of text.split('\n')) {
    if (line === '') continue;
    if (line[0] !== ' ' && line[0] !== '>') sections.push({ heading: line, rows: [] });
    else sections.at(-1).rows.push({ text: Spoken(line.slice(2)), highlighted: line[0] === '>' });
  }
  return sections;
}

function Heading(line) {
  if (line === 'screen') return 'Main screen';
  if (line === 'keys') return 'Key labels';
  return line === 'window' ? 'Menu' : 'Window: ' + line.slice('window '.length);
}

async function Said() {
  return (await page.locator('#kiv-said').textContent()).trim();
}

async function Start(tokens = []) {
  await OpenFresh(page, url, Config);
  if (tokens.length) await PressKeys(page, tokens);
}

describe('the live region', () => {
  test('says the element and the panel lines after a cursor move', async () => {
    for (const tokens of [['Right'], ['Right', 'Down'], ['9', 'Left']]) {
      await Start(tokens);
      const screen = HeadlessText(tokens).find((s) => s.heading === 'screen').rows.slice(0, 4);
      assert.equal(await Said(), screen.map((row) => row.text).join('. '), tokens.join(' '));
      assert.match(screen[0].text, /^[A-Z][a-z]+, [A-Z][a-z]?, \d+$/);
    }
  });

  test('says a window\'s title and all its lines when it opens', async () => {
    await Start(['Right', 'F4']);
    const window = HeadlessText(['Right', 'F4'])[0];
    assert.equal(window.heading, 'window Helium - He');
    assert.equal(window.rows.length, 17);
    assert.equal(await Said(), ['Helium - He', ...window.rows.map((row) => row.text)].join('. '));
  });

  test('says only the highlighted row as it moves in a pick list, a menu or a list', async () => {
    await Start(['F7']);
    assert.equal(await Said(), 'Gases. Liquids. Solids. Synthetic');
    for (const [key, said] of [['Down', 'Liquids'], ['Down', 'Solids'], ['Up', 'Liquids'], ['Up', 'Gases']]) {
      await PressKeys(page, [key]);
      assert.equal(await Said(), said);
    }
    await PressKeys(page, ['Esc', 'Menu', 'Down', 'Down']);
    assert.equal(await Said(), 'User Data, F3');
    await PressKeys(page, ['Down']);
    assert.equal(await Said(), 'All Data, F4');
    await PressKeys(page, ['Esc', 'Esc', 'F5', 'Down', 'Enter', 'Down']);
    assert.equal(await Said(), 'He');
  });

  test('says the calculator\'s formula, counts and weight', async () => {
    await Start(['F6', 'Enter', 'Down', 'Enter']);
    assert.equal(await Said(), 'H2. Mwt = 2.0158. Hydrogen, H, 1');
  });

  test('says the sign-off when the run ends', async () => {
    await Start();
    await page.keyboard.press('F10');
    await page.waitForFunction(() => !document.getElementById('end').hidden);
    assert.match(await Said(), /Thank you for using KIV\./);
  });
});

describe('the copy of the screen\'s text', () => {
  for (const tokens of [[], ['F4'], ['Menu', 'Right', 'Down'], ['F5', 'Enter', 'PgDn'], ['F7', 'Enter']]) {
    test(`has a heading for each window and a list of its rows: ${tokens.join(' ') || 'start'}`, async () => {
      await Start(tokens);
      const shown = await page.evaluate(() => [...document.querySelectorAll('#kiv-text > *')].map((element) => ({
        tag: element.tagName, text: element.textContent,
        rows: [...element.querySelectorAll('li')].map((li) => ({ text: li.textContent, highlighted: li.getAttribute('aria-current') === 'true' })),
      })));
      const expected = [];
      for (const section of HeadlessText(tokens)) {
        expected.push({ tag: 'H2', text: Heading(section.heading), rows: [] });
        if (section.rows.length)
          expected.push({ tag: 'UL', text: section.rows.map((row) => row.text).join(''), rows: section.rows });
      }
      assert.deepEqual(shown, expected);
    });
  }
});

describe('the page for a screen reader', () => {
  test('has a level-one heading, a named screen with a visible focus outline, and named buttons', async () => {
    await Start();
    assert.equal(await page.locator('h1').count(), 1);
    assert.equal(await page.locator('#screen').getAttribute('aria-label'), 'The palmtop screen of KIV');
    const outline = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      canvas.focus();
      const style = getComputedStyle(canvas);
      return { focused: document.activeElement === canvas, visible: canvas.matches(':focus-visible'),
        width: style.outlineWidth, style: style.outlineStyle };
    });
    assert.ok(outline.focused && outline.visible);
    assert.deepEqual([outline.style, outline.width], ['solid', '3px']);
    const names = await page.locator('button[data-code]').evaluateAll((buttons) =>
      buttons.map((button) => button.getAttribute('aria-label') || button.textContent));
    assert.ok(names.every((name) => name.trim().length > 0), names.join(','));
  });

  for (const tokens of [[], ['F4'], ['F5', 'Enter']]) {
    test(`axe-core finds no violation: ${tokens.join(' ') || 'the main screen'}`, async () => {
      await Start(tokens);
      await page.addScriptTag({ content: fs.readFileSync(axeFile, 'utf8') });
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
      assert.deepEqual(violations, []);
    });
  }

  test('raised no page errors', () => assert.deepEqual(problems, []));
});
