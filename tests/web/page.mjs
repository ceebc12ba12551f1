// The browser tests' side of the page: the web build served on 127.0.0.1 to a headless
// Chromium, and real DOM input (keys, clicks) given the way a person gives it, each step waiting
// until the program has dealt with it. DESK16_WEB_SITE names the page's folder (build/web/app),
// DESK16_WEB_MODULES the folder of puppeteer-core (build/web-tests).
import { launchChromium } from '../../scripts/chromium.mjs';
import { serve } from '../../scripts/serve-web.mjs';

export async function openSite() {
  const server = await serve(process.env.DESK16_WEB_SITE);
  const browser = await launchChromium(process.env.DESK16_WEB_MODULES);
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// A page in a context of its own: no storage left by another test.
export async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  return context.newPage();
}

export const pause = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

// Waits until the program has dealt with every input given and sleeps again (or has ended).
export async function settle(page) {
  await pause(40);
  await page.waitForFunction(() => window.Module?.desk16Asleep === true ||
    !document.getElementById('ended').hidden, { timeout: 10000 });
}

// Loads the page and waits for the program's first frame; answers the page's errors, as they come.
export async function open(page, address) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForFunction(() => window.Module?.desk16FirstFrame > 0, { timeout: 20000 });
  await settle(page);
  return errors;
}

export async function chord(page, ...keys) {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of keys.reverse()) await page.keyboard.up(key);
  await settle(page);
}

export async function type(page, text) {
  await page.keyboard.type(text);
  await settle(page);
}

// Clicks on the canvas at a screen point (zoom 1: one screen pixel is one CSS pixel).
export async function click(page, [x, y], clickCount = 1) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5, { count: clickCount });
  await settle(page);
}
