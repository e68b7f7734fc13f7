#!/usr/bin/env bash
# End-to-end test of the web service: starts the real program in the console
# ("fg") inside a private network namespace (so port 225 clashes with nothing
# and "localhost" resolves to both 127.0.0.1 and ::1), sends real HTTP
# requests with curl over IPv4 and IPv6, and stops the program through its
# console and with SIGTERM.
#
# Usage: e2e.sh PROGRAM TEST_PROGRAM REGTOOL
#   PROGRAM       the service program (stand-in stages: no matches)
#   TEST_PROGRAM  the test build whose checker reports one error of each
#                 replacement kind
#   REGTOOL       the registry tool (seeds the engine settings)
# Exit status 77 (skipped) when no network namespace can be made.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then ns=(unshare -n -m); else ns=(unshare -r -n -m); fi
  if ! "${ns[@]}" true 2>/dev/null; then
    echo "SKIP: no private network namespace here"
    exit 77
  fi
  TAVRIN_E2E_INSIDE=1 exec "${ns[@]}" bash "$0" "$@"
fi

program="$1" test_program="$2" regtool="$3" lexc="$4" fixture="$5"
work="$(mktemp -d)"
failures=0
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect() {  # expect WHAT ACTUAL EXPECTED
  [[ "$2" == "$3" ]] || fail "$1: expected [$3], got [$2]"
}

# The namespace: loopback up, a second address on lo (a peer that is not
# loopback), and a hosts file that names both loopback addresses.
ip link set lo up
ip addr add 10.9.9.9/32 dev lo
ip -6 addr add fd00::9/128 dev lo nodad
printf '127.0.0.1 localhost\n::1 localhost\n' >"$work/hosts"
mount --bind "$work/hosts" /etc/hosts

export TAVRIN_REGISTRY_DIR="$work/registry" XDG_CONFIG_HOME="$work/config"
# The engine needs a lexicon data file: the lexicon's test fixture, compiled.
compile_fixture() {  # compile_fixture FOLDER
  mkdir -p "$1"
  "$lexc" --date 2460000 --lemmas "$fixture/lemmas.tsv" --descriptions "$fixture/descriptions.tsv" \
    --government "$fixture/government.tsv" --units "$fixture/units.tsv" --special "$fixture/fixed_ids.tsv" \
    -o "$1/PRSLSL.QDX" "$fixture/forms.tsv" || fail "compiling the fixture lexicon"
}
compile_fixture "$work/data"
"$regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke sz "$work/data/" || fail "seeding"

# start NAME PROGRAM: runs PROGRAM fg with its console on a pipe (fd 3 while
# it runs) and waits until both addresses answer.
start() {
  rm -f "$work/console"
  mkfifo "$work/console"
  "$2" fg <"$work/console" >"$work/$1.out" 2>"$work/$1.err" &
  service_pid=$!
  pids+=("$service_pid")
  exec 3>"$work/console"
  local i
  for i in $(seq 1 1000); do
    if curl -s -o /dev/null "http://127.0.0.1:225/" && curl -s -o /dev/null "http://[::1]:225/"; then
      return 0
    fi
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.01
  done
  fail "$1 did not start: $(cat "$work/$1.out" "$work/$1.err")"
  return 1
}

# stop_console: "exit" on the console; the program ends with 0.
stop_console() {
  echo exit >&3
  exec 3>&-
  wait "$service_pid"
  expect "exit code after exit" "$?" 0
}

# request ARGS...: one curl call; the status, the headers without the date
# lines and the body land in $status, $headers and $body.
request() {
  status="$(curl -s -S -o "$work/body" -D "$work/headers" -w '%{http_code}' "$@")"
  curl_rc=$?
  body="$(cat "$work/body")"
  headers="$(tr -d '\r' <"$work/headers" | grep -v -i -e '^date:' -e '^last-modified:')"
}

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

checks_install

# The README's run command, its build steps skipped: the seeding and the
# console run as the command does them, on the program built here.
checks_run_command

if [ "$failures" -ne 0 ]; then
  for f in "$work"/*.out "$work"/*.err; do echo "--- $(basename "$f")"; tail -20 "$f"; done >&2
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all end-to-end checks passed"
