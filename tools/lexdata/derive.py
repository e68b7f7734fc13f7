#!/usr/bin/env python3
"""Proposes lemmas made by regular word formation from lemmas the lexicon
has, each accepted on evidence that its own forms are in use.

    derive.py FORMS_TSV EVIDENCE... [--listed LIST]... [-o PROPOSALS]

FORMS_TSV is the import's output (the built lexicon's forms); EVIDENCE are
word lists or texts, read as in grow.py: only as evidence that a form is in
use, never accepted as words. The formations (the first two inflected like
the lemma they are made from, the others like the model named):

- ne- before an adjective (premišljen: nepremišljen), with its forms;
- a verbal prefix before a verb in -iti, -eti, -niti or before a
  perfective verb (lomiti: zlomiti, staviti: pristaviti, sesti: zasesti);
  the new verb is perfective. Prefixed imperfectives in -ati are left out:
  whether they are perfective (zamolčati) or not (odtekati) the form does
  not tell;
- -ost after the stem of an adjective in -en, -ljiv, -ski (drugačen:
  drugačnost, utemeljen: utemeljenost), a feminine noun;
- -nje after an imperfective verb in -ati (citirati: citiranje), a
  neuter noun inflected like pisanje;
- the possessive adjective in -ov, -ev of a masculine noun or name
  (slikar: slikarjev, Trubar: Trubarjev), made from its genitive, when the
  evidence has forms of it with an ending no noun has (-ega, -emu, -imi,
  -ima); inflected like Prešernov;
- the present participle of an imperfective verb, from its third person
  plural (delajo: delajoč, obvladujejo: obvladujoč, govorijo: govoreč), on
  the same evidence; inflected like vladajoč;
- an adjective in -ski, -ški, -čki, -ljiv or with a fleeting e in -čen,
  -ten, -len, -ven, -den (balkonski, oprijemljiv, forenzičen,
  forenzična), when the evidence has its forms, among them the
  genitive in -ega that no noun has; inflected like slovenski, zanesljiv,
  pomemben.

A model must be an imported lemma (the import copies no other): --listed
names our lists (extension.tsv, induced.tsv, ...) whose lemmas are not.

A candidate is proposed when the evidence has its lemma (but for
adjectives, possessives and participles) and at least MIN distinct forms of it that the lexicon does not know
yet, and it is no lemma already.

Output, most attested first: lemma, class, gender or aspect, model lemma,
attested new forms, the attested forms; the first four fields are a row
of data/sl/induced.tsv. Rows go into data/sl/ only after a reviewed random
sample holds (see the lexicon's notes in docs/ARCHITECTURE.md).
"""

import argparse
import os
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grow  # noqa: E402


# The fewest attested new forms of each formation.
_MIN = {"ne": 3, "prefix": 3, "ost": 2, "nje": 2, "adjective": 4, "possessive": 3, "participle": 3}
_POSSESSIVE_ENDINGS = ("", "a", "o", "e", "i", "ega", "emu", "em", "im", "ih", "imi", "ima")
_ADJECTIVE_ONLY = ("ega", "emu", "imi", "ima")
_NJE_ENDINGS = ("e", "a", "u", "em", "ema", "i", "", "ih")
# Adjectives known by their endings alone: how the stem before the endings
# ends, how many letters of it go and what comes after in the lemma (the
# fleeting e of forenzičen, forenzična), and the model.
_ADJECTIVES = (("sk", 0, "i", "slovenski"), ("šk", 0, "i", "slovenski"), ("čk", 0, "i", "slovenski"),
               ("ljiv", 0, "", "zanesljiv"), ("čn", 1, "en", "pomemben"), ("tn", 1, "en", "pomemben"),
               ("ln", 1, "en", "pomemben"), ("vn", 1, "en", "pomemben"), ("dn", 1, "en", "pomemben"))
# A lemma this short whose genitive ends this many longer attested ones is
# more likely a piece of them (cijski of -acijski, -icijski) than a word.
_PIECE_LENGTH = 7
_PIECE_OF = 3
_ADJECTIVE_ENDINGS = ("a", "o", "e", "i", "ega", "emu", "em", "im", "ih", "imi", "ima")
_PREFIXES = ("pre", "pri", "po", "na", "za", "iz", "raz", "od", "do", "ob", "pod", "nad", "pred", "pro",
             "vz", "s", "z", "v", "u", "o")
# A base this short is more often a piece of another word than a verb
# (iti, vzeti) and its prefixed verbs change their stem.
_SHORTEST_BASE = 5
# Suffixes of adjectives that make regular nouns in -ost.
_OST_FROM = ("en", "ljiv", "ičen", "iven", "ski")
# Verbs whose prefixed verbs conjugate otherwise (dreti, derem: podreti,
# podrem; počiti, počim: spočiti, spočijem).
_OTHER_WHEN_PREFIXED = {"dreti", "počiti"}


def generated(lines):
    return {form for form, _, gen in lines if gen}


