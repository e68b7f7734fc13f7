#!/usr/bin/env bash
# Builds the Slovenian lexicon data file from open data and installs it as
# OUTPUT_FOLDER/PRSLSL.QDX (the folder the "PotZbirke" setting names), with
# the phrase patterns beside it as OUTPUT_FOLDER/PRSLXXAN.TXT.
#
#   tools/lexdata/build.sh OUTPUT_FOLDER
#
# Work files stay in $TAVRIN_LEXDATA_WORK (default build/lexdata in the
# source tree), so a second run only redoes what changed. LEXC may name a
# built compiler; otherwise the one of build/ or build-test/ is used, or one
# is built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:?usage: build.sh OUTPUT_FOLDER}"
work="${TAVRIN_LEXDATA_WORK:-$here/build/lexdata}"
"$here/tools/lexdata/import.sh" "$work" "${LEXC:-}"
mkdir -p "$out"
# Copy then rename, so a service reading the folder never sees half a file.
for f in PRSLSL.QDX PRSLXXAN.TXT; do
  cp "$work/$f" "$out/$f.tmp"
  mv -f "$out/$f.tmp" "$out/$f"
done
echo "installed $out/PRSLSL.QDX and $out/PRSLXXAN.TXT"
