#!/usr/bin/env bash
# The Slovenian lexicon's data test: builds the full data file (installing
# the source packages when missing) and holds it to its floors:
# - lenient token coverage of each measuring corpus at least FLOOR percent;
# - on the treebank of edited prose, known tokens (lenient) at least
#   TREEBANK_FLOOR percent and the synthetic typos flagged and corrected at
#   least TYPO_FLOORS percent (lexconllu; the typos are a fixed draw of
#   TYPO_SEED over the treebank's words, so that two lexicons' figures
#   compare);
# - none of data/sl/misspellings.txt accepted;
# - every word of data/sl/words.tsv read and generated as listed;
# - every lemma pattern of data/sl/patterns.txt names a reading.
# Prints the figures. The floor is the coverage reached so far: raise it as
# the lexicon grows, never lower it.
#
#   tools/lexdata/check.sh WORK_FOLDER LEXC LEXCOV [LEXCONLLU]
# The corpora are the *.txt files of $TAVRIN_CORPUS (default
# /work/shared/data/corpus); without that folder coverage is not measured.
# The treebank is $TAVRIN_TREEBANK (default
# /work/shared/data/ud-ssj/sl_ssj-ud-dev.conllu); without it, or without
# LEXCONLLU, the treebank is not measured.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="${1:?usage: check.sh WORK_FOLDER LEXC LEXCOV}"
lexc="${2:?}"
lexcov="${3:?}"
FLOOR=97.9
TREEBANK_FLOOR=97.35
TYPO_FLOORS=98,86
TYPO_SEED=1
lexconllu="${4:-}"

start=$(date +%s%N)
"$here/tools/lexdata/import.sh" "$work" "$lexc"
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "import: $ms ms, data file $(stat -c %s "$work/PRSLSL.QDX") bytes"

corpus="${TAVRIN_CORPUS:-/work/shared/data/corpus}"
corpora=()
if [ -d "$corpus" ]; then
  corpora=("$corpus"/*.txt)
else
  echo "check: no corpus folder $corpus; coverage not measured"
fi
"$lexcov" --top 20 --floor "$FLOOR" --misspellings "$here/data/sl/misspellings.txt" \
    --words "$here/data/sl/words.tsv" --patterns "$here/data/sl/patterns.txt" "$work" "${corpora[@]}"

treebank="${TAVRIN_TREEBANK:-/work/shared/data/ud-ssj/sl_ssj-ud-dev.conllu}"
if [ -n "$lexconllu" ] && [ -f "$treebank" ]; then
  echo "typos: a fixed draw (seed $TYPO_SEED), the same words and typos for every lexicon that knows them"
  # The service's parse time of a sentence (250 ms): a typo's suggestion
  # follows the parse, so on a loaded machine the figure may move by a typo
  # or two; the measure by hand takes --sentence-ms 60000 for figures that
  # do not (under the sanitizers that costs this test three minutes).
  "$lexconllu" --top 20 --floor "$TREEBANK_FLOOR" --typo-floors "$TYPO_FLOORS" --seed "$TYPO_SEED" \
      "$work" "$treebank"
else
  echo "check: no treebank $treebank or no lexconllu; treebank not measured"
fi
