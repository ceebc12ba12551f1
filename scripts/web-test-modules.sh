#!/usr/bin/env bash
# Installs the browser tests' npm modules (puppeteer-core, pinned by tests/web/package-lock.json)
# under build/web-tests, again only when the lock file changes. No browser is downloaded: the
# tests drive the Chromium the system installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
modules="$root/build/web-tests"
mkdir -p "$modules"
if ! cmp -s "$root/tests/web/package-lock.json" "$modules/package-lock.json" ||
  [[ ! -d $modules/node_modules/puppeteer-core ]]; then
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
