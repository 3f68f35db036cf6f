#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with their standard validators; skipped
# (exit 77) when neither validator is installed (desktop-file-utils, appstream).
#   validate_metadata.sh DESKTOP_FILE METAINFO_FILE
set -u
desktop=$1
metainfo=$2
ran=0
status=0
if command -v desktop-file-validate > /dev/null 2>&1; then
    ran=1
    out=$(desktop-file-validate "$desktop" 2>&1) || status=1
    # It reports hints and warnings on standard output while still exiting 0.
    if [ -n "$out" ]; then echo "$out"; status=1; fi
fi
if command -v appstreamcli > /dev/null 2>&1; then
    ran=1
    appstreamcli validate --no-net "$metainfo" || status=1
fi
if [ "$ran" -eq 0 ]; then
    echo "validate_metadata: neither desktop-file-validate nor appstreamcli is installed; skipped"
    exit 77
fi
exit "$status"
