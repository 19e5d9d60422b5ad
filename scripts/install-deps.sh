#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests, the benchmarks, the fuzzers and the
# editor need. Safe to run again: packages already present are skipped quickly.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  libqt6printsupport6 libqt6test6 libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
  libgl-dev libvulkan-dev libxkbcommon-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpugixml-dev libzint-dev zbar-tools libpcre2-dev
  clang libclang-rt-dev lld
  fonts-liberation xvfb xauth poppler-utils
  python3 hyperfine sqlite3 time
  lintian bash-completion appstream
  g++-mingw-w64-x86-64-posix wine64
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
