#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run the demo.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-connectivity-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libqt6opengl6-dev qt6-qpa-plugins
  libqcustomplot-dev libqcustomplot2.1-qt6
  libzip-dev zlib1g-dev nlohmann-json3-dev libssl-dev openssl libcurl4-openssl-dev
  dbus dbus-daemon python3 python3-dbus python3-dbusmock python3-gi
  famfamfam-flag-png librsvg2-bin
  util-linux procps fonts-dejavu-core
  clang-14 libclang-rt-14-dev
  # Run time: without them the Japanese and Chinese language names and the symbols
  # (the show-password eye, the map button) are empty boxes.
  fonts-noto-cjk fonts-noto-color-emoji
  # Desktop integration (cmake --install): entries and the MIME type checked and registered,
  # and the desktop's opener that hands a saved log to VyrScope.
  desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
