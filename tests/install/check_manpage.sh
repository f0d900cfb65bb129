#!/bin/sh
# The manual page renders without a warning and shows every way to call the
# program that --help lists, so the two never drift apart.
#   check_manpage.sh MANPAGE PROGRAM
set -eu
manpage=$1
program=$2
if ! command -v groff >/dev/null 2>&1; then
    echo "skipped: groff is not installed (tools/setup-debian.sh installs it)"
    exit 77
fi
warnings=$(groff -man -Tascii -ww -z "$manpage" 2>&1)
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
rendered=$(groff -man -Tascii -P-cbou "$manpage" 2>/dev/null)
"$program" --help | grep '^  velmora' | sed 's/^ *//' | while IFS= read -r call; do
    if ! printf '%s\n' "$rendered" | grep -qF -- "$call"; then
        echo "the manual page lacks: $call"
        exit 1
    fi
done
