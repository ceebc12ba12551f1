// Remakes the README's picture of the web page, docs/rfl-web.png: the web build (scripts/build-web.sh)
// in headless Chromium with a file opened from the samples and the File menu open.
//   node scripts/web-screenshot.mjs
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serve } from './serve-web.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const server = await serve(join(root, 'build', 'web', 'app'));
const browser = await launchChromium(join(root, 'build', 'web-tests'));
const page = await browser.newPage();
const asleep = () => page.waitForFunction(() => window.Module?.desk16Asleep === true);
try {
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await asleep();
  await page.click('#canvas');
  for (const name of ['hello.pas', 'units/strings.pas']) {
    await page.keyboard.down('Alt');
    await page.keyboard.press('f');
    await page.keyboard.up('Alt');
    await page.keyboard.press('o');
    await asleep();
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await asleep();
  }
  await page.keyboard.down('Alt');
  await page.keyboard.press('f');
  await page.keyboard.up('Alt');
  await asleep();
  await page.screenshot({ path: join(root, 'docs', 'rfl-web.png'), clip: { x: 0, y: 0, width: 800, height: 600 } });
  console.log('web-screenshot: docs/rfl-web.png');
} finally {
  await browser.close();
  server.close();
}
