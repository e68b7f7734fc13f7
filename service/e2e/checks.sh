# The checks of the end-to-end test; sourced by e2e.sh, which provides
# request, expect, fail, start and the variables they set.

languages='[{"name":"slovenščina","code":"sl","longCode":"sl"}]'
software='{"software":{"name":"Korvel Tarvek","version":"4.16","buildDate":"2017-12-04 10:52","apiVersion":1}'
no_matches="$software"',"language":{"name":"slovenščina","code":"sl"},"matches":[]}'
form='Content-Type: application/x-www-form-urlencoded'

has_header() {  # has_header WHAT LINE: the last answer's head has the line
  grep -qxF -- "$2" <<<"$headers" || fail "$1: no header line [$2] in [$headers]"
}
no_header() {
  if grep -qi -- "^$2" <<<"$headers"; then fail "$1: unexpected header [$2] in [$headers]"; fi
}
common_headers() {
  has_header "$1" "Server: Tavrin/4.16"
  has_header "$1" "Access-Control-Allow-Origin: *"
}

checks_service() {
  # Languages over both addresses, with every method it takes.
  for host in 127.0.0.1 '[::1]' localhost; do
    request "http://$host:225/api/v2/languages"
    expect "languages on $host" "$status $body" "200 $languages"
  done
  common_headers languages
  has_header languages "Content-Type: application/json"
  has_header languages "Content-Length: $(printf '%s' "$languages" | wc -c)"
  request -X POST -d 'x=1' "http://127.0.0.1:225/API/V2/LANGUAGES?q=1"
  expect "languages by POST, path in capitals" "$status $body" "200 $languages"
  # HEAD: the same head, no body (curl -I puts the head where the body goes).
  request -I "http://127.0.0.1:225/api/v2/languages"
  expect "languages by HEAD" "$status" 200
  grep -q "Content-Length: $(printf '%s' "$languages" | wc -c)" "$work/body" || fail "HEAD: $(cat "$work/body")"
  grep -qF '[{' "$work/body" && fail "HEAD with a body"
  request -H 'Accept-Language: en;q=1.0, sl;q=0.5' "http://[::1]:225/api/v2/languages"
  expect "languages with Accept-Language" "$status $body" "200 $languages"

  # Check: form and plain-text bodies, charsets, chunked bodies. The test
  # lexicon knows few words, so a word may be unknown (21) or taken for a
  # typing error (75), and without a parser every sentence is unanalysed
  # (20): those rules are switched off, which also exercises disabledRules.
  request -H "$form" --data-binary 'text=Dober+dan%21&language=sl&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, form body" "$status $body" "200 $no_matches"
  common_headers check
  has_header check "Content-Type: application/json"
  has_header check "Content-Length: $(printf '%s' "$no_matches" | wc -c)"
  request -H 'Content-Type: text/plain' --data-binary 'language=auto&text=Lep dan.&disabledRules=20,21,75' "http://[::1]:225/api/v2/check?x=1"
  expect "check, text/plain body" "$status $body" "200 $no_matches"
  request -H "$form; charset=windows-1250" --data-binary $'text=\xe8rka&language=sl-SI&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, windows-1250" "$status $body" "200 $no_matches"
  printf 'text=\xc4\x8drka&language=sl&disabledRules=20,21,75' | iconv -f UTF-8 -t UTF-16LE >"$work/utf16"
  request -H "$form; charset=utf-16" --data-binary @"$work/utf16" "http://127.0.0.1:225/api/v2/check"
  expect "check, utf-16" "$status $body" "200 $no_matches"
  request -H "$form; charset=x-unknown" --data-binary 'text=%C4%8D&language=sl&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, unknown charset read as UTF-8" "$status $body" "200 $no_matches"
  request -H "$form" --data-binary $'text=\xff\xfe\xc4&language=sl&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, invalid UTF-8" "$status $body" "200 $no_matches"
  request -H "$form" --data-binary 'text=a%ED%A0%80b&language=sl&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, an encoded lone surrogate" "$status $body" "200 $no_matches"
  { printf 'text=' | iconv -f UTF-8 -t UTF-16LE; printf '\x00\xd8'; printf '&language=sl&disabledRules=20,21,75' | iconv -f UTF-8 -t UTF-16LE; } >"$work/lone"
  request -H "$form; charset=utf-16" --data-binary @"$work/lone" "http://127.0.0.1:225/api/v2/check"
  expect "check, a lone surrogate in a UTF-16 body" "$status $body" "200 $no_matches"
  request -H "$form" -H 'Transfer-Encoding: chunked' --data-binary 'text=a+b&language=sl&disabledRules=20,21,75' "http://127.0.0.1:225/api/v2/check"
  expect "check, chunked body" "$status $body" "200 $no_matches"
  printf 'text=\xc4\x8drka&language=sl&disabledRules=20,21,75' | iconv -f UTF-8 -t UTF-16BE >"$work/utf16be"
  request -H "$form; charset=utf-16be" --data-binary @"$work/utf16be" "http://127.0.0.1:225/api/v2/check"
  expect "check, utf-16be" "$status $body" "200 $no_matches"

  # "100 Continue" only for a request that asks for it, before its body.
  interim() {  # interim ARGS...: the status lines curl saw, one line
    curl -s -v -o /dev/null "$@" 2>&1 | tr -d '\r' | grep -o '^< HTTP/1.1 [0-9]*' | tr '\n' ' '
  }
  expect "Expect: 100-continue" "$(interim -H "$form" -H 'Expect: 100-continue' --data-binary 'text=a&language=sl' \
    "http://127.0.0.1:225/api/v2/check")" "< HTTP/1.1 100 < HTTP/1.1 200 "
  expect "no Expect, no interim answer" "$(interim -H "$form" -H 'Expect:' --data-binary 'text=a&language=sl' \
    "http://127.0.0.1:225/api/v2/check")" "< HTTP/1.1 200 "
  expect "GET, no interim answer" "$(interim "http://127.0.0.1:225/api/v2/languages")" "< HTTP/1.1 200 "
  checks_fetch

  # Heads over the limit and malformed versions are refused with a status.
  request -H "X-Long: $(head -c 70000 /dev/zero | tr '\0' 'a')" "http://127.0.0.1:225/api/v2/languages"
  expect "head over 64 KiB" "$status" 431
  local version
  for version in HTTP/1.1x HTTP/256.0 HTTP/0.265; do
    expect "version $version" "$(raw "GET /api/v2/languages $version\r\n\r\n" | head -1 | tr -d '\r')" \
      "HTTP/1.1 400 Bad Request"
  done

  # Keep-alive: two requests, one connection.
  reused="$(curl -sv -o /dev/null -o /dev/null -H "$form" --data-binary 'text=a&language=sl' \
    "http://127.0.0.1:225/api/v2/check" "http://127.0.0.1:225/api/v2/check" 2>&1 | grep -c 'Re-using existing connection')"
  expect "keep-alive: the second request reuses the connection" "$reused" 1

  # Failures.
  request "http://127.0.0.1:225/api/v2/check"
  expect "GET check" "$status" 405
  has_header "GET check" "Allow: POST"
  request -X PUT "http://127.0.0.1:225/api/v2/languages"
  expect "PUT" "$status" 405
  has_header "PUT" "Allow: GET, HEAD, POST"
  request "http://127.0.0.1:225/api/v2/languages/"
  expect "unknown path" "$status" 404
  common_headers 404
  request -H "$form" --data-binary 'language=sl' "http://127.0.0.1:225/api/v2/check"
  expect "no text" "$status [$body]" "400 []"
  common_headers 400
  no_header "no text" "Content-Type"
  request -H "$form" --data-binary 'text=a' "http://127.0.0.1:225/api/v2/check"
  expect "no language" "$status" 400
  # A POST without a length or chunks has an empty body: answered at once,
  # not after the handling time-out.
  request --max-time 10 -X POST -H "$form" "http://127.0.0.1:225/api/v2/check"
  expect "POST without a body" "$curl_rc $status" "0 400"
  request -H "$form" --data-binary 'text=a&language=de' "http://127.0.0.1:225/api/v2/check"
  expect "language without a pair" "$status" 400
  head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$work/big"
  request -H "$form" --data-binary @"$work/big" "http://127.0.0.1:225/api/v2/check"
  expect "body over the cap" "$status" 413
  for i in $(seq 1 10000); do printf 'p%d=1&' "$i"; done >"$work/many"
  printf 'text=a&language=sl' >>"$work/many"
  request -H "$form" --data-binary @"$work/many" "http://127.0.0.1:225/api/v2/check"
  expect "10,000 parameters" "$status" 413

  # A peer that is not loopback gets nothing at all.
  request --interface 10.9.9.9 "http://127.0.0.1:225/api/v2/languages"
  expect "IPv4 peer outside loopback" "$curl_rc $status" "52 000"
  request --interface fd00::9 "http://[::1]:225/api/v2/languages"
  expect "IPv6 peer outside loopback" "$curl_rc $status" "52 000"

  # A stalled client and 500 idle connections do not stop the others.
  exec {stalled}<>/dev/tcp/127.0.0.1/225
  printf 'POST /api/v2/check HTTP/1.1\r\nContent-Length: 100\r\n' >&$stalled
  idle=()
  for i in $(seq 1 500); do
    exec {fd}<>/dev/tcp/127.0.0.1/225 || { fail "idle connection $i"; break; }
    idle+=("$fd")
  done
  request "http://[::1]:225/api/v2/languages"
  expect "languages beside 500 idle connections" "$status $body" "200 $languages"
  for fd in "${idle[@]}" "$stalled"; do exec {fd}>&-; done
}

