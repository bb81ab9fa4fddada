// What the web tests share: a static server for the page on 127.0.0.1, headless Chromium
// through playwright-core, keys typed as kiv-headless's key-script tokens, the canvas read back
// as a one-bit screen, and runs of the real kiv-headless to compare with.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const SkipStatus = 77;  // CTest's "skipped"
export const Ink = [0x1e, 0x2a, 0x1e];
export const Paper = [0xc9, 0xd3, 0xb6];
export const ScreenBytes = 200 * 80;

// --page DIR --headless BIN [--chromium PATH] [--modules DIR] [--out FILE] [--phone FILE]
export function ParseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!['page', 'headless', 'chromium', 'modules', 'out', 'phone'].includes(name) || i + 1 >= argv.length)
      throw new Error(`bad argument '${argv[i]}' (--page DIR --headless BIN [--chromium PATH] [--modules DIR] [--out FILE])`);
    options[name] = path.resolve(argv[i + 1]);
  }
  return options;
}

export function Skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SkipStatus);
}

// A test's (or the screenshot script's) start: its options, of which `needed` must be given,
// the browser and playwright-core; skipped (exit 77) when either is missing, an error when the
// page is not built.
export async function StartUp(argv, needed) {
  const options = ParseArguments(argv);
  const missing = needed.filter((name) => !options[name]);
  if (missing.length) throw new Error(missing.map((name) => `--${name}`).join(' and ') + ' needed');
  const chromium = options.chromium || FindChromium();
  if (!chromium) Skip('no chromium on PATH');
  const playwright = await LoadPlaywright(options.modules);
  if (!playwright) Skip('playwright-core is not installed (npm ci in web/test)');
  if (!fs.existsSync(path.join(options.page, 'kiv.js'))) throw new Error(`no page in ${options.page}`);
  return { options, chromium, playwright };
}

// The chromium on PATH: never a browser that a package downloads.
export function FindChromium() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch { /* not here */ }
    }
  }
  return null;
}

