#!/usr/bin/env bash
# The service beside nginx in one run (a script, not a test; not run by CI).
# In a private network namespace it starts the service in its console (its
# port, 225, is fixed) and nginx on a free port of 127.0.0.1 serving the
# service's own answers as static files (config in a temporary folder), and
# drives both with the same request bytes from the C++ load client
# (load_client.cpp, built here with g++):
#   - a browser-sized GET of "/api/v2/languages" (a browser's header set,
#     about 535 bytes) and a check of a short sentence (POST
#     "/api/v2/check"; nginx answers the POST from its file too), each over
#     1 and over N kept-open connections: answers per second, p50 and p99
#     latency, and the ratio of the service's rate to nginx's;
#   - the cost of a check on a new connection (connect, check, close)
#     against one on a kept-open connection (p50 of each);
#   - the service's peak resident memory before, while and after 1,000
#     connections that each made a check are open and then close.
# Usage: tools/load_bench/side_by_side.sh [program] [seconds per run] [connections]
#   program defaults to build/tavrin; 5 s per run; N = 16 connections.
#   TAVRIN_DATA  folder holding PRSLSL.QDX (default: the test fixture
#                lexicon compiled by the build's lexc)
#   CLOSE_COUNT  connections of the memory run (default 1000)
# Must run as root (network namespace, port 225, installing nginx).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/tavrin}")"
seconds="${2:-5}"
connections="${3:-16}"
close_count="${CLOSE_COUNT:-1000}"

