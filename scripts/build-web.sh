#!/usr/bin/env bash
# Builds the web build in build/web with Debian's emscripten: RFL Test as rfl_test.js and
# rfl_test.wasm beside its page, build/web/app/index.html (and the benchmark's floor page,
# build/web/bench/web/floor.html). The resource compiler runs at build
# time, so a native one is built first (build/web/host).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/web"
host="$build/host"

# Debian installs the JavaScript parser emscripten's optimizer needs outside Node's own path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [[ ! -f $host/build.ninja ]]; then
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESK16_TESTS=OFF \
    -DDESK16_BENCH=OFF >/dev/null
fi
cmake --build "$host" --target desk16_rc >/dev/null

if [[ ! -f $build/build.ninja ]]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DDESK16_HOST_RC="$host/tools/desk16_rc" >/dev/null
fi
cmake --build "$build"