// playwright-core from the given node_modules folder (the build tree's), else from beside the
// tests (npm ci in web/test); null when neither has it.
export async function LoadPlaywright(modules) {
  const places = [];
  if (modules) places.push(path.join(modules, 'playwright-core', 'index.mjs'));
  places.push(path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules', 'playwright-core', 'index.mjs'));
  for (const place of places) {
    if (fs.existsSync(place)) return import(pathToFileURL(place).href);
  }
  return null;
}

const ContentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves the files of one folder, nothing outside it; resolves to the base URL.
export function StartServer(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': ContentTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

// A fresh profile each run, removed again by Close.
export async function LaunchBrowser(playwright, chromium, viewport = { width: 1400, height: 800 }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kiv-web-profile-'));
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await playwright.chromium.launchPersistentContext(profile, {
    executablePath: chromium,
    headless: true,
    chromiumSandbox: !root,  // --no-sandbox only when running as root
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport,
  });
  const page = context.pages()[0] || await context.newPage();
  return {
    context, page,
    async Close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser for pages in contexts of their own: a device's viewport, scale and touch, or no
// JavaScript. Each context starts with empty storage and no service worker.
export async function LaunchDevices(playwright, chromium) {
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await playwright.chromium.launch({
    executablePath: chromium, headless: true, chromiumSandbox: !root,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return browser;
}

// ---- The program in the page ----

export function WaitReady(page, taken = 0) {
  return page.waitForFunction(
    (count) => window.Module && Module.kivState === 'waiting' && Module.kivKeysTaken >= count,
    taken, { timeout: 15000 });
}

// Loads the page afresh with the given KIV.CFG bytes in storage (null: none).
export async function OpenFresh(page, url, config = null) {
  if (!page.url().startsWith(url)) await page.goto(url);
  await page.evaluate((text) => {
    localStorage.clear();
    if (text !== null) localStorage.setItem('kivarra/KIV.CFG', btoa(text));
  }, config === null ? null : Buffer.from(config).toString('latin1'));
  await page.goto(url);
  await WaitReady(page);
}

export async function StoredConfig(page) {
  const text = await page.evaluate(() => localStorage.getItem('kivarra/KIV.CFG'));
  return text === null ? null : Buffer.from(text, 'base64');
}

// kiv-headless key-script tokens as the keys a person presses.
const BrowserKeys = {
  'S-F1': 'Shift+F1', 'A-F10': 'Alt+F10', Menu: 'ContextMenu', Up: 'ArrowUp', Down: 'ArrowDown',
  Left: 'ArrowLeft', Right: 'ArrowRight', PgUp: 'PageUp', PgDn: 'PageDown', Esc: 'Escape',
};
export function BrowserKey(token) { return BrowserKeys[token] || token; }

// Presses the keys and waits until the program has taken them all and waits for the next.
export async function PressKeys(page, tokens) {
  const before = await page.evaluate(() => Module.kivKeysTaken);
  for (const token of tokens) await page.keyboard.press(BrowserKey(token));
  await WaitReady(page, before + tokens.length);
}

// The canvas as 200 rows of 80 bytes, 1 = ink; other colours are counted, not guessed.
export async function CanvasBits(page) {
  const { bits, stray } = await page.evaluate(([ink, paper]) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, 640, 200).data;
    const bits = new Array(16000).fill(0);
    let stray = 0;
    for (let i = 0, pixel = 0; i < data.length; i += 4, ++pixel) {
      const isInk = data[i] === ink[0] && data[i + 1] === ink[1] && data[i + 2] === ink[2];
      const isPaper = data[i] === paper[0] && data[i + 1] === paper[1] && data[i + 2] === paper[2];
      if (isInk) bits[pixel >> 3] |= 0x80 >> (pixel & 7);
      else if (!isPaper || data[i + 3] !== 255) ++stray;
    }
    return { bits, stray };
  }, [Ink, Paper]);
  if (stray) throw new Error(`${stray} canvas pixels are neither ink nor paper`);
  return Buffer.from(bits);
}

// What the page shows on the display (a screenshot of the canvas element, in device pixels),
// brought down to 640 x 200 one-bit pixels. At a whole scale every scale x scale block must be
// one colour, ink or paper; at any other scale every device pixel must still be ink or paper
// (sampled to the nearest pixel, never smoothed) and each screen pixel is read at its centre.
export async function ShownBits(page) {
  const scale = Number(await page.locator('#screen').getAttribute('data-scale'));
  const shot = await page.locator('#screen').screenshot();
  const result = await page.evaluate(async ([png, ink, paper]) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width, canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const bits = new Array(16000).fill(0);
    const colourAt = (x, y) => {
      const i = (y * image.width + x) * 4;
      if (data[i] === ink[0] && data[i + 1] === ink[1] && data[i + 2] === ink[2]) return 1;
      if (data[i] === paper[0] && data[i + 1] === paper[1] && data[i + 2] === paper[2]) return 0;
      return -1;
    };
    const scale = image.width / 640;
    const whole = Number.isInteger(scale) && image.height === 200 * scale;
    let mixed = 0;
    if (!whole) {
      for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x) if (colourAt(x, y) < 0) ++mixed;
    }
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 640; ++x) {
        let colour;
        if (whole) {
          colour = colourAt(x * scale, y * scale);
          for (let dy = 0; dy < scale; ++dy)
            for (let dx = 0; dx < scale; ++dx)
              if (colourAt(x * scale + dx, y * scale + dy) !== colour || colour < 0) ++mixed;
        } else {
          colour = colourAt(Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * image.height / 200));
        }
        if (colour === 1) bits[y * 80 + (x >> 3)] |= 0x80 >> (x & 7);
      }
    }
    return { width: image.width, height: image.height, bits, mixed };
  }, [shot.toString('base64'), Ink, Paper]);
  return { scale, width: result.width, height: result.height, mixed: result.mixed, bits: Buffer.from(result.bits) };
}

// The middle of screen pixel (x, y) in the page's CSS pixels.
export async function ScreenPoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return { x: box.x + (x + 0.5) * box.width / 640, y: box.y + (y + 0.5) * box.height / 200 };
}

// A press at screen pixel (x, y), as a tap where the page has touch, else as a mouse click.
export async function PressScreen(page, x, y, touch) {
  const point = await ScreenPoint(page, x, y);
  if (touch) await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y);
}