# raw TEXT: sends TEXT (printf escapes) over one connection and prints what
# comes back until the service closes it (at most 5 s).
raw() {
  local fd
  exec {fd}<>/dev/tcp/127.0.0.1/225 || return 1
  printf "$1" >&$fd
  timeout 5 cat <&$fd
  exec {fd}>&-
}

# A fetch-based client (Node's built-in fetch, as browser plug-ins and
# their tools use it): languages and a check on one kept-alive connection.
checks_fetch() {
  if ! command -v node >/dev/null; then
    fail "fetch: node is missing (scripts/install-deps.sh installs nodejs)"
    return
  fi
  local out
  out="$(timeout 20 node -e '
(async () => {
  for (const host of ["127.0.0.1", "[::1]"]) {
    const l = await fetch(`http://${host}:225/api/v2/languages`);
    console.log(l.status, await l.text());
  }
  const c = await fetch("http://127.0.0.1:225/api/v2/check", {
    method: "POST",
    headers: {"Content-Type": "application/x-www-form-urlencoded"},
    body: "text=Dober+dan%21&language=sl&disabledRules=20,21,75",
  });
  console.log(c.status, await c.text());
  process.exit(0);
})().catch((e) => {
  console.log("ERROR", e.message, e.cause ? e.cause.message : "");
  process.exit(1);
});' 2>&1)"
  expect "fetch" "$out" "200 $languages
200 $languages
200 $no_matches"
}

