#!/usr/bin/env bash
# Remakes the README's pictures: RFL Test plays its demonstration headless, in a directory of its
# own (the file names in the pictures are that directory's), and the shots are copied to docs/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$root/build/run/app/rfl_test"
[[ -x $program ]] || { echo "screenshots: build RFL Test first with ./run --help" >&2; exit 1; }

work=/tmp/rfl-demo
rm -rf "$work"
mkdir "$work" "$work/system"
(cd "$work" && "$program" --display=headless --script="$root/app/demo.script" \
  --system-dir="$work/system" >/dev/null)
cp "$work/rfl-menu.png" "$work/rfl-note.png" "$root/docs/"
rm -rf "$work"
echo "screenshots: docs/rfl-menu.png docs/rfl-note.png"
