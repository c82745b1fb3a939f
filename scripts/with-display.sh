#!/usr/bin/env bash
# Runs a command on a private Xvfb server with Mesa's software renderer, for
# the length of the command, whatever display the caller has: display tests
# compare exact pixel values, which only this renderer gives alike on every
# machine. Xvfb picks a free display number itself, so parallel runs do not
# race for one.
set -uo pipefail
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe QT_QPA_PLATFORM=xcb

dir=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
if ! read -r number <"$dir/display"; then
  echo "with-display.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
