#!/usr/bin/env bash
# Memory benchmark of the web service with the real lexicon (a script, not a
# test). In a private network namespace it runs the service in the console
# on port 225 and reports its resident memory:
#   - after start;
#   - with 100 keep-alive connections open and idle, each of which has made
#     one check (each connection keeps its own checker and analyser);
#   - the peak while 8 connections check long sentences at the same time.
# Usage: TAVRIN_DATA=<folder with PRSLSL.QDX> tools/load_bench/memory.sh [program]
#   program defaults to build/tavrin; must run as root (network namespace,
#   port 225).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/tavrin}")"

if [ -z "${TAVRIN_BENCH_INSIDE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
  [ -n "${TAVRIN_DATA:-}" ] && [ -f "$TAVRIN_DATA/PRSLSL.QDX" ] ||
    { echo "TAVRIN_DATA must name a folder holding PRSLSL.QDX" >&2; exit 1; }
  TAVRIN_BENCH_INSIDE=1 exec unshare -n -m bash "$0" "$program"
fi

ip link set lo up
work="$(mktemp -d)"
trap 'kill "${service_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export TAVRIN_REGISTRY_DIR="$work/registry" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/data"
cp -r "$TAVRIN_DATA"/. "$work/data/"
"$(dirname "$program")/tools/regtool/regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' \
  PotZbirke sz "$work/data/" 2>/dev/null || true
"$(dirname "$program")/tools/regtool/regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' \
  SlovarVPomnilniku dword 1 2>/dev/null || true

. "$here/servis.sh"
start_service "$program"
python3 "$here/memory.py" "$service_pid" "$here/odstavek.txt"
echo exit >&3
