// Takes the picture of the page for web/README.md: the page served locally in headless
// Chromium, the cursor on nickel (digit 8) with its all-data window open.
//   node screenshot.mjs --page DIR --out FILE [--chromium PATH] [--modules DIR]
import {
  FindChromium, LaunchBrowser, LoadPlaywright, OpenFresh, ParseArguments, PressKeys, Skip, StartServer,
} from './harness.mjs';

const options = ParseArguments(process.argv.slice(2));
if (!options.page || !options.out) throw new Error('--page and --out are needed');
const chromium = options.chromium || FindChromium();
if (!chromium) Skip('no chromium on PATH');
const playwright = await LoadPlaywright(options.modules);
if (!playwright) Skip('playwright-core is not installed (npm ci in web/test)');

const { server, url } = await StartServer(options.page);
const browser = await LaunchBrowser(playwright, chromium, { width: 1312, height: 540 });
try {
  await OpenFresh(browser.page, url);
  await PressKeys(browser.page, ['8', 'F4']);
  await browser.page.screenshot({ path: options.out });
  console.log(`wrote ${options.out}`);
} finally {
  await browser.Close();
  server.close();
}
