#!/usr/bin/env bash
# Cross-builds the command line for Windows with mingw-w64 and checks it
# under Wine: in a fresh Wine prefix, velmora.exe reads a registered type
# library through the real registry functions, and its catalogue must be
# byte for byte the one the Linux build reads from the same prefix's files.
#
#   tools/check-windows-build.sh LINUX_VELMORA [WORK_DIR]
#
# WORK_DIR (default build-windows-check) keeps the cross build, so a second
# run only builds what changed. Exit status 0 when both agree, 1 when they
# differ or a step fails, 77 when mingw-w64 or Wine is not installed.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
linux_velmora=$(realpath "${1:?usage: $0 LINUX_VELMORA [WORK_DIR]}")
work=${2:-$source_dir/build-windows-check}
progid=Scripting.FileSystemObject

for tool in x86_64-w64-mingw32-g++-posix wine wineboot wineserver; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (tools/setup-debian.sh installs mingw-w64 and wine)"
    exit 77
  fi
done

mkdir -p "$work"
work=$(realpath "$work")
echo "== cross-building velmora.exe in $work/build"
cmake -S "$source_dir" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF >"$work/configure.log"
cmake --build "$work/build" --target velmora -j 2 >"$work/build.log" || { tail -n 40 "$work/build.log"; exit 1; }

# A prefix of our own, made new each time, without a display, the .NET and
# the browser engine, which the check needs none of.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
echo "== wineboot -i in $WINEPREFIX"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w

echo "== velmora --dump progid:$progid, under Wine and on Linux"
status=0
wine "$work/build/velmora.exe" --dump "progid:$progid" -o - >"$work/windows.txt" 2>"$work/windows.err" || status=$?
if [ "$status" -ne 0 ]; then
  echo "velmora.exe failed with status $status:"; cat "$work/windows.err"; exit 1
fi
"$linux_velmora" --dump "progid:$progid" -o - >"$work/linux.txt"

if ! cmp "$work/windows.txt" "$work/linux.txt"; then
  diff "$work/windows.txt" "$work/linux.txt" | head -n 20
  exit 1
fi
echo "the same catalogue from both: $(wc -c <"$work/linux.txt") bytes, $(wc -l <"$work/linux.txt") lines"
