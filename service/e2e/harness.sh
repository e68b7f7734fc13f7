# Helpers of the end-to-end tests, sourced by a test script before anything
# else: the script re-runs itself inside a private network and mount
# namespace (so port 225 clashes with nothing and "localhost" resolves to
# both 127.0.0.1 and ::1), gets a work folder, a private registry and the
# functions fail, expect, start, stop_console and request.
#
# Exit status 77 (skipped) when no network namespace can be made.

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then ns=(unshare -n -m); else ns=(unshare -r -n -m); fi
  if ! "${ns[@]}" true 2>/dev/null; then
    echo "SKIP: no private network namespace here"
    exit 77
  fi
  TAVRIN_E2E_INSIDE=1 exec "${ns[@]}" bash "$0" "$@"
fi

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

# finish: the tail of the programs' output when a check failed; the exit
# status of the test.
finish() {
  if [ "$failures" -ne 0 ]; then
    for f in "$work"/*.out "$work"/*.err; do
      [ -e "$f" ] && { echo "--- $(basename "$f")"; tail -20 "$f"; }
    done >&2
    echo "$failures check(s) failed" >&2
    exit 1
  fi
}
