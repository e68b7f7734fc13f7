#!/usr/bin/env bash
# Seeds the engine settings with regtool the way a set-up script does and
# reads them back. Usage: regtool_test.sh path/to/regtool
set -euo pipefail
tool="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export TAVRIN_REGISTRY_DIR="$dir/machine" XDG_CONFIG_HOME="$dir/config"
key='SOFTWARE\Korvel\Tarvek\LTXOdj'

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { [[ "$1" == "$2" ]] || fail "expected [$2], got [$1]"; }

"$tool" set HKLM "$key" PotZbirke sz "/usr/share/tavrin/zbirka"
"$tool" set HKLM "$key" PotSkupnegaSlovarja expand_sz '%HOME%/slovarji'
"$tool" set HKCU "$key" SlovarVPomnilniku dword 0x1
"$tool" set HKLM "$key" Seznam multi_sz ena "dve č"
"$tool" -32 set HKLM "$key" Stevec qword 18446744073709551615

expect "$("$tool" get HKLM "$key" potzbirke)" "/usr/share/tavrin/zbirka"
expect "$("$tool" get HKLM "$key" PotSkupnegaSlovarja)" '%HOME%/slovarji'
expect "$("$tool" get HKCU "$key" SlovarVPomnilniku)" "1"
expect "$("$tool" get HKLM "$key" Seznam)" $'ena\ndve č'
expect "$("$tool" -32 get HKLM "$key" Stevec)" "18446744073709551615"
expect "$("$tool" list HKLM 'SOFTWARE')" $'Korvel\\\nWOW6432Node\\'
expect "$("$tool" list HKLM "$key" | head -1)" '"PotZbirke"=sz:"/usr/share/tavrin/zbirka"'

"$tool" delete HKLM "$key" Seznam
status=0; "$tool" get HKLM "$key" Seznam 2>/dev/null || status=$?
expect "$status" 2
status=0; "$tool" set HKLM "$key" X dword -1 2>/dev/null || status=$?
expect "$status" 1

# A damaged hive is refused and left as it was.
printf '#tavrin-registry 1\n[A]\n"x"=dword:' > "$dir/machine/HKLM.reg"
before="$(cat "$dir/machine/HKLM.reg")"
status=0; "$tool" set HKLM A y dword 1 2>/dev/null || status=$?
expect "$status" 3
expect "$(cat "$dir/machine/HKLM.reg")" "$before"
echo "regtool: all checks passed"
