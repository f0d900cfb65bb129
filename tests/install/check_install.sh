#!/bin/sh
# Installs the build into a folder of its own (cmake --install) and checks
# the installed program as a user gets it: every file in its place, no Qt
# library loaded by any command-line mode, the window started from the
# installation's library folder, and a program without its window module
# saying so.
#   check_install.sh BUILD_DIR SOURCE_DIR [WAIT_FOR_WINDOW]
set -eu
build=$1
source=$2
wait_for_window=${3:+$(realpath "$3")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
cd "$work/usr"
echo "installed:"
find . -type f | sort | sed 's/^\./  /'
for f in bin/velmora share/applications/org.velmora.Velmora.desktop \
         share/metainfo/org.velmora.Velmora.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg \
         share/mime/packages/velmora.xml share/man/man1/velmora.1; do
    [ -f "$f" ] || fail "$f is not installed"
done
[ -n "$(find lib* -name 'velmora-window.*' -type f 2>/dev/null)" ] || fail "the window module is not installed"
bin/velmora --version | grep -q '^Velmora ' || fail "velmora --version"

# The command-line modes, with the loader telling which libraries it loads.
sample=$source/examples/sample-publisher.txt
export XDG_RUNTIME_DIR="$work"
no_qt() {
    LD_DEBUG=libs "$@" >/dev/null 2>"$work/ld.txt" || true
    grep -q 'find library=' "$work/ld.txt" || { echo "skipped the library check: LD_DEBUG says nothing here"; return; }
    if grep -q 'libQt6' "$work/ld.txt"; then
        grep -m 3 'libQt6' "$work/ld.txt"
        fail "$* loads Qt"
    fi
    echo "no Qt: $*"
}
no_qt bin/velmora --version
no_qt bin/velmora --help
no_qt bin/velmora --dump "$sample" -o "$work/dumped.txt"
no_qt bin/velmora --list-paths "$sample" --depth 2
no_qt bin/velmora --find Page "$sample"
no_qt bin/velmora --diff "$sample" "$sample"
no_qt bin/velmora --export dts "$sample" -o "$work/model.d.ts"
no_qt bin/velmora --export html "$sample" -o "$work/reference"
no_qt bin/velmora --show
no_qt bin/velmora --no-such-option
cmp -s "$sample" "$work/dumped.txt" || fail "the installed velmora --dump did not copy the catalogue"

# Without its module the program says what is missing.
mkdir -p "$work/alone/bin"
cp bin/velmora "$work/alone/bin/"
status=0
QT_QPA_PLATFORM=offscreen "$work/alone/bin/velmora" >/dev/null 2>"$work/alone.txt" || status=$?
[ "$status" -eq 1 ] && grep -q "cannot open the window: its module is not installed" "$work/alone.txt" ||
    fail "a program without its module: status $status, $(cat "$work/alone.txt")"

# The window, from the installation's library folder.
if [ -n "$wait_for_window" ]; then
    status=0
    "$source/tests/desktop/run_with_window_manager.sh" "$wait_for_window" 60 bin/velmora \
        --settings "$work/velmora.ini" >"$work/window.txt" 2>&1 || status=$?
    case $status in
        0) echo "the installed window opened" ;;
        77) cat "$work/window.txt" ;;
        *) cat "$work/window.txt"; fail "the installed program opened no window" ;;
    esac
fi
