#!/usr/bin/env bash
# Builds the Slovenian lexicon data file from open data.
#
#   tools/lexdata/import.sh WORK_FOLDER [LEXC]
#
# Installs the Debian packages of the morphology (apertium-hbs-slv) and of
# its printer (lttoolbox-dev) when they are missing, prints the Slovenian
# analyser and generator, maps them with tools/lexdata/lexdata.py through
# data/sl/tags.tsv, adds our supplement, extension, induced lemmas, proper names (propernames.tsv,
# personalnames.tsv, placenames.tsv, inhabitantnames.tsv), frequent common words (commonwords.tsv, commonforms.tsv),
# acronyms (acronyms.tsv, publicacronyms.tsv), names,
# letters and prefix adverbs (data/sl/), makes the multi-word units of the entries with
# blanks (units.py) and the valency records (valency.py, data/sl/valency.txt), and compiles the result with lexc into
# WORK_FOLDER/PRSLSL.QDX, with our phrase patterns (data/sl/phrases.txt)
# beside it as WORK_FOLDER/PRSLXXAN.TXT. Everything
# derived from the imported data stays in WORK_FOLDER, never in the source
# tree (the morphology is GPL-2+). Steps whose inputs have not changed are
# skipped, so running it again is quick.
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="${1:?usage: import.sh WORK_FOLDER [LEXC]}"
lexc="${2:-}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

packages=(apertium-hbs-slv lttoolbox-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

src=/usr/share/apertium/apertium-hbs-slv
morf="$src/slv-hbs.automorf.bin"
gen="$src/hbs-slv.autogen.bin"
data="$here/data/sl"
tool="$here/tools/lexdata"

# True when $1 is missing or older than any of the later files.
stale() {
  local target="$1"; shift
  [ -e "$target" ] || return 0
  for f in "$@"; do [ "$f" -nt "$target" ] && return 0; done
  return 1
}

stale "$work/morf.att" "$morf" && lt-print -H "$morf" > "$work/morf.att.tmp" && mv "$work/morf.att.tmp" "$work/morf.att"
stale "$work/gen.att" "$gen" && lt-print -H "$gen" > "$work/gen.att.tmp" && mv "$work/gen.att.tmp" "$work/gen.att"

inputs=("$work/morf.att" "$work/gen.att" "$data/tags.tsv" "$data/supplement.tsv" "$data/extension.tsv"
        "$data/induced.tsv" "$data/propernames.tsv" "$data/personalnames.tsv" "$data/placenames.tsv" "$data/inhabitantnames.tsv" "$data/commonwords.tsv" "$data/commonforms.tsv" "$data/acronyms.tsv" "$data/publicacronyms.tsv" "$data/names.tsv" "$data/letters.txt" "$data/prefixes.tsv" "$tool/lexdata.py" "$tool/att.py" "$tool/mend.py" "$tool/participles.py" "$tool/adverbs.py" "$tool/verbalnouns.py"
        "$tool/units.py")
if stale "$work/forms.tsv" "${inputs[@]}" || stale "$work/units.tsv" "${inputs[@]}"; then
  python3 "$tool/lexdata.py" --morf "$work/morf.att" --gen "$work/gen.att" --tags "$data/tags.tsv" \
      --supplement "$data/supplement.tsv" --extension "$data/extension.tsv" --extension "$data/induced.tsv" \
      --extension "$data/propernames.tsv" --extension "$data/personalnames.tsv" --extension "$data/placenames.tsv" --extension "$data/inhabitantnames.tsv" \
      --extension "$data/commonwords.tsv" \
      --acronyms "$data/acronyms.tsv" --acronyms "$data/publicacronyms.tsv" --names "$data/names.tsv" --letters "$data/letters.txt" -o "$work/forms.tsv" \
      --last "$data/prefixes.tsv" --last "$data/commonforms.tsv" --units "$work/units.tsv" \
      2> "$work/report.txt"
  cat "$work/report.txt" >&2
fi

# The verb valency records and the paired conjunctions (data/sl/valency.txt,
# our own text) become government blocks of their entries.
# Each verb with a record gets a neutral sense description, named on its
# readings (forms_v.tsv), since the parser takes a record only from a sense.
# The nouns of data/sl/nounclasses.txt name the person or thing class on
# their readings; the two classes are the special ids that the records'
# person and thing roles relate to. The place names of data/sl/places.txt
# name the preposition they take ("na Bledu", "v Ljubljani"), the
# replaceable words of data/sl/replacements.txt the words to offer instead,
# and the words of data/sl/wordflags.txt their extra flags. The usages of
# data/sl/usage.txt become sense entries of their verbs, with the correct
# frames as derived lemmas (lemmas.tsv).
if stale "$work/government.tsv" "$data/valency.txt" "$work/forms.tsv" "$work/units.tsv" "$tool/valency.py" ||
   stale "$work/forms_v.tsv" "$work/forms.tsv" "$data/nounclasses.txt" "$data/places.txt" "$data/replacements.txt" \
     "$data/wordflags.txt" "$data/usage.txt" "$tool/valency.py" ||
   stale "$work/lemmas.tsv" "$data/usage.txt" "$tool/valency.py" ||
   stale "$work/special.tsv" "$data/nounclasses.txt"; then
  python3 "$tool/valency.py" --forms "$work/forms.tsv" --units "$work/units.tsv" -o "$work/government.tsv" \
      --senses "$work/senses.tsv" --forms-out "$work/forms_v.tsv" \
      --classes "$data/nounclasses.txt" --classes "$data/places.txt" --special "$work/special.tsv" \
      --replacements "$data/replacements.txt" --word-flags "$data/wordflags.txt" \
      --usage "$data/usage.txt" --lemmas-out "$work/lemmas.tsv" "$data/valency.txt"
fi

if [ -z "$lexc" ]; then
  for c in "$here/build/tools/lexc/lexc" "$here/build-test/tools/lexc/lexc"; do
    [ -x "$c" ] && { lexc="$c"; break; }
  done
fi
if [ -z "$lexc" ]; then
  # No build at hand: build only the compiler.
  cmake -S "$here" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/build" --target lexc --parallel "$(nproc)" >/dev/null
  lexc="$work/build/tools/lexc/lexc"
fi
if stale "$work/PRSLSL.QDX" "$work/forms_v.tsv" "$work/units.tsv" "$work/government.tsv" "$work/senses.tsv" \
     "$work/special.tsv" "$work/lemmas.tsv" "$lexc"; then
  SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(stat -c %Y "$data/tags.tsv")}" \
    "$lexc" -o "$work/PRSLSL.QDX" "$work/forms_v.tsv" --units "$work/units.tsv" \
      --government "$work/government.tsv" --descriptions "$work/senses.tsv" --special "$work/special.tsv" \
      --lemmas "$work/lemmas.tsv"
fi
# The phrase patterns (our own text) go beside the data file, where the
# shared dictionary reads them.
if stale "$work/PRSLXXAN.TXT" "$data/phrases.txt"; then
  cp "$data/phrases.txt" "$work/PRSLXXAN.TXT.tmp" && mv "$work/PRSLXXAN.TXT.tmp" "$work/PRSLXXAN.TXT"
fi
echo "import: $work/PRSLSL.QDX"
