#!/usr/bin/env bash
# Acceptance test of the checker through the web service over the real
# Slovenian lexicon: starts the real program as the end-to-end test does,
# sends every sentence of the acceptance table to "/api/v2/check" (language
# "sl", the service's default rule switches unless a row adds parameters)
# and compares the matches.
#
# Usage: acceptance.sh PROGRAM REGTOOL TABLE [--show]
# The lexicon folder (with PRSLSL.QDX) comes from TAVRIN_SL_LEXICON; the
# test is skipped (77) without it. --show prints the answers instead.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${TAVRIN_SL_LEXICON:-}" ] || [ ! -f "$TAVRIN_SL_LEXICON/PRSLSL.QDX" ]; then
  echo "SKIP: no Slovenian lexicon (TAVRIN_SL_LEXICON)"
  exit 77
fi

source "$here/harness.sh"

program="$1" regtool="$2" table="$3"
shift 3
"$regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke sz "${TAVRIN_SL_LEXICON%/}/" || fail "seeding"

start service "$program" || { finish; exit 1; }
python3 "$here/acceptance.py" "$table" "http://127.0.0.1:225/api/v2/check" "$@" || fail "acceptance table"
stop_console
finish
