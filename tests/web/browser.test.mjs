// RFL Test in a real Chromium: the web build's page driven by real DOM input through the
// DevTools protocol, its canvas compared pixel for pixel with the native headless program's
// shots after the same inputs. Run by ctest (see tests/CMakeLists.txt) with the paths it needs:
//   node --test tests/web/browser.test.mjs
// DESK16_WEB_SITE: the web build's page (build/web/app); DESK16_WEB_MODULES: where
// puppeteer-core is installed; RFL_TEST_PROGRAM: the native RFL Test; CHROMIUM: the browser
// (else chromium on PATH).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Layout } from './layout.mjs';
import { chord, click, freshPage, open, openSite, settle, type } from './page.mjs';

const program = process.env.RFL_TEST_PROGRAM;

let site;
let browser;

before(async () => {
  site = await openSite();
  browser = site.browser;
});

after(() => site?.close());

// A test on a fresh page of the site (with the query given), which must raise no page errors.
function pageTest(name, body, query = '') {
  test(name, async () => {
    const page = await freshPage(browser);
    const errors = await open(page, site.address + query);
    await body(page);
    assert.deepEqual(errors, []);
    await page.browserContext().close();
  });
}

// The canvas's pixels, 0x00RRGGBB, as the native shot holds them.
async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, rgba: Array.from(rgba) };
  });
}

// A PNG's pixels as Chromium decodes them (our PNGs carry no colour profile).
async function pngPixels(page, file) {
  return decodePng(page, readFileSync(file));
}

async function decodePng(page, bytes) {
  const data = Buffer.from(bytes).toString('base64');
  return page.evaluate(async (encoded) => {
    const image = new Image();
    image.src = `data:image/png;base64,${encoded}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const rgba = context.getImageData(0, 0, image.width, image.height).data;
    return { width: image.width, height: image.height, rgba: Array.from(rgba) };
  }, data);
}

function assertSamePixels(actual, expected, what) {
  assert.equal(actual.width, expected.width, `${what}: width`);
  assert.equal(actual.height, expected.height, `${what}: height`);
  let differing = 0;
  let first = null;
  for (let index = 0; index < actual.rgba.length; index += 4) {
    for (let channel = 0; channel < 3; ++channel) {
      if (actual.rgba[index + channel] !== expected.rgba[index + channel]) {
        differing += 1;
        const pixel = index / 4;
        first ??= `(${pixel % actual.width}, ${Math.floor(pixel / actual.width)})`;
        break;
      }
    }
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, the first at ${first}`);
}

// The native program, headless, playing script in a fresh directory with the given test.ini;
// answers the directory, where its shots are.
function runNative(script, profile = null) {
  const directory = mkdtempSync(join(tmpdir(), 'rfl-web-native-'));
  mkdirSync(join(directory, 'system'));
  if (profile !== null) writeFileSync(join(directory, 'system', 'test.ini'), profile);
  writeFileSync(join(directory, 'inputs.script'), script);
  execFileSync(program, ['--display=headless', `--script=${join(directory, 'inputs.script')}`,
    `--system-dir=${join(directory, 'system')}`], { cwd: directory, stdio: 'inherit' });
  return directory;
}

// test.ini as the page's storage holds it (emscripten's IndexedDB file system).
async function storedProfile(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/profile');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const read = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/profile/test.ini');
      read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.contents) : null);
      read.onerror = () => reject(read.error);
    };
  }));
}

pageTest('the same inputs give the same pixels as the native program: the menu open, the note shown', async (page) => {
  await click(page, Layout.emptyClientArea);
  for (const name of ['/tmp/first.pas', '/tmp/second.pas']) {
    await chord(page, 'Alt', 'f');
    await chord(page, 'o');
    await type(page, name);
    await chord(page, 'Enter');
  }
  await chord(page, 'Alt', 'f');
  const menu = await canvasPixels(page);
  await click(page, Layout.fileMenuItem(2));
  const note = await canvasPixels(page);
  await chord(page, 'Escape');
  await chord(page, 'Alt', 'f');
  await chord(page, 'x');

  const native = runNative(`click ${Layout.emptyClientArea.join(' ')}
key alt+f o
type /tmp/first.pas
key enter
key alt+f o
type /tmp/second.pas
key enter
key alt+f
shot menu.png
click ${Layout.fileMenuItem(2).join(' ')}
shot note.png
`);
  assertSamePixels(menu, await pngPixels(page, join(native, 'menu.png')), 'the File menu open');
  assertSamePixels(note, await pngPixels(page, join(native, 'note.png')), 'the note shown');
});

