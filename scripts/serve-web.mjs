// Serves a directory of static files on 127.0.0.1 (the web build's page, for `./run --web` and
// the browser tests), on the port given or a free one, and prints the page's address.
// Usage: node scripts/serve-web.mjs DIRECTORY [PORT [QUERY]]  (QUERY, e.g. ?scale=2, is added
// to the address printed)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
};

// A request names a file inside root, or nothing: ".." and the like cannot leave it.
function fileFor(root, url) {
  const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  const inside = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return inside === root || inside.startsWith(root + sep) ? inside : null;
}

export function serve(directory, port = 0) {
  const root = resolve(directory);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    try {
      if (file === null || request.method !== 'GET') throw new Error('refused');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
        // An isolated page's clock counts in microseconds, not tenths of milliseconds: the
        // benchmark's figures need it.
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((ready) => {
    server.listen(port, '127.0.0.1', () => ready(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [directory, port, query] = process.argv.slice(2);
  if (!directory) {
    console.error('usage: node scripts/serve-web.mjs DIRECTORY [PORT]');
    process.exit(2);
  }
  const server = await serve(directory, Number(port ?? 0));
  const address = `http://127.0.0.1:${server.address().port}/${query ?? ''}`;
  console.log(`rfl: RFL Test is at ${address} (Ctrl+C stops)`);
}
