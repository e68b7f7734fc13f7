# Sourced by the load scripts.
#
# prepare_data PROGRAM ROOT: a private registry under $work whose lexicon
# folder holds the test fixture lexicon, compiled by PROGRAM's build's lexc,
# or a copy of the folder TAVRIN_DATA names.
prepare_data() {
  local program="$1" fixture="$2/engine/lexicon/tests/data"
  export TAVRIN_REGISTRY_DIR="$work/registry" XDG_CONFIG_HOME="$work/config"
  mkdir -p "$work/data"
  if [ -n "${TAVRIN_DATA:-}" ]; then
    cp -r "$TAVRIN_DATA"/. "$work/data/"
  else
    "$(dirname "$program")/tools/lexc/lexc" --date 2460000 --lemmas "$fixture/lemmas.tsv" \
      --descriptions "$fixture/descriptions.tsv" --government "$fixture/government.tsv" \
      --units "$fixture/units.tsv" --special "$fixture/fixed_ids.tsv" \
      -o "$work/data/PRSLSL.QDX" "$fixture/forms.tsv"
  fi
  "$(dirname "$program")/tools/regtool/regtool" set HKLM 'SOFTWARE\Korvel\Tarvek\LTXOdj' \
    PotZbirke sz "$work/data/" 2>/dev/null || true
}

# start_service PROGRAM: starts PROGRAM in "fg" with its console kept
# open on a pipe in the folder $work (fd 3 is the console; "exit" on it
# stops the service), sets $service_pid, and waits until it answers on
# port 225.
start_service() {
  mkfifo "$work/console"
  "$1" fg <"$work/console" >"$work/service.out" 2>&1 &
  service_pid=$!
  exec 3>"$work/console"
  for _ in $(seq 1 500); do
    curl -s -o /dev/null http://127.0.0.1:225/api/v2/languages && break
    sleep 0.02
  done
}
