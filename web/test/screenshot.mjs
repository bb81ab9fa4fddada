// Takes the pictures of the page for web/README.md: the page served locally in headless
// Chromium, the cursor on nickel (digit 8) with its all-data window open; with --phone, the
// page on a 390 x 844 phone after H2SO4's weight has been tapped in the calculator.
//   node screenshot.mjs --page DIR --out FILE [--phone FILE] [--chromium PATH] [--modules DIR]
import {
  DoTask, LaunchBrowser, LaunchDevices, OpenFresh, PressKeys, StartServer, StartUp, Tasks,
} from './harness.mjs';

const { options, chromium, playwright } = await StartUp(process.argv.slice(2), ['page', 'out']);

const { server, url } = await StartServer(options.page);
const browser = await LaunchBrowser(playwright, chromium, { width: 1312, height: 540 });
try {
  await OpenFresh(browser.page, url);
  await PressKeys(browser.page, ['8', 'F4']);
  await browser.page.screenshot({ path: options.out });
  console.log(`wrote ${options.out}`);
  if (options.phone) {
    const devices = await LaunchDevices(playwright, chromium);
    try {
      const phone = await (await devices.newContext({
        viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
      })).newPage();
      await OpenFresh(phone, url);
      await DoTask(phone, Tasks["H2SO4's weight"]);
      await phone.screenshot({ path: options.phone, clip: { x: 0, y: 0, width: 390, height: 400 } });
      console.log(`wrote ${options.phone}`);
    } finally {
      await devices.close();
    }
  }
} finally {
  await browser.Close();
  server.close();
}