if [ -z "${TAVRIN_BENCH_INSIDE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
  missing=()
  command -v nginx >/dev/null || missing+=(nginx)
  command -v curl >/dev/null || missing+=(curl)
  command -v g++ >/dev/null || missing+=(g++)
  if [ ${#missing[@]} -gt 0 ]; then
    # The package would start nginx on port 80 of the host: this run needs
    # only the program, so services stay down while it installs.
    policy=/usr/sbin/policy-rc.d made_policy=
    if [ ! -e "$policy" ]; then
      printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 755 "$policy" && made_policy=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    [ -z "$made_policy" ] || rm -f "$policy"
  fi
  TAVRIN_BENCH_INSIDE=1 exec unshare -n -m bash "$0" "$program" "$seconds" "$connections"
fi

ip link set lo up
work="$(mktemp -d)"
trap 'kill "${nginx_pid:-}" "${service_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -std=c++17 -pthread "$here/load_client.cpp" -o "$work/load_client"
client="$work/load_client"

. "$here/servis.sh"
prepare_data "$program" "$root"

# A thousand connections at once: a descriptor and a thread each.
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"
start_service "$program"
service_port=225

# The requests, byte for byte the same for both servers but for the Host
# line: a browser's GET, and a plug-in's POST of a short sentence.
request() {  # method path port [body]
  local body="${4:-}"
  printf '%s %s HTTP/1.1\r\n' "$1" "$2"
  printf 'Host: 127.0.0.1:%s\r\n' "$3"
  printf 'User-Agent: Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0\r\n'
  if [ -z "$body" ]; then
    printf 'Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/avif,image/webp,image/png,image/svg+xml,*/*;q=0.8\r\n'
  else
    printf 'Accept: */*\r\n'
  fi
  printf 'Accept-Language: sl-SI,sl;q=0.9,en-US;q=0.8,en;q=0.7\r\n'
  printf 'Accept-Encoding: gzip, deflate, br, zstd\r\n'
  printf 'Connection: keep-alive\r\n'
  if [ -z "$body" ]; then
    printf 'Upgrade-Insecure-Requests: 1\r\nSec-Fetch-Dest: document\r\nSec-Fetch-Mode: navigate\r\n'
    printf 'Sec-Fetch-Site: none\r\nSec-Fetch-User: ?1\r\nPriority: u=0, i\r\nDNT: 1\r\n\r\n'
  else
    printf 'Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\n'
    printf 'Origin: moz-extension://7d3c1a52-1b7e-4c0e-9a57-3f2b1e6d8c40\r\n'
    printf 'Sec-Fetch-Dest: empty\r\nSec-Fetch-Mode: cors\r\nSec-Fetch-Site: same-origin\r\nDNT: 1\r\n'
    printf 'Content-Length: %s\r\n\r\n%s' "${#body}" "$body"
  fi
}
# One sentence with one slip ("sprehot"), form-encoded.
check_body='language=sl&text=Danes+je+lep+dan%2C+zato+gremo+po+kosilu+na+sprehot+ob+reki.'

# nginx serves the service's answers from files at the same paths; a POST
# to a static file is answered from the file too (error_page 405 =200).
mkdir -p "$work/www/api/v2"
curl -s http://127.0.0.1:$service_port/api/v2/languages >"$work/www/api/v2/languages"
curl -s --data-binary "$check_body" -H 'Content-Type: application/x-www-form-urlencoded; charset=utf-8' \
  http://127.0.0.1:$service_port/api/v2/check >"$work/www/api/v2/check"
nginx_port="$("$client" port 0)"
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx.err;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    default_type application/json;
    location / { error_page 405 =200 \$uri; }
  }
}
CONF
chmod 755 "$work" "$work/www" "$work/www/api" "$work/www/api/v2"
chmod 644 "$work/www/api/v2/"*
nginx -c "$work/nginx.conf" -e "$work/nginx.err" &
nginx_pid=$!
for _ in $(seq 1 500); do
  curl -s -o /dev/null http://127.0.0.1:$nginx_port/api/v2/languages && break
  sleep 0.02
done
for port in $service_port $nginx_port; do
  request GET /api/v2/languages "$port" >"$work/languages.$port"
  request POST /api/v2/check "$port" "$check_body" >"$work/check.$port"
done
cmp -s <(curl -s -X POST --data-binary "$check_body" http://127.0.0.1:$nginx_port/api/v2/check) \
  "$work/www/api/v2/check" || echo "warning: nginx does not answer the POST with the file" >&2

echo "service: $program (port $service_port, pid $service_pid); nginx $(nginx -v 2>&1 | sed 's/.*\///') on port $nginx_port"
echo "request heads: GET $(head -c -0 "$work/languages.$service_port" | wc -c) B, check $(wc -c <"$work/check.$service_port") B" \
  "(body ${#check_body} B); answers: languages $(stat -c %s "$work/www/api/v2/languages") B," \
  "check $(stat -c %s "$work/www/api/v2/check") B"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors; ${seconds} s per run"
echo
printf '%-10s %5s | %10s %9s %9s | %10s %9s %9s | %6s\n' request conns "tavrin /s" "p50 µs" "p99 µs" \
  "nginx /s" "p50 µs" "p99 µs" ratio
for what in languages check; do
  for conns in 1 "$connections"; do
    read -r rate p50 p99 fail < <("$client" rate $service_port "$work/$what.$service_port" "$conns" "$seconds")
    read -r nrate np50 np99 nfail < <("$client" rate "$nginx_port" "$work/$what.$nginx_port" "$conns" "$seconds")
    ratio="$(awk -v a="$rate" -v b="$nrate" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }')"
    printf '%-10s %5s | %10s %9s %9s | %10s %9s %9s | %6s\n' "$what" "$conns" "$rate" "$p50" "$p99" \
      "$nrate" "$np50" "$np99" "$ratio"
    [ "$fail" = 0 ] && [ "$nfail" = 0 ] || echo "  (failed requests: tavrin $fail, nginx $nfail)"
  done
done

echo
read -r new kept fail < <("$client" connect $service_port "$work/check.$service_port" 200)
read -r nnew nkept _ < <("$client" connect "$nginx_port" "$work/check.$nginx_port" 200)
echo "check on a new connection against a kept-open one (p50 of 200 each):"
echo "  tavrin: new $new µs, kept-open $kept µs, ratio $(awk -v a="$new" -v b="$kept" 'BEGIN { printf "%.2f", a / b }')"
echo "  nginx:  new $nnew µs, kept-open $nkept µs"
[ "$fail" = 0 ] || echo "  (failed requests: $fail)"

echo
read -r hwm0 rss0 hwm1 rss1 hwm2 rss2 fail < \
  <("$client" close $service_port "$work/check.$service_port" "$close_count" "$service_pid")
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo "memory of the service, $close_count connections that each made a check (MB, peak / resident):"
echo "  before $(mb "$hwm0") / $(mb "$rss0"), all open $(mb "$hwm1") / $(mb "$rss1")," \
  "after they closed $(mb "$hwm2") / $(mb "$rss2")"
# The peak never falls; the kernel's resident counts are kept per processor
# and read a little late, so a difference of a few pages either way is noise.
rise=$((hwm2 > hwm1 ? hwm2 - hwm1 : 0))
echo "  peak raised by the closing: $(mb "$rise") MB; by the whole run: $(mb $((hwm2 - hwm0))) MB"
[ "$fail" = 0 ] || echo "  (failed requests: $fail)"

echo exit >&3
exec 3>&-
kill "$nginx_pid" 2>/dev/null || true
wait "$service_pid" || true
