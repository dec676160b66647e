#!/usr/bin/env bash
# Installs what building, playing and testing The Marvolt Wizard needs on Debian 12,
# and only what is missing. Runs apt-get as root, or through sudo.
#
# Usage: setup.sh [orca]   (orca: also the Orca screen reader and its speech, for
#                            bench/orca_game.sh)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev qt6-l10n-tools
  qt6-tools-dev
  qt6-translations-l10n
  fonts-liberation2 libcanberra0 sound-theme-freedesktop
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-apps x11-utils imagemagick libx11-dev
  desktop-file-utils appstream man-db
  dbus-daemon at-spi2-core python3-pyatspi
  # the Debian package (scripts/package.sh) and its test: wrap-and-sort (devscripts,
  # which needs python3-debian, only recommended), and mmdebstrap for the throwaway
  # root its autopkgtest runs in (uidmap for one without root)
  git xz-utils build-essential debhelper dpkg-dev lintian devscripts python3-debian
  mmdebstrap uidmap
)
if [ "${1:-}" = orca ]; then
  packages+=(orca speech-dispatcher espeak-ng)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
