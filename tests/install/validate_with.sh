#!/bin/sh
# Runs a validator (desktop-file-validate, appstreamcli validate --no-net)
# on an installed data file; exit status 77 (skipped) where the validator is
# not installed.
#   validate_with.sh TOOL [ARGUMENTS...] FILE
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (tools/setup-debian.sh installs it)"
    exit 77
fi
exec "$@"
