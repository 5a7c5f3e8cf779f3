#!/usr/bin/env bash
# Installs every Debian package Mirthwick needs to build, run and test.
# Idempotent: does nothing when all packages are present. Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache
  libcairo2-dev libpango1.0-dev librsvg2-dev
  libsdl2-dev libsdl2-mixer-dev libmpg123-dev
  libsqlite3-dev libpng-dev libjpeg62-turbo-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fontconfig fonts-comfortaa fonts-kaushanscript fonts-open-sans fonts-quicksand fonts-dejavu-core
  xvfb xdotool xdg-utils
  lame  # tools/soundgen/make-sounds.sh encodes the music track with it
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
