// The page while nothing happens: the program sleeps without waking, and leaving the page while
// it runs asks the browser's "leave this page?" question. Run by ctest like browser.test.mjs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Layout } from './layout.mjs';
import { click, freshPage, open, openSite, pause } from './page.mjs';

let site;

before(async () => {
  site = await openSite();
});

after(() => site?.close());

test('an idle program wakes no time in 10 seconds', async () => {
  const page = await freshPage(site.browser);
  await open(page, site.address);
  await click(page, Layout.emptyClientArea);
  const before = await page.evaluate(() => Module.desk16Wakes);
  assert.ok(before > 0, `the page counts the program's wakes (the click woke it): ${before}`);
  await pause(10000);
  assert.equal(await page.evaluate(() => Module.desk16Wakes), before);
  await page.browserContext().close();
});

test('reloading the page while the program runs asks first; staying keeps it running', async () => {
  const page = await freshPage(site.browser);
  await open(page, site.address);
  await click(page, Layout.emptyClientArea);
  const questions = [];
  page.on('dialog', (dialog) => {
    questions.push(dialog.type());
    dialog.dismiss();
  });
  await page.reload({ timeout: 2000 }).catch(() => {});
  assert.deepEqual(questions, ['beforeunload']);
  assert.ok(await page.evaluate(() => Module.desk16FirstFrame > 0 && Module.desk16Asleep));
  await page.browserContext().close();
});
