// Starts the system's Chromium headless for the web build's tests and benchmarks, through
// puppeteer-core (installed under build/web-tests by scripts/web-test-modules.sh). The browser is
// CHROMIUM when set, else chromium on PATH.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// modules: the folder holding node_modules/puppeteer-core. With display (an X display such as
// ":5"), a real window is opened there instead, with the extra args.
export async function launchChromium(modules, { display = null, args: extra = [] } = {}) {
  const puppeteer = createRequire(join(modules, 'package.json'))('puppeteer-core');
  // Chromium's own updates, sync and suggestions would only knock on a closed network.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...extra);
  const env = display ? { ...process.env, DISPLAY: display } : process.env;
  return puppeteer.launch({ executablePath: chromiumPath(), headless: display === null, args, env,
    defaultViewport: display ? null : { width: 800, height: 700, deviceScaleFactor: 1 } });
}
