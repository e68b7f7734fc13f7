#!/usr/bin/env python3
"""Proposes place names from Debian's iso-codes that the lexicon lacks: the
Slovenian names of the world's countries (ISO 3166-1, through the package's
Slovenian catalogue) and Slovenia's municipalities (ISO 3166-2:SI, named
after their seats), each with an imported model name chosen by its ending.

    isonames.py FORMS_TSV [--iso DIR] [--locale DIR] [-o PROPOSALS]

FORMS_TSV is the import's output. A name is proposed when it is one word
(the parts of a double municipality name, Hrpelje-Kozina, count alone),
written with a capital, and no form of the lexicon. Output: name, class,
gender, model, the evidence (the ISO code) in the extension format; the rows
go into data/sl/ only after review, since the ending does not tell every
name's declension (Trebnje and Kozje decline as adjectives, Gorje is a
plural, names in -ci take the genitive -ec that no imported model has).
"""

import argparse
import gettext
import json
import os
import re
import sys

# By the name's ending, longest first: gender and model. A name no ending
# fits is left out.
_MODELS = (
    ("ska", "z", "Danska"), ("ška", "z", "Danska"), ("čka", "z", "Danska"),
    ("ice", "z", "Jesenice"), ("je", "s", "Velenje"),
    ("sko", "s", "Krško"), ("ško", "s", "Krško"), ("no", "s", "Krško"),
    ("ija", "z", "Islandija"), ("a", "z", "Ljubljana"),
    ("ec", "m", "Gradec"), ("j", "m", "Ptuj"), ("o", "m", "Kongo"),
    ("i", "m", "Karpati"), ("e", "z", "Jesenice"),
)
_CONSONANT_END = re.compile(r"[bcčdfghklmnprsštvzž]$")
_NAME = re.compile(r"^[A-ZČŠŽ][a-zčšž]+$")


def model_of(name):
    """The gender and model proposed for a name by its ending, or None."""
    for ending, gender, model in _MODELS:
        if name.endswith(ending):
            return gender, model
    if _CONSONANT_END.search(name):
        return "m", "Maribor"
    return None


def catalogue(locale, domain):
    with open(os.path.join(locale, f"{domain}.mo"), "rb") as f:
        return gettext.GNUTranslations(f)


def iso_names(iso, locale):
    """(name, code) pairs: country names in Slovenian, municipality names."""
    with open(os.path.join(iso, "iso_3166-1.json"), encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    sl = catalogue(locale, "iso_3166-1")
    for c in countries:
        for key in ("name", "common_name"):
            if key in c:
                yield sl.gettext(c[key]), c["alpha_2"]
    with open(os.path.join(iso, "iso_3166-2.json"), encoding="utf-8") as f:
        parts = json.load(f)["3166-2"]
    for c in parts:
        if c["code"].startswith("SI-"):
            for piece in c["name"].split("-"):
                yield piece, c["code"]


def propose(names, known):
    rows, seen = [], set()
    for name, code in names:
        if not _NAME.match(name) or name in known or name in seen:
            continue
        chosen = model_of(name)
        if chosen is None:
            continue
        seen.add(name)
        rows.append((name, "S", chosen[0], chosen[1], code))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("forms")
    ap.add_argument("--iso", default="/usr/share/iso-codes/json")
    ap.add_argument("--locale", default="/usr/share/locale/sl/LC_MESSAGES")
    ap.add_argument("-o", "--output")
    args = ap.parse_args()
    known = set()
    with open(args.forms, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                known.add(line.split("\t", 1)[0])
    rows = propose(iso_names(args.iso, args.locale), known)
    out = open(args.output, "w", encoding="utf-8") if args.output else sys.stdout
    for row in rows:
        out.write("\t".join(row) + "\n")
    if args.output:
        out.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
