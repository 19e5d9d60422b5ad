#!/usr/bin/env bash
# Installs the Debian packages given (./build/tabulon_*.deb ...) with apt: as root directly,
# otherwise through sudo.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get install -y "$@"
