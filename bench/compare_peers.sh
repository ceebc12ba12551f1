#!/usr/bin/env bash
# RFL Test side by side with the two reference programs of /work/shared/peers in one run, on a
# private Xvfb: time from just before the fork to the exit after the first presented frame, and
# peak memory, as medians of per-round ratios; Alt+F to the File drop-down against a bare SDL
# window (bench/peers/altf_compare.sh). In the same rounds, the whole headless scenario
# (start, open two files, choose one, close its note, exit) against a bare start that ends at
# once. Then rfl_bench: the same two as benchmarks, and the CPU spent idle with the note shown.
#   bench/compare_peers.sh [ROUNDS]       (default 15)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
peers=${PEERS:-/work/shared/peers}
rounds=${1:-15}

work="$(mktemp -d "${TMPDIR:-/tmp}/rfl-peers.XXXXXX")"
server=""
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# 1. The reference programs and the probe, built outside the repository.
for package in gtk+-3.0 sdl2 x11; do
  pkg-config --exists "$package" || {
    echo "compare_peers: $package is missing (packages: libgtk-3-dev libsdl2-dev libx11-dev)" >&2
    exit 1
  }
done
cc -O2 "$peers/sdl_first_frame.c" $(pkg-config --cflags --libs sdl2) -o "$work/peer-sdl"
cc -O2 "$peers/gtk_menu_window.c" $(pkg-config --cflags --libs gtk+-3.0) -o "$work/peer-gtk"
cc -O2 "$peers/xmap_watch.c" -lX11 -o "$work/xmap_watch"

# 2. RFL Test as users get it: optimized, without sanitizers.
build="$root/build/release"
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DDESK16_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target rfl_test rfl_bench >/dev/null
program="$build/app/rfl_test"
echo "echo ready" >"$work/one-line.script"
: >"$work/bare.script"
printf '%s\n' "key alt+f o" "type first.pas" "key enter" "key alt+f o" "type second.pas" \
  "key enter" "key alt+f 1" "key space" "key alt+f x" >"$work/scenario.script"
mkdir "$work/system"

# 3. A private X server on the first free display number.
number=57
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done
export DISPLAY=":$number"

field() { sed -n "s/.*$1=\([-0-9]*\).*/\1/p"; }
measure() {
  case "$1" in
    sdl) "$work/xmap_watch" "$work/peer-sdl" ;;
    gtk) "$work/xmap_watch" "$work/peer-gtk" ;;
    rfl) "$work/xmap_watch" "$program" --display=sdl "--script=$work/one-line.script" \
      "--system-dir=$work/system" ;;
    # Headless, in the work directory (the File Open dialog lists it), from no test.ini.
    bare | scenario)
      rm -f "$work/system/test.ini"
      (cd "$work" && ./xmap_watch --no-x "$program" --display=headless \
        "--script=$work/$1.script" "--system-dir=$work/system") ;;
  esac
}

# 4. Rounds in random order; each round's ratios, then their medians.
declare -A time memory
for round in $(seq "$rounds"); do
  for who in $(printf '%s\n' sdl gtk rfl bare scenario | shuf); do
    line=$(measure "$who" 2>/dev/null | tail -1)
    if [[ $(echo "$line" | field status) != 0 ]]; then
      echo "compare_peers: $who did not end with 0: $line" >&2
      exit 1
    fi
    time[$who,$round]=$(echo "$line" | field exit_us)
    memory[$who,$round]=$(echo "$line" | field maxrss_kb)
  done
done
median() { sort -g | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
ratios() {  # ratios KIND OTHER [ONE]: median over rounds of ONE (default rfl) / OTHER
  local -n table=$1
  local one=${3:-rfl}
  for round in $(seq "$rounds"); do
    awk -v a="${table[$one,$round]}" -v b="${table[$2,$round]}" 'BEGIN { printf "%.3f\n", a / b }'
  done | median
}
values() {  # values KIND WHO: median over rounds
  local -n table=$1
  for round in $(seq "$rounds"); do echo "${table[$2,$round]}"; done | median
}
printf '%-28s %12s %12s %12s\n' "" "bare SDL" "GTK3 menu" "RFL Test"
printf '%-28s %12s %12s %12s\n' "first frame, ms (median)" \
  "$(awk -v v="$(values time sdl)" 'BEGIN { printf "%.1f", v / 1000 }')" \
  "$(awk -v v="$(values time gtk)" 'BEGIN { printf "%.1f", v / 1000 }')" \
  "$(awk -v v="$(values time rfl)" 'BEGIN { printf "%.1f", v / 1000 }')"
printf '%-28s %12s %12s %12s\n' "peak memory, MiB (median)" \
  "$(awk -v v="$(values memory sdl)" 'BEGIN { printf "%.1f", v / 1024 }')" \
  "$(awk -v v="$(values memory gtk)" 'BEGIN { printf "%.1f", v / 1024 }')" \
  "$(awk -v v="$(values memory rfl)" 'BEGIN { printf "%.1f", v / 1024 }')"
echo "RFL Test / bare SDL:  time $(ratios time sdl)x  memory $(ratios memory sdl)x  (median of $rounds per-round ratios)"
echo "RFL Test / GTK3 menu: time $(ratios time gtk)x  memory $(ratios memory gtk)x"

echo "headless scenario / bare start: time $(ratios time bare scenario)x  memory" \
  "$(ratios memory bare scenario)x  ($(awk -v v="$(values time scenario)" \
  'BEGIN { printf "%.1f", v / 1000 }') ms against $(awk -v v="$(values time bare)" \
  'BEGIN { printf "%.1f", v / 1000 }') ms)"

# Alt+F to the drop-down on the screen, against a bare SDL window (bench/peers).
"$root/bench/peers/altf_compare.sh" "$program" "$work" "$rounds"

# 5. The same two headless runs as Google Benchmark figures, and idle CPU with the note shown.
"$build/bench/rfl_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