# Stops: user signals change nothing; on SIGTERM a request in flight gets
# its answer, idle connections are closed at once and the program ends
# within a few seconds; in the console SIGHUP ends it as "exit" does.
checks_stops() {
  local program="$1"
  start stops "$program" || return
  kill -USR1 "$service_pid"
  kill -USR2 "$service_pid"
  request "http://127.0.0.1:225/api/v2/languages"
  expect "languages after SIGUSR1 and SIGUSR2" "$status $body" "200 $languages"

  local idle=() fd i
  for i in $(seq 1 300); do
    exec {fd}<>/dev/tcp/127.0.0.1/225 || { fail "idle connection $i"; break; }
    idle+=("$fd")
  done
  # A check whose body is still arriving when the signal comes.
  local text='text=Dober+dan%21&language=sl&disabledRules=20,21,75'
  local busy
  exec {busy}<>/dev/tcp/127.0.0.1/225
  printf 'POST /api/v2/check HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s' \
    "${#text}" "${text:0:10}" >&$busy
  sleep 0.3
  local t0 t1
  t0=$(date +%s%N)
  kill -TERM "$service_pid"
  sleep 0.3
  printf '%s' "${text:10}" >&$busy
  local answer
  answer="$(timeout 10 cat <&$busy | tr -d '\r')"
  expect "in-flight check answered after SIGTERM" "$(head -1 <<<"$answer") $(tail -1 <<<"$answer")" \
    "HTTP/1.1 200 OK $no_matches"
  wait "$service_pid"
  expect "exit code after SIGTERM with idle connections" "$?" 0
  t1=$(date +%s%N)
  (( (t1 - t0) / 1000000 < 5000 )) || fail "SIGTERM with 300 idle connections took $(( (t1 - t0) / 1000000 )) ms"
  for fd in "${idle[@]}" "$busy"; do exec {fd}>&-; done
  exec 3>&-

  start hangup "$program" || return
  kill -HUP "$service_pid"
  wait "$service_pid"
  expect "exit code after SIGHUP in the console" "$?" 0
  exec 3>&-
  if grep -q "Neznan ukaz" "$work/hangup.out"; then fail "SIGHUP: $(cat "$work/hangup.out")"; fi
  # The console shows the service's events on standard error.
  grep -q '^Tavrin: \[3\] ' "$work/hangup.err" || fail "no readiness event on the console: $(cat "$work/hangup.err")"
}

