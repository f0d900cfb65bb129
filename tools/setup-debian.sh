#!/usr/bin/env bash
# Installs everything Velmora needs to build, run and test on Debian 12.
set -euo pipefail
packages=(
  cmake g++ make            # toolchain
  qt6-base-dev              # the window (Qt 6 Widgets)
  qt6-svg-dev               # draws the program's icon from its SVG file
  libgtest-dev              # tests
  libbenchmark-dev          # benchmarks
  mingw-w64-tools           # widl, which compiles the type-library test fixtures
  xvfb twm xfonts-base      # a private X server with a window manager for the desktop tests
  libx11-dev                # the probe that waits for the installed program's window
  trayer xdotool            # a system tray on that server, and clicks on it, for the tests of the tray icon
  node-typescript           # tsc, which checks the exported TypeScript declarations
  nodejs                    # runs tsc, and drives the browser in the HTML reference's test
  chromium                  # headless browser for the tests of the exported HTML reference
  desktop-file-utils        # desktop-file-validate, which checks the installed desktop entry
  appstream                 # appstreamcli, which checks the installed metainfo
  groff-base                # groff, which checks that the manual page renders
  mingw-w64 wine wine64     # the Windows build of the command line, run under Wine
  hyperfine                 # the start-up benchmark (bench/startup.sh)
  dpkg-dev fakeroot file    # CPack's Debian package: dpkg-shlibdeps and its helpers
  clang libclang-rt-dev     # libFuzzer, for tools/fuzz.sh
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