pageTest('files opened by double-click and by keys are listed, chosen by a click, kept over a reload', async (page) => {
  await click(page, Layout.emptyClientArea);
  // By the mouse: a double-click on a file of the list (counter, hello, recent).
  await chord(page, 'Alt', 'f');
  await chord(page, 'o');
  await click(page, Layout.fileListItem(3), 2);
  // By keys: the name typed into the File Open dialog.
  await chord(page, 'Alt', 'f');
  await chord(page, 'o');
  await type(page, 'hello.pas');
  await chord(page, 'Enter');
  // Chosen from the File menu by a click: its note, and it leaves the list.
  await click(page, Layout.fileMenuTitle);
  await click(page, Layout.fileMenuItem(2));
  const note = await canvasPixels(page);
  await chord(page, 'Escape');
  await chord(page, 'Alt', 'f');
  await chord(page, 'x');
  await page.waitForFunction(() => !document.getElementById('ended').hidden);
  const saved = await storedProfile(page);
  assert.match(saved, /^\[MyFiles\]\r?\nFile1=\/files\/hello\.pas\r?\nFile2=\r?\n/);

  const twoFiles = '[MyFiles]\nFile1=/files/hello.pas\nFile2=/files/recent.pas\nFile3=\nFile4=\nFile5=\n';
  const native = runNative('key alt+f\nkey 2\nshot note.png\n', twoFiles);
  assertSamePixels(note, await pngPixels(page, join(native, 'note.png')), 'the note of recent.pas');

  // The page offers to start again; the list comes back from the browser's storage.
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await page.waitForFunction(() => window.Module?.desk16FirstFrame > 0, { timeout: 20000 });
  await settle(page);
  await click(page, Layout.emptyClientArea);
  await chord(page, 'Alt', 'f');
  const reloaded = await canvasPixels(page);
  const menuNative = runNative(`click ${Layout.emptyClientArea.join(' ')}\nkey alt+f\nshot menu.png\n`, saved);
  assertSamePixels(reloaded, await pngPixels(page, join(menuNative, 'menu.png')), 'the menu after a reload');
});

pageTest('zoomed by 2, each screen pixel shows as a crisp 2x2 block and clicks land where they show', async (page) => {
  const box = await (await page.$('#canvas')).boundingBox();
  assert.deepEqual([box.width, box.height], [1280, 960]);
  const [x, y] = Layout.fileMenuTitle;
  await page.mouse.click(box.x + 2 * x + 1, box.y + 2 * y + 1);
  await settle(page);
  const screen = await canvasPixels(page);
  const native = runNative(`click ${x} ${y}\nshot menu.png\n`);
  assertSamePixels(screen, await pngPixels(page, join(native, 'menu.png')), 'the menu opened by a click');
  // What the page shows: the screen with every pixel doubled, no smoothing between them.
  const shown = await decodePng(page, await page.screenshot({ clip: box }));
  const doubled = { width: screen.width * 2, height: screen.height * 2, rgba: new Array(shown.rgba.length) };
  for (let row = 0; row < doubled.height; ++row) {
    for (let column = 0; column < doubled.width; ++column) {
      const from = ((row >> 1) * screen.width + (column >> 1)) * 4;
      const to = (row * doubled.width + column) * 4;
      for (let channel = 0; channel < 4; ++channel) doubled.rgba[to + channel] = screen.rgba[from + channel];
    }
  }
  assertSamePixels(shown, doubled, 'the page at zoom 2');
}, '?scale=2');

pageTest('Ctrl+Esc, which has no task list to show, beeps through Web Audio', async (page) => {
  await click(page, Layout.emptyClientArea);
  await chord(page, 'Control', 'Escape');
  assert.equal(await page.evaluate(() => Module.desk16Beeps), 1);
  assert.equal(await page.evaluate(() => Module.desk16Audio.state), 'running');
});

pageTest('a message box over the File Open dialog, a modal loop inside a modal loop, comes and goes', async (page) => {
  await click(page, Layout.emptyClientArea);
  const before = await canvasPixels(page);
  await chord(page, 'Alt', 'f');
  await chord(page, 'o');
  const dialog = await canvasPixels(page);
  // A path longer than 79 bytes is refused with a message; the dialog stays open.
  await type(page, `/tmp/${'x'.repeat(80)}.pas`);
  await chord(page, 'Enter');
  const refused = await canvasPixels(page);
  assert.notDeepEqual(refused.rgba, dialog.rgba, 'the message box shows');
  await chord(page, 'Enter');
  await chord(page, 'Escape');
  assertSamePixels(await canvasPixels(page), before, 'the window once both are gone');
});

test('a zoom the program refuses is said on the console, and the page says the program ended', async () => {
  const page = await freshPage(browser);
  const errors = [];
  const console = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => console.push(message.text()));
  await page.goto(`${site.address}?scale=99`);
  await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 20000 });
  assert.ok(console.some((line) => line.includes('--scale')), console.join('\n'));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

pageTest('the pointer takes the platform\'s cursor: the sizing arrows on the window\'s border', async (page) => {
  const box = await (await page.$('#canvas')).boundingBox();
  const cursor = () => page.evaluate(() => Module.canvas.style.cursor);
  await page.mouse.move(box.x + 300, box.y + 300);
  await settle(page);
  assert.equal(await cursor(), 'default');
  for (const [[x, y], shape] of [[Layout.rightBorder, 'ew-resize'], [Layout.bottomBorder, 'ns-resize']]) {
    await page.mouse.move(box.x + x + 0.5, box.y + y + 0.5);
    await settle(page);
    assert.equal(await cursor(), shape, `at (${x}, ${y})`);
  }
});
