#!/bin/sh
# Runs a command on a virtual X display of its own with no window manager: Xvfb picks a free
# display number itself (-displayfd), so parallel runs never race for one; -noreset keeps it
# up between the test's windows (a server that resets as its last client leaves refuses the next).
#   run_on_bare_x.sh COMMAND [ARGS...]
set -eu
work=$(mktemp -d "${TMPDIR:-/tmp}/twinlink_x.XXXXXX")
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then cat "$work/xvfb.log" >&2; echo "run_on_bare_x: Xvfb did not start" >&2; exit 1; fi
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
"$@"