def propose(entries, known, seen, listed=frozenset()):
    """`listed`: lemmas of our own lists, which are no models (the import
    copies only imported tables)."""
    lemmas = {e.rsplit("+", 1)[0] for e in entries}
    rows = {}

    def offer(lemma, cls, gender, model, forms, kind):
        if lemma in rows or (lemma in lemmas and kind != "possessive"):
            return
        if not lemma.islower() and not (kind == "possessive" and lemma[1:].islower()):
            return
        if kind in ("possessive", "participle") and not any(f.endswith(_ADJECTIVE_ONLY) and f in seen for f in forms):
            return  # -ov, -ova are also a noun's forms: an adjective's own must be in use
        if kind not in ("adjective", "possessive", "participle") and lemma not in seen:
            return  # an adjective's lemma is rarer than its other forms
        attested = sorted(f for f in forms if f not in known and f in seen)
        if len(attested) >= _MIN[kind]:
            rows[lemma] = (lemma, cls, gender, model, attested)

    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if not lemma.isalpha() or not lemma.islower():
            continue
        forms = generated(lines)
        if len(forms) < 5:
            continue
        if cls == "P" and not lemma.startswith("ne") and len(lemma) >= 4:
            positive = {f for f in forms if f.startswith(lemma[:3])}
            if lemma not in listed:
                offer("ne" + lemma, "P", "-", lemma, {"ne" + f for f in positive}, "ne")
            if lemma.endswith(_OST_FROM):
                feminine = [f for f, t, g in lines if g and t[:6] == "Pdozei"]
                if len(feminine) == 1 and feminine[0].endswith("a"):
                    stem = feminine[0][:-1]
                    if lemma.endswith("ski"):
                        stem = lemma[:-1]  # človeški: človeškost
                    offer(stem + "ost", "S", "z", "možnost",
                          {stem + e for e in ("ost", "osti", "ostjo", "ostma", "ostmi", "ostih", "ostim")}, "ost")
        elif cls == "S" and len(lemma) >= 3:
            # The possessive adjective of a masculine noun or name, from its
            # genitive: Trubarja: Trubarjev, posameznika: posameznikov.
            genitive = [f for f, t, g in lines if g and t[2:5] == "mer"]
            if len(genitive) == 1 and genitive[0].endswith("a") and genitive[0][:2] == lemma[:2]:
                stem = genitive[0][:-1]
                made = stem + ("ev" if stem.endswith(("c", "č", "š", "ž", "j")) else "ov")
                if made + "+P" not in entries:
                    offer(made, "P", "-", "Prešernov", {made + e for e in _POSSESSIVE_ENDINGS}, "possessive")
        elif cls == "G" and len(lemma) >= _SHORTEST_BASE:
            aspect = next((t[14] for _, t, _ in lines if len(t) > 14), "-")
            plural = [f for f, t, g in lines if g and t[:9] == "Gppstm--n"]
            if aspect == "n" and len(plural) == 1:
                # The present participle: delajo: delajoč, obvladujejo:
                # obvladujoč, govorijo: govoreč.
                f = plural[0]
                made = f + "č" if f.endswith("ajo") else f[:-3] + "oč" if f.endswith("ejo") else \
                    f[:-3] + "eč" if f.endswith("ijo") else None
                if made and made + "+P" not in entries:
                    offer(made, "P", "-", "vladajoč", {made + e for e in _POSSESSIVE_ENDINGS}, "participle")
            if lemma.endswith("ati") and aspect == "n":
                stem = lemma[:-2] + "nj"  # delati: delanje
                offer(stem + "e", "S", "s", "pisanje", {stem + e for e in _NJE_ENDINGS}, "nje")
            if not (aspect == "d" or lemma.endswith(("iti", "eti", "niti"))):
                continue
            if lemma in listed or lemma in _OTHER_WHEN_PREFIXED or lemma.startswith(_PREFIXES) and lemma.endswith(("ovati", "evati")):
                continue
            for p in _PREFIXES:
                if lemma.startswith(p):
                    continue  # pre + prebiti, po + pomeriti: not made twice
                offer(p + lemma, "G", "d", lemma, {p + f for f in forms}, "prefix")
    # Adjectives that the evidence has with their own endings: found by
    # their genitive (forenzičnega), whose stem gives the lemma.
    genitives = {w for w in seen if w.islower() and w.endswith("ega") and len(w) >= 8}
    ends = defaultdict(set)  # a short genitive -> the longer ones ending in it
    for w in seen:
        if w.endswith("ega"):
            for n in range(8, min(len(w), _PIECE_LENGTH + 2)):
                if w[-n:] in genitives:
                    ends[w[-n:]].add(w)
    for w in genitives:
        stem = w[:-3]
        for suffix, cut, add, model in _ADJECTIVES:
            if not stem.endswith(suffix):
                continue
            lemma = stem[:len(stem) - cut] + add
            if lemma in known or lemma in lemmas or lemma in rows or grow.caron_twin(lemma, known, seen):
                break
            if cut and stem[:-1] + "ena" in seen:
                break  # a participle that keeps its e (naučen, naučena)
            if add == "i" and stem in seen:
                break  # plosk, ploskega: the lemma is no -ski adjective
            if len(lemma) <= _PIECE_LENGTH and len(ends.get(w, ())) >= _PIECE_OF:
                break  # cijskega, janskega: a piece of longer adjectives
            forms = {stem + e for e in _ADJECTIVE_ENDINGS} | {lemma}
            offer(lemma, "P", "-", model, forms, "adjective")
            break
    return sorted(rows.values(), key=lambda r: (-sum(seen[f] for f in r[4]), r[0]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("forms")
    ap.add_argument("evidence", nargs="+")
    ap.add_argument("--listed", action="append", default=[],
                    help="a list of data/sl whose lemmas (first field) are no models")
    ap.add_argument("-o", "--output", default="-")
    args = ap.parse_args()
    entries, known = grow.read_forms(args.forms)
    seen = grow.read_evidence(args.evidence)
    listed = set()
    for path in args.listed:
        with open(path, encoding="utf-8") as f:
            listed.update(line.split("\t", 1)[0] for line in f if not line.startswith("#"))
    rows = propose(entries, known, seen, frozenset(listed))
    out = sys.stdout if args.output == "-" else open(args.output, "w", encoding="utf-8")
    for lemma, cls, gender, model, attested in rows:
        out.write(f"{lemma}\t{cls}\t{gender}\t{model}\t{len(attested)}\t{','.join(attested)}\n")
    print(f"derive: {len(rows)} lemmas proposed", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
