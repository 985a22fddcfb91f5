#!/usr/bin/env bash
# Checks on a real X server that the keyboard comes back to the main window and its grid
# after a message box or a dialog closes: first on a bare server, then under a small window
# manager (openbox), where activation is the window manager's. Not part of CI: it starts an
# X server of its own. Usage: scripts/check-focus-return.sh [display, default :99]
set -euo pipefail
cd "$(dirname "$0")/.."
display=${1:-:99}
tests=${SKEDRA_BUILD_DIR:-build}/tests/mainframe_tests
[ -x "$tests" ] || { echo "build the tests first ($tests is missing)" >&2; exit 1; }
command -v openbox > /dev/null || bash scripts/deps.sh openbox

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
server=$!
manager=""
trap '[ -n "$manager" ] && kill "$manager" 2> /dev/null; kill "$server" 2> /dev/null' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

run() {
  echo "== $1"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='FocusReturnTest.*'
}

run "bare X server"
DISPLAY=$display openbox > /dev/null 2>&1 &
manager=$!
sleep 1
run "under openbox"
echo "focus returns in both"