// A finger put down at screen pixel (x, y) and moved dy CSS pixels up or down, then lifted.
export async function Swipe(page, x, y, dy, steps = 8) {
  const point = await ScreenPoint(page, x, y);
  const cdp = await page.context().newCDPSession(page);
  const at = (offset) => [{ x: point.x, y: point.y + offset }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let i = 1; i <= steps; ++i)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(dy * i / steps) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// ---- Tasks done by taps on a phone ----

// Each step is one tap: on the screen at a pixel, on a button by its name, or on a key of the
// device's keyboard (a character typed into the keyboard field). Cells are tapped at their
// middle; the count list's rows are 12 pixels apart from row "1" at y 47.
const Cell = (column, row) => ({ screen: [52 + 30 * column + 13, 7 + 20 * row + 8] });
const CountRow = (count) => ({ screen: [460, 47 + 12 * (count - 1)] });
export const Tasks = {
  // The search by name: the "u" jumps to the first name under U, one up is tungsten.
  'tungsten by name': [{ button: 'F5' }, { button: 'Enter' }, { button: 'Keyboard' }, { type: 'u' },
    { button: 'Up' }, { button: 'Enter' }],
  // The calculator opens with the cursor on hydrogen: a tap on it takes it; a tap on another
  // cell moves the cursor there, a second takes it; a tap on a count row chooses that count.
  "H2SO4's weight": [{ button: 'F6' }, Cell(0, 0), CountRow(2), Cell(15, 2), Cell(15, 2), CountRow(1),
    Cell(15, 1), Cell(15, 1), CountRow(4)],
};
const ButtonTokens = { F5: 'F5', F6: 'F6', Enter: 'Enter', Up: 'Up', Keyboard: null };

// The task's steps as kiv-headless key-script tokens.
export function TaskTokens(steps) {
  return steps.map((step) => step.screen ? `Click:${step.screen[0]},${step.screen[1]}`
    : step.type ? step.type : ButtonTokens[step.button]).filter((token) => token !== null);
}

// Does the task by taps on a touch page; gives the number of taps.
export async function DoTask(page, steps) {
  let taps = 0, keys = await page.evaluate(() => Module.kivKeysTaken);
  for (const step of steps) {
    if (step.screen) await PressScreen(page, step.screen[0], step.screen[1], true);
    else if (step.type) await page.keyboard.insertText(step.type);
    else await page.getByRole('button', { name: step.button, exact: true }).tap();
    ++taps;
    if (step.button !== 'Keyboard') await WaitReady(page, ++keys);
  }
  return taps;
}

// ---- kiv-headless ----

// Runs the keys with a screenshot at the end; gives the screen, the run's output and KIV.CFG.
export function RunHeadless(headless, tokens, config = null) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kiv-web-headless-'));
  try {
    if (config !== null) fs.writeFileSync(path.join(folder, 'KIV.CFG'), config);
    const run = spawnSync(headless, ['--keys', [...tokens, '@shot', 'screen'].join(' ')],
      { cwd: folder, encoding: 'latin1', timeout: 30000 });
    if (run.error) throw run.error;
    const shot = path.join(folder, 'screen.pbm');
    const cfg = path.join(folder, 'KIV.CFG');
    return {
      status: run.status, out: run.stdout, err: run.stderr,
      screen: fs.existsSync(shot) ? ReadPbm(fs.readFileSync(shot)) : null,
      config: fs.existsSync(cfg) ? fs.readFileSync(cfg) : null,
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

export function ReadPbm(bytes) {
  const header = Buffer.from('P4\n640 200\n');
  if (!bytes.subarray(0, header.length).equals(header) || bytes.length !== header.length + ScreenBytes)
    throw new Error('not a 640 x 200 binary PBM');
  return bytes.subarray(header.length);
}

// "" when equal, else how many pixels differ and where, with both screens kept as PBMs.
export function CompareScreens(name, shown, expected) {
  if (shown.equals(expected)) return '';
  let count = 0, x1 = 640, y1 = 200, x2 = -1, y2 = -1;
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x < 640; ++x) {
      const bit = 0x80 >> (x & 7), at = y * 80 + (x >> 3);
      if ((shown[at] & bit) !== (expected[at] & bit)) {
        ++count;
        x1 = Math.min(x1, x), y1 = Math.min(y1, y), x2 = Math.max(x2, x), y2 = Math.max(y2, y);
      }
    }
  }
  const folder = path.join(os.tmpdir(), 'kiv-web-failures');
  fs.mkdirSync(folder, { recursive: true });
  const base = path.join(folder, name.replace(/[^A-Za-z0-9_-]+/g, '_'));
  const header = Buffer.from('P4\n640 200\n');
  fs.writeFileSync(base + '-page.pbm', Buffer.concat([header, shown]));
  fs.writeFileSync(base + '-headless.pbm', Buffer.concat([header, expected]));
  return `${count} pixels differ in (${x1},${y1})-(${x2},${y2}); screens kept as ${base}-*.pbm`;
}
