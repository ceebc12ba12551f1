// The web build's figures, side by side in one run (scripts/build-web.sh first):
//   node bench/web/web_bench.mjs [ROUNDS]
// - the size of rfl_test.wasm and rfl_test.js, raw and gzip-compressed;
// - navigation to the first frame on the canvas, RFL Test's page against floor.html, which only
//   draws a canvas of the same size from a tiny WebAssembly module (medians, and the median of
//   the per-round ratios; each load in a fresh browser context);
// - Alt+F to the drop-down on the canvas: from the F key's keydown to the last upload before the
//   program sleeps in its menu loop. The native figure to set it against is menu_bench's
//   BM_AltFToTheDropDownOnTheScreen, which MENU_BENCH names when set (a Release build's).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../scripts/chromium.mjs';
import { serve } from '../../scripts/serve-web.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = join(root, 'build', 'web');
const rounds = Number(process.argv[2] ?? 15);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function sizes() {
  let raw = 0;
  let compressed = 0;
  for (const file of ['rfl_test.wasm', 'rfl_test.js']) {
    const bytes = readFileSync(join(build, 'app', file));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    compressed += gzipped;
    console.log(`${file}: ${(bytes.length / 1024).toFixed(0)} KiB, gzip ${(gzipped / 1024).toFixed(0)} KiB`);
  }
  console.log(`together: ${(raw / 1048576).toFixed(2)} MiB, gzip ${(compressed / 1048576).toFixed(2)} MiB`);
}

async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.desk16FirstFrame > 0, { timeout: 20000 });
  const moment = await page.evaluate(() => Module.desk16FirstFrame);
  await context.close();
  return moment;
}

async function firstFrames(browser, address) {
  const program = [];
  const floor = [];
  for (let round = 0; round < rounds; ++round) {
    program.push(await firstFrame(browser, `${address}app/`));
    floor.push(await firstFrame(browser, `${address}bench/web/floor.html`));
  }
  const ratios = program.map((value, index) => value / floor[index]);
  console.log(`first frame: RFL Test ${median(program).toFixed(1)} ms, floor ${median(floor).toFixed(1)} ms,`
    + ` ratio ${median(ratios).toFixed(2)} (median of ${rounds} rounds)`);
}

async function altF(browser, address) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.goto(`${address}app/`);
  await page.waitForFunction(() => window.Module?.desk16Asleep === true, { timeout: 20000 });
  await page.click('#canvas');
  await page.evaluate(() => {
    const context = Module.desk16Context;
    const put = context.putImageData.bind(context);
    context.putImageData = (...args) => {
      window.lastUpload = performance.now();
      put(...args);
    };
    Module.canvas.addEventListener('keydown', (event) => {
      if (event.code === 'KeyF') window.pressed = event.timeStamp;
    }, true);
  });
  const asleep = () => page.waitForFunction(() => Module.desk16Asleep === true);
  const times = [];
  for (let round = 0; round < rounds * 2; ++round) {
    await page.keyboard.down('Alt');
    await page.keyboard.down('f');
    await asleep();
    times.push(await page.evaluate(() => window.lastUpload - window.pressed));
    await page.keyboard.up('f');
    await page.keyboard.up('Alt');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await asleep();
  }
  const web = median(times);
  console.log(`Alt+F to the drop-down on the canvas: ${(web * 1000).toFixed(0)} us (median of ${times.length})`);
  if (process.env.MENU_BENCH) {
    const output = execFileSync(process.env.MENU_BENCH, ['--benchmark_filter=AltF',
      '--benchmark_format=json']).toString();
    const native = JSON.parse(output).benchmarks[0].real_time;
    console.log(`native headless: ${native.toFixed(0)} us; ratio ${(web * 1000 / native).toFixed(2)}`);
  }
}

sizes();
const server = await serve(build);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchChromium(join(root, 'build', 'web-tests'));
try {
  await firstFrames(browser, address);
  await altF(browser, address);
} finally {
  await browser.close();
  server.close();
}
