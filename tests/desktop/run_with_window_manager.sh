#!/bin/sh
# Runs a test program on a private X server (Xvfb) with a small window
# manager (twm), so that frames, placement and focus behave as on a desktop.
# Exit status 77 (skipped) where no X server or window manager is installed.
program=$1
shift
for tool in Xvfb twm; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (tools/setup-debian.sh installs it)"
        exit 77
    fi
done
# A display number nobody uses.
display=
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "skipped: no free X display number"; exit 77; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT INT TERM
# Wait for the server to take connections.
i=0
while [ ! -e "/tmp/.X11-unix/X$display" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
if ! kill -0 "$xvfb" 2>/dev/null; then echo "skipped: Xvfb could not start"; exit 77; fi
# twm's fonts are found in the C locale only.
DISPLAY=":$display" LC_ALL=C twm -f "$(dirname "$0")/twmrc" >/dev/null 2>&1 &
wm=$!
sleep 0.5
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$program" "$@"
