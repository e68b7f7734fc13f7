#!/usr/bin/env bash
# End-to-end test of the web service: starts the real program in the console
# ("fg") inside a private network namespace (so port 225 clashes with nothing
# and "localhost" resolves to both 127.0.0.1 and ::1), sends real HTTP
# requests with curl over IPv4 and IPv6, and stops the program through its
# console and with SIGTERM.
#
# Usage: e2e.sh PROGRAM TEST_PROGRAM REGTOOL LEXC FIXTURE
#   PROGRAM       the service program
#   TEST_PROGRAM  the test build whose checker reports one error of each
#                 replacement kind
#   REGTOOL       the registry tool (seeds the engine settings)
#   LEXC          the lexicon compiler
#   FIXTURE       the lexicon's test fixture folder (compiled for the engine)
# Exit status 77 (skipped) when no network namespace can be made.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$here/harness.sh"

program="$1" test_program="$2" regtool="$3" lexc="$4" fixture="$5"
# The engine needs a lexicon data file: the lexicon's test fixture, compiled.
compile_fixture() {  # compile_fixture FOLDER
  mkdir -p "$1"
  "$lexc" --date 2460000 --lemmas "$fixture/lemmas.tsv" --descriptions "$fixture/descriptions.tsv" \
    --government "$fixture/government.tsv" --units "$fixture/units.tsv" --special "$fixture/fixed_ids.tsv" \
    -o "$1/PRSLSL.QDX" "$fixture/forms.tsv" || fail "compiling the fixture lexicon"
}
compile_fixture "$work/data"
"$regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke sz "$work/data/" || fail "seeding"

source "$here/checks.sh"

start service "$program" || exit 1
checks_service
stop_console

start test "$test_program" || exit 1
checks_test_program
# SIGTERM stops the program cleanly as well.
kill -TERM "$service_pid"
wait "$service_pid"
expect "exit code after SIGTERM" "$?" 0
# The signal ends the console as "exit" does, without a stray empty command.
if grep -q "Neznan ukaz" "$work/test.out"; then fail "SIGTERM: $(cat "$work/test.out")"; fi
exec 3>&-

checks_stops "$program"

checks_install

# The README's run command, its build steps skipped: the seeding and the
# console run as the command does them, on the program built here.
checks_run_command

finish
echo "all end-to-end checks passed"
