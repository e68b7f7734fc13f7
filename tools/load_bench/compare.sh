#!/usr/bin/env bash
# Compares the answers of two builds of the service, byte for byte: each
# program runs in a private network namespace on port 225 with the same
# lexicon and settings, and answers "/api/v2/check" for the load paragraph
# (odstavek.txt) and then every line of every text file of the corpus folder,
# one check a line. The answers go to one file per program (one JSON a line);
# the script prints how many checks differ and the first differing lines.
# Use it before a change that must not alter any result: build the old and
# the new program, then
#   TAVRIN_DATA=build-test/lexdata tools/load_bench/compare.sh old/tavrin new/tavrin
#
# Usage: tools/load_bench/compare.sh old-program new-program [corpus folder]
#   TAVRIN_DATA      folder holding PRSLSL.QDX (required: the real lexicon)
#   TAVRIN_MEMORY=1  the data file read into memory at start (default: from disk)
#   TAVRIN_KEEP=dir  keep the answer files in dir
#   TAVRIN_NEW_CONNECTIONS=1  every check on a connection of its own (the
#                    service then hands checkers from closed connections to
#                    new ones, so each check runs on a checker that other
#                    texts used before it)
# Exits 0 when every answer is the same, 1 when any differs. Must run as root
# (network namespace, port 225).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${TAVRIN_COMPARE_INSIDE:-}" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 old-program new-program [corpus folder]" >&2; exit 2; }
  [ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
  [ -n "${TAVRIN_DATA:-}" ] && [ -f "$TAVRIN_DATA/PRSLSL.QDX" ] ||
    { echo "TAVRIN_DATA must name a folder holding PRSLSL.QDX" >&2; exit 2; }
  command -v curl >/dev/null || { echo "curl is needed" >&2; exit 2; }
  old="$(realpath "$1")" new="$(realpath "$2")"
  corpus="$(realpath "${3:-/work/shared/data/corpus}")"
  out="${TAVRIN_KEEP:-$(mktemp -d)}"
  mkdir -p "$out"
  # The texts: the paragraph first, then the corpus lines.
  { tr -d '\n' <"$here/odstavek.txt"; echo; cat "$corpus"/*.txt; } >"$out/texts"
  for which in old new; do
    program="$old"; [ "$which" = new ] && program="$new"
    TAVRIN_COMPARE_INSIDE=1 unshare -n -m bash "$0" "$program" "$out/texts" "$out/$which.jsonl"
  done
  total="$(wc -l <"$out/old.jsonl")"
  differing="$(diff <(cat -n "$out/old.jsonl") <(cat -n "$out/new.jsonl") | grep -c '^<' || true)"
  echo "checks: $total, differing: $differing"
  if [ "$differing" -ne 0 ]; then
    diff <(cat -n "$out/old.jsonl") <(cat -n "$out/new.jsonl") | head -20
  fi
  [ -n "${TAVRIN_KEEP:-}" ] || rm -rf "$out"
  [ "$differing" -eq 0 ] && [ "$total" -gt 0 ]
  exit
fi

# Inside the namespace: one program answers every text.
program="$1" texts="$2" answers="$3"
ip link set lo up
work="$(mktemp -d)"
trap 'kill "${service_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export TAVRIN_REGISTRY_DIR="$work/registry" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/data"
cp -r "$TAVRIN_DATA"/. "$work/data/"
tools="$(dirname "$program")/tools/regtool/regtool"
"$tools" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' PotZbirke sz "$work/data/"
"$tools" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' SlovarVPomnilniku dword "${TAVRIN_MEMORY:-0}"
. "$(dirname "${BASH_SOURCE[0]}")/servis.sh"
start_service "$program"

# Four keep-alive connections; every answer is written on the line of its
# text, newlines inside an answer escaped, with its status in front.
python3 - "$texts" "$answers" "${TAVRIN_NEW_CONNECTIONS:-0}" <<'PY'
import http.client, sys, threading, urllib.parse
new_connections = sys.argv[3] == "1"
texts = open(sys.argv[1], encoding="utf-8").read().split("\n")
if texts and texts[-1] == "":
    texts.pop()
answers = [None] * len(texts)
def work(first):
    c = http.client.HTTPConnection("127.0.0.1", 225, timeout=120)
    for i in range(first, len(texts), 4):
        body = urllib.parse.urlencode({"language": "sl", "text": texts[i]})
        for attempt in range(3):
            try:
                c.request("POST", "/api/v2/check", body,
                          {"Content-Type": "application/x-www-form-urlencoded; charset=utf-8"})
                r = c.getresponse()
                data = r.read()
                break
            except (http.client.HTTPException, OSError):
                c.close()
                c = http.client.HTTPConnection("127.0.0.1", 225, timeout=120)
        else:
            answers[i] = "NO ANSWER"
            continue
        if new_connections:
            c.close()
            c = http.client.HTTPConnection("127.0.0.1", 225, timeout=120)
        answers[i] = "%d %s" % (r.status, data.decode("utf-8", "replace").replace("\\", "\\\\").replace("\n", "\\n"))
threads = [threading.Thread(target=work, args=(k,)) for k in range(4)]
for t in threads: t.start()
for t in threads: t.join()
with open(sys.argv[2], "w", encoding="utf-8") as f:
    for a in answers:
        f.write(a + "\n")
PY

echo exit >&3
exec 3>&-
wait "$service_pid" || true
