#!/usr/bin/env bash
# Load benchmark of the web service (a script, not a test). In a private
# network namespace it runs the service in the console on port 225 and
# nginx-light on port 8080 with static files of the same sizes as the
# service's answers, then drives both with wrk over keep-alive connections
# (1 and 64 connections): "/api/v2/languages", and "/api/v2/check" with the
# 1,000-character paragraph of odstavek.txt. Prints answers per second,
# median and 99th-percentile latency, the ratio to nginx, and the service's
# peak resident memory.
#
# Usage: tools/load_bench/run.sh [program] [seconds per run]
#   program defaults to build/tavrin (build it with scripts/run-service.sh or
#   cmake); must run as root (network namespace, port 225).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/tavrin}")"
seconds="${2:-10}"

if [ -z "${TAVRIN_BENCH_INSIDE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
  missing=()
  command -v wrk >/dev/null || missing+=(wrk)
  command -v nginx >/dev/null || missing+=(nginx-light)
  command -v curl >/dev/null || missing+=(curl)
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  TAVRIN_BENCH_INSIDE=1 exec unshare -n -m bash "$0" "$program" "$seconds"
fi

ip link set lo up
work="$(mktemp -d)"
trap 'kill "${nginx_pid:-}" "${service_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The engine needs a data file: the test fixture lexicon, compiled by the
# build's lexc (TAVRIN_DATA names a folder with a real one instead).
. "$(dirname "${BASH_SOURCE[0]}")/servis.sh"
prepare_data "$program" "$root"

# The service, its console kept open on a pipe.
start_service "$program"

# The check request body: the paragraph form-encoded.
text="$(tr -d '\n' <"$here/odstavek.txt")"
# curl encodes it into the URL it would fetch (nothing listens on port 1).
url="$(curl -s -o /dev/null -w '%{url_effective}' --get --data-urlencode "x=$text" http://127.0.0.1:1/ || true)"
body="language=sl&text=${url#*\?x=}"
printf '%s' "$body" >"$work/body"
# The scripts count the final answers (status 200) and the run prints those
# per second, so an interim "100 Continue" (sent only when a request asks
# for it) would never be counted as an answer.
cat >"$work/count.lua" <<'LUA'
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init() answers = 0 end
function response(status, headers, body) if status == 200 then answers = answers + 1 end end
function done(summary, latency, requests)
  local n = 0
  for _, t in ipairs(threads) do n = n + t:get("answers") end
  io.write(string.format("ANSWERS %.2f\n", n / (summary.duration / 1e6)))
end
LUA
cat "$work/count.lua" >"$work/check.lua"
cat >>"$work/check.lua" <<LUA
local f = io.open("$work/body", "rb")
wrk.method = "POST"
wrk.body = f:read("*a")
f:close()
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded; charset=utf-8"
LUA

# nginx with files of the answers' sizes.
mkdir -p "$work/www"
curl -s http://127.0.0.1:225/api/v2/languages >"$work/www/languages"
curl -s --data-binary @"$work/body" -H 'Content-Type: application/x-www-form-urlencoded' \
  http://127.0.0.1:225/api/v2/check >"$work/www/check"
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx.err;
events { worker_connections 1024; }
http {
  access_log off;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:8080;
    root $work/www;
    default_type application/json;
  }
}
CONF
# nginx's workers drop root: they must be able to read the files.
chmod 755 "$work" "$work/www"
chmod 644 "$work/www/languages" "$work/www/check"
nginx -c "$work/nginx.conf" &
nginx_pid=$!
for _ in $(seq 1 500); do
  curl -s -o /dev/null http://127.0.0.1:8080/languages && break
  sleep 0.02
done

# One wrk run: prints "answers/s median p99" (the latencies are wrk's, per
# message it received).
measure() {
  local url="$1" connections="$2" script="$3"
  wrk --latency -t "$(( connections < 8 ? connections : 8 ))" -c "$connections" -d "${seconds}s" -s "$script" "$url" |
    awk '$1=="ANSWERS" {rps=$2} $1=="50%" {p50=$2} $1=="99%" {p99=$2} END {print rps, p50, p99}'
}

printf '%-10s %5s %14s %10s %10s %14s %8s\n' endpoint conns "tavrin ans/s" median p99 "nginx ans/s" ratio
for endpoint in languages check; do
  for connections in 1 64; do
    if [ "$endpoint" = check ]; then
      read -r rps p50 p99 < <(measure "http://127.0.0.1:225/api/v2/check" "$connections" "$work/check.lua")
    else
      read -r rps p50 p99 < <(measure "http://127.0.0.1:225/api/v2/languages" "$connections" "$work/count.lua")
    fi
    read -r nrps _ _ < <(measure "http://127.0.0.1:8080/$endpoint" "$connections" "$work/count.lua")
    ratio="$(awk -v a="$rps" -v b="$nrps" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
    printf '%-10s %5s %14s %10s %10s %14s %8s\n' "$endpoint" "$connections" "$rps" "$p50" "$p99" "$nrps" "$ratio"
  done
done
echo "service peak resident memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$service_pid/status")"
echo "answer sizes: languages $(stat -c %s "$work/www/languages") B, check $(stat -c %s "$work/www/check") B"

echo exit >&3
exec 3>&-
wait "$service_pid" || true
