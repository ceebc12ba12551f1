#!/usr/bin/env bash
# Installs the Debian packages desk16 needs to build and test, when they are missing, and those of
# the groups named as arguments.
# As root it runs apt-get itself; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev libpng-dev fonts-dejavu-core
  xvfb xauth xdotool x11-apps libx11-dev clang-format
  # The web build and its browser tests (scripts/build-web.sh, tests/web).
  emscripten chromium
)
# Groups of packages a command needs beyond the build and the tests, named as arguments:
# peers, for bench/compare_peers.sh's own GTK3 program and its XTEST and DAMAGE probe.
for group in "$@"; do
  case "$group" in
    peers) packages+=(libgtk-3-dev libxtst-dev libxdamage-dev) ;;
    *) echo "desk16: unknown package group \"$group\" (there is: peers)" >&2 && exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "desk16: missing packages: ${missing[*]}" >&2
  echo "desk16: install them with: sudo apt-get update && sudo $command" >&2
  exit 1
fi

# Another package install (apt, dpkg, unattended upgrades) holds dpkg's or apt's lock: wait for
# it to finish, up to 300 s, then go on (apt-get itself then says what still holds the lock).
lock_held() {
  local file=$1 numbers
  numbers=$(stat -c '%Hd %Ld %i' "$file" 2>/dev/null) || return 1
  read -r major minor inode <<<"$numbers"
  grep -q " $(printf '%02x:%02x:%d' "$major" "$minor" "$inode") " /proc/locks
}
wait_for_package_lock() {
  local file waited=0
  for file in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
    /var/cache/apt/archives/lock; do
    while lock_held "$file" && ((waited < 300)); do
      ((waited == 0)) &&
        echo "desk16: another package install holds $file; waiting for it (up to 300 s)" >&2
      sleep 2
      waited=$((waited + 2))
    done
  done
  ((waited == 0)) || echo "desk16: waited ${waited} s for the package lock; going on" >&2
}

wait_for_package_lock
echo "desk16: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
$command -o DPkg::Lock::Timeout=60
