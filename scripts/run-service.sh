#!/usr/bin/env bash
# Runs the proofreading service from a fresh clone: installs the Debian
# packages the build needs, builds the optimised program and the Slovenian
# lexicon data file (from Debian's open morphology, see tools/lexdata),
# seeds the engine's settings in the registry store and runs the service in
# the console ("fg") on "localhost" port 225. Type "exit" (or send SIGTERM)
# to stop it.
#
# Environment:
#   TAVRIN_BUILD       build folder (default: build/ in the clone)
#   TAVRIN_DATA        folder of the lexicon data files (default: $TAVRIN_BUILD/data)
#   TAVRIN_SKIP_BUILD  1: use the program and the data file already built
#
# Port 225 is privileged: as root this just works; any other user needs the
# capability to bind it (see README.md), and keeps the machine settings in a
# folder of their own (TAVRIN_REGISTRY_DIR, default below).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_BUILD:-$here/build}"

if [ "${TAVRIN_SKIP_BUILD:-0}" != 1 ]; then
  "$here/scripts/install-deps.sh"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_TESTS=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target tavrin regtool lexc
fi

if [ "$(id -u)" -ne 0 ] && [ -z "${TAVRIN_REGISTRY_DIR:-}" ]; then
  export TAVRIN_REGISTRY_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/tavrin/registry"
fi

# The engine reads the folder of its lexicon data from the registry store;
# the folder name ends with a separator, as the engine appends file names.
data="${TAVRIN_DATA:-$build/data}"
mkdir -p "$data"
if [ "${TAVRIN_SKIP_BUILD:-0}" != 1 ]; then
  LEXC="$build/tools/lexc/lexc" TAVRIN_LEXDATA_WORK="$build/lexdata" \
    "$here/tools/lexdata/build.sh" "$data"
fi
"$build/tools/regtool/regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke sz "${data%/}/"
# The lexicon is read into memory at start: lookups then never touch the disk.
"$build/tools/regtool/regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' SlovarVPomnilniku dword 1
# Without the lexicon data file the service runs, but lists no language and
# answers every check with 500; say so before it starts, so that the reason
# is seen before the service's own log lines.
if [ ! -f "${data%/}/PRSLSL.QDX" ]; then
  echo "warning: no lexicon data file ${data%/}/PRSLSL.QDX: the service will list no language" \
       "and answer every check with 500. Build one with tools/lexdata/build.sh" \
       "or point TAVRIN_DATA at a folder that holds one." >&2
fi

exec "$build/tavrin" fg
