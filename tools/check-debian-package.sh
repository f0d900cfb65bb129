#!/usr/bin/env bash
# Installs the Debian package that CPack made into a clean Debian 12 root
# and runs the installed program there: apt-get pulls in exactly what the
# package declares, so a missing dependency shows as a program that cannot
# start. Needs root and debootstrap (the root is made once, then reused).
#
#   tools/check-debian-package.sh PACKAGE.deb [ROOT]      (default /tmp/velmora-debian12)
set -euo pipefail
deb=$(realpath "${1:?usage: $0 PACKAGE.deb [ROOT]}")
root=${2:-/tmp/velmora-debian12}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "debootstrap is not installed (apt-get install debootstrap)"; exit 1; }
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp "$deb" "$root/tmp/velmora.deb"
cp "$source_dir/examples/sample-publisher.txt" "$root/tmp/sample.txt"
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" /bin/sh -ec '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends /tmp/velmora.deb >/tmp/install.log || { cat /tmp/install.log; exit 1; }
  echo "Depends: $(dpkg-query -W -f "\${Depends}" velmora)"
  dpkg -L velmora | sort
  velmora --version
  velmora --dump /tmp/sample.txt -o /tmp/dumped.txt
  cmp /tmp/sample.txt /tmp/dumped.txt && echo "velmora --dump: the catalogue came back unchanged"
  # The window: its module and the GUI libraries load, and it keeps running
  # until it is ended.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 velmora --settings /tmp/velmora.ini 2>/tmp/window.err || status=$?
  [ "$status" -eq 124 ] || { cat /tmp/window.err; echo "the window did not start (status $status)"; exit 1; }
  echo "the window started (offscreen) and ran until it was ended"
  if ldd /usr/lib/*/qt6/plugins/platforms/libqxcb.so | grep "not found"; then exit 1; fi
  echo "the X11 platform plugin finds all its libraries"
'
