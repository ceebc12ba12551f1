#!/usr/bin/env bash
# Alt+F to the File drop-down on the screen, RFL Test against a bare SDL window that fills a
# rectangle of the drop-down's size on Alt+F, on the X display in DISPLAY (a private Xvfb): each
# round runs both in random order, each pressing Alt+F PRESSES times; the figure is the median of
# the per-round ratios of their medians.
#   bench/peers/altf_compare.sh PROGRAM WORK_DIR [ROUNDS] [PRESSES]    (default 15, 10)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=$1 work=$2 rounds=${3:-15} presses=${4:-10}

for package in xtst xdamage sdl2 x11; do
  pkg-config --exists "$package" || {
    echo "altf_compare: $package is missing (packages: libxtst-dev libxdamage-dev libsdl2-dev)" >&2
    exit 1
  }
done
cc -O2 "$here/altf_probe.c" $(pkg-config --cflags --libs xtst xdamage x11) -o "$work/altf_probe"
cc -O2 "$here/altf_sdl_window.c" $(pkg-config --cflags --libs sdl2) -o "$work/altf_sdl_window"

# The drop-down's rectangle, as the program itself lays it out (headless, no display needed).
mkdir -p "$work/altf-system"
printf '%s\n' "key alt+f" "dump windows" >"$work/altf-dump.script"
rect=$("$program" --display=headless "--script=$work/altf-dump.script" \
  "--system-dir=$work/altf-system" | sed -n 's/.*class=Desk16Menu rect=\([-0-9,]*\) .*/\1/p')
IFS=, read -r left top right bottom <<<"$rect"
width=$((right - left)) height=$((bottom - top))

probe() {
  case "$1" in
    sdl) "$work/altf_probe" --rounds "$presses" "$left,$top,$width,$height" \
      "$work/altf_sdl_window" "$left" "$top" "$width" "$height" ;;
    rfl) "$work/altf_probe" --rounds "$presses" "$left,$top,$width,$height" \
      "$program" --display=sdl "--system-dir=$work/altf-system" ;;
  esac | sed -n 's/^altf_us=\([0-9]*\).*/\1/p'
}

declare -A median
all_sdl=() all_rfl=()
ratios=()
for round in $(seq "$rounds"); do
  for who in $(printf '%s\n' sdl rfl | shuf); do
    median[$who]=$(probe "$who")
    [[ -n ${median[$who]} ]] || { echo "altf_compare: $who drew no drop-down" >&2; exit 1; }
  done
  ratios+=("$(awk -v a="${median[rfl]}" -v b="${median[sdl]}" 'BEGIN { printf "%.3f", a / b }')")
  all_sdl+=("${median[sdl]}") all_rfl+=("${median[rfl]}")
done
middle() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "Alt+F to the drop-down (${width}x${height} at $left,$top): bare SDL $(middle "${all_sdl[@]}") us," \
  "RFL Test $(middle "${all_rfl[@]}") us; RFL Test / bare SDL $(middle "${ratios[@]}")x" \
  "(median of $rounds per-round ratios, $presses presses each)"
