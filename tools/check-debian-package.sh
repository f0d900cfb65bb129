#!/usr/bin/env bash
# Installs the Debian packages that CPack made into a clean Debian 12 root
# and runs the installed program there: apt-get pulls in exactly what each
# package declares, so a missing dependency shows as a program that cannot
# start. velmora-cli goes in first and alone, and must bring no Qt library;
# then velmora, whose window must start.
#
#   tools/check-debian-package.sh BUILD_DIR [BASE_ROOT]
#
# BUILD_DIR is where cpack -G DEB ran (its velmora*.deb are taken).
# BASE_ROOT (default /var/tmp/velmora-debian12) holds a minimal Debian 12
# made once by debootstrap and never changed: each check runs in a fresh
# copy of it, removed afterwards. Needs root, debootstrap and the network.
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR [BASE_ROOT]}")
base=${2:-/var/tmp/velmora-debian12}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

[ "$(id -u)" -eq 0 ] || { echo "needs root (chroot, mount)"; exit 1; }
shopt -s nullglob
cli_deb=("$build"/velmora-cli_*.deb)
window_deb=("$build"/velmora_*.deb)
[ ${#cli_deb[@]} -eq 1 ] && [ ${#window_deb[@]} -eq 1 ] ||
  { echo "expected one velmora-cli_*.deb and one velmora_*.deb in $build (run cpack -G DEB there)"; exit 1; }

if [ ! -x "$base/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "debootstrap is not installed (apt-get install debootstrap)"; exit 1; }
  debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi

root=$(mktemp -d /var/tmp/velmora-debian12-check.XXXXXX)
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp "${cli_deb[0]}" "$root/tmp/velmora-cli.deb"
cp "${window_deb[0]}" "$root/tmp/velmora.deb"
cp "$source_dir/examples/sample-publisher.txt" "$root/tmp/sample.txt"
mount --bind /proc "$root/proc"

chroot "$root" /bin/sh -ec '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  install() {
    apt-get install -y -q --no-install-recommends "$1" >/tmp/install.log 2>&1 || { cat /tmp/install.log; exit 1; }
  }

  echo "== velmora-cli alone"
  install /tmp/velmora-cli.deb
  echo "Depends: $(dpkg-query -W -f "\${Depends}" velmora-cli)"
  dpkg -L velmora-cli | sort
  if dpkg-query -W -f "\${Status} \${Package}\n" "libqt6*" 2>/dev/null | grep "^install ok installed"; then
    echo "velmora-cli brought Qt in"; exit 1
  fi
  echo "no Qt library is installed"
  velmora --version
  velmora --dump /tmp/sample.txt -o /tmp/dumped.txt
  cmp /tmp/sample.txt /tmp/dumped.txt && echo "velmora --dump: the catalogue came back unchanged"
  status=0
  QT_QPA_PLATFORM=offscreen velmora --settings /tmp/velmora.ini 2>/tmp/window.err || status=$?
  [ "$status" -eq 1 ] && grep -q "its module is not installed" /tmp/window.err ||
    { cat /tmp/window.err; echo "without the window package: status $status"; exit 1; }
  echo "without the window package the program says why there is no window: $(cat /tmp/window.err)"

  echo "== velmora"
  install /tmp/velmora.deb
  echo "Depends: $(dpkg-query -W -f "\${Depends}" velmora)"
  dpkg -L velmora | sort
  # The window: its module and the GUI libraries load, and it keeps running
  # until it is ended.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 velmora --settings /tmp/velmora.ini 2>/tmp/window.err || status=$?
  [ "$status" -eq 124 ] || { cat /tmp/window.err; echo "the window did not start (status $status)"; exit 1; }
  echo "the window started (offscreen) and ran until it was ended"
  if ldd /usr/lib/*/qt6/plugins/platforms/libqxcb.so | grep "not found"; then exit 1; fi
  echo "the X11 platform plugin finds all its libraries"
'
echo "both packages install and run on a clean Debian 12"
