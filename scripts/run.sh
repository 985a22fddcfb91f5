#!/usr/bin/env bash
# Installs what is needed, builds, installs the delivered database as an installer would
# (a writable data folder, and its path in the machine-wide store) and starts Skedra.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
dir=${SKEDRA_BUILD_DIR:-build}
data="${XDG_DATA_HOME:-$HOME/.local/share}/Skedra"
mkdir -p "$data"
[ -f "$data/Skedra.mdb" ] || cp "$dir/Skedra.mdb" "$data/Skedra.mdb"
store=${SKEDRA_MACHINE_SETTINGS:-/etc/xdg/Velmora/CorvalisPlus/Skedra.ini}
SUDO=""
[ -w "$(dirname "$store")" ] || [ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO mkdir -p "$(dirname "$store")"
# Both values are written quoted, as the settings reader expects: unquoted, a ";" would
# start a comment (cutting the provider text and such a path short) and a "," would make
# the path a list.
ini_quoted() {
  local text=${1//\\/\\\\}
  printf '"%s"' "${text//\"/\\\"}"
}
if ! grep -q '^DBPath=' "$store" 2>/dev/null; then
  printf '[Ver%%201.0]\nDBPath=%s\nConStrg=%s\n' "$(ini_quoted "$data/Skedra.mdb")" \
    "$(ini_quoted 'Provider=Microsoft.Jet.OLEDB.4.0;')" | $SUDO tee "$store" > /dev/null
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$dir/skedra" "$@"
fi
exec "$dir/skedra" "$@"
