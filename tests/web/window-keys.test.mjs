// Which of the platform's keys reach the page in a real browser window: headless Chromium has no
// browser interface to take keys first, so this runs a headed Chromium on a private Xvfb (no
// window manager) and types with xdotool (XTEST), as a person's keyboard would. The README's
// table of keys is this test's finding. Run by ctest with the variables of browser.test.mjs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { launchChromium } from '../../scripts/chromium.mjs';
import { serve } from '../../scripts/serve-web.mjs';

let xvfb;
let display;
let server;
let browser;
let page;
let leaveQuestions = 0;
let leaving = false;

const pause = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

// A free display: Xvfb picks it and writes its number on the descriptor given.
function startXvfb() {
  return new Promise((ready, failed) => {
    xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    xvfb.on('error', failed);
    xvfb.stdio[3].once('data', (data) => ready(`:${data.toString().trim()}`));
  });
}

const xdotool = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display } });

before(async () => {
  display = await startXvfb();
  server = await serve(process.env.DESK16_WEB_SITE);
  browser = await launchChromium(process.env.DESK16_WEB_MODULES, { display,
    args: ['--window-position=0,0', '--window-size=900,760'] });
  page = (await browser.pages())[0] ?? await browser.newPage();
  // The browser's "leave this page?" question, answered "stay" (and counted) but at the end.
  page.on('dialog', (dialog) => {
    leaveQuestions += 1;
    return leaving ? dialog.accept() : dialog.dismiss();
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.Module?.desk16FirstFrame > 0, { timeout: 20000 });
  // Every keydown the page sees, and whether the program kept it from the browser.
  await page.evaluate(() => {
    window.seen = [];
    window.addEventListener('keydown', (event) => window.seen.push(event.code + (event.defaultPrevented ? '' : ' (not kept)')));
  });
  // The pointer on the canvas: with no window manager the keyboard follows it, and the click
  // gives the canvas the page's focus.
  const box = await (await page.$('#canvas')).boundingBox();
  const origin = await page.evaluate(() => [window.screenX + window.outerWidth - window.innerWidth,
    window.screenY + window.outerHeight - window.innerHeight]);
  xdotool('mousemove', String(Math.round(origin[0] + box.x + 300)), String(Math.round(origin[1] + box.y + 300)));
  xdotool('click', '1');
  await pause(300);
});

after(async () => {
  leaving = true;
  await browser?.close();
  server?.close();
  xvfb?.kill();
});

// The chord's keydowns the page saw (after the program's answer, Esc Esc closes what it opened).
async function typeInWindow(chord) {
  await page.evaluate(() => { window.seen = []; });
  xdotool('key', '--clearmodifiers', chord);
  await pause(250);
  const seen = await page.evaluate(() => window.seen);
  xdotool('key', 'Escape', 'Escape');
  await pause(150);
  return seen;
}

test('the platform\'s keys reach the page and are kept from the browser, but Alt+F4', async () => {
  const expected = {
    alt: ['AltLeft'],
    'alt+f': ['AltLeft', 'KeyF'],
    F10: ['F10'],
    Tab: ['Tab'],
    'alt+space': ['AltLeft', 'Space'],
    Escape: ['Escape'],
    'alt+Tab': ['AltLeft', 'Tab'],
    'alt+Escape': ['AltLeft', 'Escape'],
    'ctrl+Escape': ['ControlLeft', 'Escape'],
  };
  const found = {};
  for (const chord of Object.keys(expected)) {
    found[chord] = await typeInWindow(chord);
    console.log(chord, found[chord]);
  }
  for (const [chord, codes] of Object.entries(expected)) {
    assert.deepEqual(found[chord], codes, chord);
  }
  // Chromium closes its window on Alt+F4 itself, whatever the page does: it only asks first.
  const seen = await typeInWindow('alt+F4');
  console.log('alt+F4', seen, `leave questions: ${leaveQuestions}`);
  assert.equal(leaveQuestions, 1);
});
