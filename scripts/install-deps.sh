#!/usr/bin/env bash
# Installs the Debian packages desk16 needs to build and test, when they are missing.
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
echo "desk16: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
$command