checks_test_program() {
  # One error of each replacement kind on a text of 19 words: the answer
  # byte for byte.
  local text='nič dva tri štiri pet šest sedem osem devet deset enajst dvanajst trinajst štirinajst petnajst šestnajst sedemnajst osemnajst devetnajst'
  request -H "$form" --data-urlencode "text=$text" --data 'language=sl' "http://127.0.0.1:225/api/v2/check"
  expect "every kind: status" "$status" 200
  cmp -s "$work/body" "$here/vse_vrste.json" || fail "every kind: the answer differs: $body"
  has_header "every kind" "Content-Length: $(stat -c %s "$here/vse_vrste.json")"

  # Rule switches: only the enabled ones, or all but the disabled ones.
  request -H "$form" --data-urlencode "text=$text" --data 'language=sl&enabledOnly=true&enabledRules=2,%203&disabledRules=2' \
    "http://[::1]:225/api/v2/check"
  expect "enabledOnly" "$(grep -o '"id":"[0-9]*"' <<<"$body" | tr '\n' ' ')" '"id":"2" "id":"3" '
  request -H "$form" --data-urlencode "text=$text" --data 'language=auto&disabledRules=1,5,x,200' \
    "http://127.0.0.1:225/api/v2/check"
  expect "disabledRules" "$(grep -o '"id":"[0-9]*"' <<<"$body" | wc -l)" 16
}

checks_run_command() {
  local root
  root="$(cd "$here/../.." && pwd)"
  rm -f "$work/console"
  mkfifo "$work/console"
  compile_fixture "$work/run-data"
  TAVRIN_SKIP_BUILD=1 TAVRIN_BUILD="$(dirname "$program")" TAVRIN_DATA="$work/run-data" \
    bash "$root/scripts/run-service.sh" <"$work/console" >"$work/run.out" 2>&1 &
  service_pid=$!
  pids+=("$service_pid")
  exec 3>"$work/console"
  local i
  for i in $(seq 1 1000); do
    curl -s -o /dev/null "http://localhost:225/" && break
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.01
  done
  request "http://localhost:225/api/v2/languages"
  expect "languages through the run command" "$status $body" "200 $languages"
  expect "data folder seeded" "$("$regtool" get HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke)" "$work/run-data/"
  stop_console
}

checks_install() {
  # "reg" installs the service (record, unit, event source) and "unreg"
  # removes it; neither runs the service.
  mkdir -p "$work/units"
  TAVRIN_UNIT_DIR="$work/units" "$program" reg >"$work/reg.out" 2>&1
  expect "reg exit code" "$?" 0
  grep -qxF "ExecStart=\"$(realpath "$program")\"" "$work/units/tavrin.service" ||
    grep -qxF "ExecStart=\"$program\"" "$work/units/tavrin.service" || fail "unit: $(cat "$work/units/tavrin.service")"
  grep -qxF "AmbientCapabilities=CAP_NET_BIND_SERVICE" "$work/units/tavrin.service" || fail "unit capability"
  expect "event source" "$("$regtool" get HKLM 'SYSTEM\CurrentControlSet\Services\Eventlog\Application\Tavrin' TypesSupported)" 7
  TAVRIN_UNIT_DIR="$work/units" "$program" unreg >"$work/unreg.out" 2>&1
  expect "unreg exit code" "$?" 0
  [ ! -e "$work/units/tavrin.service" ] || fail "unreg left the unit"
}
