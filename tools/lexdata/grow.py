#!/usr/bin/env python3
"""Proposes lemmas at scale from evidence: every stem whose distinct word
forms, as a paradigm of the lexicon predicts them, are attested often enough.

    grow.py FORMS_TSV EVIDENCE... [--rules PARADIGMS_TSV] [--share S] [-o PROPOSALS]

FORMS_TSV is the import's output (the built lexicon's forms). EVIDENCE are
word lists (one word a line) or texts (words taken as runs of letters); they
are only read as evidence that a form is in use, never accepted as words.

Paradigms are induced from the lexicon's lemmas of common nouns, verbs and
adjectives, and of proper nouns: the set of endings after the stem that the
lemma and its generated forms share (superlative and elative forms, with
naj- and pre- before the stem, are not counted). Only the paradigms of the
rules file are used (class, gender, model lemma, minimum of attested new
forms): our reviewed choice of paradigms that are regular and common, and of
the model that stands for each.

A candidate is a stem and a paradigm whose lemma the evidence has. It
counts the paradigm's distinct forms attested in the evidence that the
lexicon does not know yet (a form the lexicon already reads for another
lemma is no evidence). It is proposed when those reach the rule's minimum
and, with the forms the lexicon has, half the paradigm (--share: a round on
sparse evidence may ask less, and its review then holds the paradigms);
when its lemma ends as a word of the paradigm does; when one attested form
at least is no form of a paradigm of another class that the evidence also
supports (for a lemma of an ending that makes it a noun, -ija, -ica, -ika,
..., only a paradigm with forms of its own in use counts, and a form no
masculine has must be among the attested); and unless it looks like a misspelling (a caron twin in use), a
piece of longer words, a name's possessive or adjective form, or a name
written in small letters.
Candidates are taken best explained first, and a form an accepted lemma
claims is no evidence for another. Proper names (capitalised paradigms)
need their forms attested capitalised more often than in small letters, so
that a common word at a sentence's start does not count.

The evidence list used for data/sl/induced.tsv is the word list of Debian's
tesseract-ocr-slv (Apache-2.0), unpacked once by hand:
`combine_tessdata -u slv.traineddata slv.` and `dawg2wordlist
slv.lstm-unicharset slv.lstm-word-dawg words.txt` (package tesseract-ocr).
FORMS_TSV is lexdata.py's output without induced.tsv and propernames.tsv.
Later rounds add the Slovenian program messages Debian ships, one message
a line, read from the catalogues with Python's gettext
(GNUTranslations(open(path, "rb"))._catalog for every
/usr/share/locale/sl/LC_MESSAGES/*.mo), and take FORMS_TSV with the rounds
before.

Output, best first: lemma, class, gender (or verb aspect), model lemma,
attested new forms, distinct forms of the paradigm, the attested forms.
Rows go into data/sl/ only after a reviewed random sample holds (see the
lexicon's notes in docs/ARCHITECTURE.md).
"""

import argparse
import re
import sys
from collections import Counter, defaultdict

_WORD = re.compile(r"[^\W\d_]+")



def _ends_soft(word):
    """True for a word ending in a soft consonant (Ptuj, Ptujem; Rim,
    Rimom)."""
    return word[-1:] in _SOFT

def read_forms(path):
    """entry -> list of (form, tag, generated); the set of known forms."""
    entries = defaultdict(list)
    known = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            p = line.rstrip("\n").split("\t")
            if len(p) < 3:
                continue
            known.add(p[0])
            entries[p[1]].append((p[0], p[2], "gen=0" not in p[3:]))
    return entries, known


def read_rules(path):
    """(class, gender, model) -> minimum attested new forms."""
    rules = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            p = line.split("\t")
            if len(p) != 4 or not p[3].isdigit():
                raise ValueError(f"{path}:{number}: expected class, gender, model, minimum")
            rules[(p[0], p[1], p[2])] = int(p[3])
    return rules


def common_prefix(words):
    first, last = min(words), max(words)
    n = 0
    while n < len(first) and n < len(last) and first[n] == last[n]:
        n += 1
    return first[:n]


def entry_paradigm(entry, lines):
    """(class, gender, lemma ending, frozenset of endings, stem) of an entry,
    or None when it has no usable paradigm."""
    lemma, cls = entry.rsplit("+", 1)
    if cls not in ("S", "G", "P") or " " in lemma or "(" in lemma or "-" in lemma:
        return None
    gen = [(form, tag) for form, tag, g in lines if g]
    if len(gen) < 5:
        return None
    plain = [f for f, _ in gen if not f.startswith(("naj", "pre")) or lemma.startswith(f[:3])]
    stem = common_prefix([lemma] + plain)
    if len(stem) < 2:
        return None
    if cls == "S":
        gender = gen[0][1][2] if len(gen[0][1]) > 2 else "-"
    elif cls == "G":
        gender = gen[0][1][14] if len(gen[0][1]) > 14 else "-"
    else:
        gender = "-"
    endings = frozenset(f[len(stem):] for f in plain if f.startswith(stem))
    return cls, gender, lemma[len(stem):], endings, stem


# Prefixes that make a verb perfective (pisati: zapisati), and suffixes of
# imperfectives made from such verbs again (zapisovati).
_PERFECTIVE_PREFIXES = ("pre", "pri", "po", "na", "za", "iz", "raz", "od", "do", "ob", "pod", "nad", "pred",
                        "vz", "u", "s", "z", "v", "o")
_IMPERFECTIVE_SUFFIXES = ("ovati", "evati", "irati", "ivati", "avati", "jati")


def aspect_guess(lemma, verbs):
    """The aspect letter (d perfective, n imperfective) a new verb most
    likely has, for choosing between two models whose tables differ only in
    aspect: a prefixed verb in -iti or -eti is perfective (razbremeniti),
    and so is a prefixed verb in -ati whose unprefixed verb is in use
    (zaračunati: računati); others are imperfective (obveščati, reagirati)."""
    if lemma.endswith(_IMPERFECTIVE_SUFFIXES):
        return "n"
    for p in _PERFECTIVE_PREFIXES:
        if lemma.startswith(p) and len(lemma) - len(p) >= 4:
            if not lemma.endswith("ati") or lemma[len(p):] in verbs:
                return "d"
    return "n"


# The least share of a paradigm's distinct forms the evidence and the
# lexicon must have.
_SHARE = 0.5
# How many final letters of a lemma must match a word of its paradigm.
_TAIL = 3
# How many attested forms of a common word no paradigm of another class
# gives.
_DISTINCT = 1
# How many attested forms make another class's paradigm an explanation of
# a form.
_EXPLAINS = 4
# A short lemma that ends this many longer attested words is likely a
# piece of them (cijski of -acijski), not a word.
_PIECE_OF = 5
# Consonants after which a masculine noun's instrumental ends in -em.
_SOFT = set("cčšžjćđ")
# Capitalised words in -ov, -ev: possessive adjectives of names
# (Vodnikov), not names.
_POSSESSIVE = ("ov", "ev")
# Capitalised adjective forms used as names (Aškerčeva cesta, Zaloška
# cesta, Bloška planota): they decline as adjectives, not as these nouns.
_ADJECTIVAL = ("ova", "eva", "ska", "ška", "ški", "ski", "sko", "ško", "ina")

# Endings of word formation that make a lemma a noun whatever else its
# forms could be: the forms of filozofija, filozofije, filozofiji,
# filozofijo, filozofij are those of an adjective "filozofij" too, but no
# adjective has them without forms of its own (filozofijega, filozofijih).
_SETTLED = ("ija", "ica", "ika", "oza", "ura", "aža", "ščina", "nina", "enca", "anca", "ota", "ada")
# Endings that make a lemma a noun only when its form without -a, which an
# adjective or participle would have (odet, prekleta; hrustljav), is not in
# use: with it, the forms are as likely an adjective's (odeta of odeti).
_SETTLED_UNLESS_MASCULINE = ("ina", "ava", "eta", "ba")
# A lemma of a settled ending that this many longer words in use end in is
# more likely a piece of them (nizacija, venija) than a word.
_SETTLED_PIECE_OF = 3
# Endings of such a lemma's forms that no masculine noun has: one must be in
# use.
_FEMININE_ONLY = ("o", "ah", "ami", "am", "ama")

_CARONS = {"c": "č", "s": "š", "z": "ž"}


def caron_twin(lemma, known, seen):
    """True when the lemma with a caron added to one of its c, s, z is a
    word the lexicon knows or the evidence has: the lemma is then most
    likely that word misspelt (razlicni for različni)."""
    for i, c in enumerate(lemma):
        if c in _CARONS:
            twin = lemma[:i] + _CARONS[c] + lemma[i + 1:]
            if twin in known or twin in seen:
                return True
    return False


def read_evidence(paths):
    seen = Counter()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                for w in _WORD.findall(line):
                    seen[w] += 1
    return seen


def propose(entries, known, seen, rules, least_share=_SHARE):
    """The accepted candidates: list of (lemma, class, gender, model, attested, size, forms)."""
    paradigms = {}
    members = defaultdict(set)  # signature -> the lemma endings of its members
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        p = entry_paradigm(entry, lines)
        if p is None:
            continue
        members[p[:4]].add(lemma[-_TAIL:])
        rule = (cls, p[1], lemma)
        if rule in rules:
            paradigms[rule] = p
    missing = [r for r in rules if r not in paradigms]
    for r in missing:
        print(f"grow: rule {'/'.join(r)}: no such paradigm in the lexicon", file=sys.stderr)

    by_ending = defaultdict(list)
    for rule, (cls, gender, lemma_end, endings, _) in paradigms.items():
        for e in endings:
            by_ending[e].append(rule)
    lemmas = {e.rsplit("+", 1)[0] + "+" + e.rsplit("+", 1)[1] for e in entries}
    lower = {w for w in seen if w.islower()}

    # Every stem of an unknown evidence word that some paradigm could give.
    stems = set()
    longest = max(len(e) for e in by_ending) if by_ending else 0
    for w in seen:
        if w in known or len(w) < 3:
            continue
        for k in range(0, min(len(w) - 1, longest) + 1):
            if w[len(w) - k:] in by_ending:
                stems.add(w[:len(w) - k])

    explained = {}
    # How many longer attested words end in each short word.
    short = {w for w in seen if len(w) <= 6 and w.islower()}
    pieces = Counter()
    for w in seen:
        for n in range(5, min(len(w), 7)):
            if w[-n:] in short:
                pieces[w[-n:]] += 1
    supported = {}

    def support(stem, rule):
        """How many forms of the paradigm on this stem the evidence or the
        lexicon has."""
        key = (stem, rule)
        if key not in supported:
            supported[key] = sum(1 for e in paradigms[rule][3] if stem + e in seen or stem + e in known)
        return supported[key]

    def other_class(form, cls, own):
        """True when a paradigm of another class whose lemma the evidence
        has also gives `form` (poplačana as a form of the adjective
        poplačan, not a noun), with forms of its own in use besides those
        of the candidate's paradigm `own` (for a lemma of a settled ending;
        empty for the others, whose every form then counts)."""
        key = (form, cls)
        if key not in explained:
            explained[key] = []
            for k in range(0, min(len(form) - 1, longest) + 1):
                for rule in by_ending.get(form[len(form) - k:] if k else "", ()):
                    other = paradigms[rule]
                    lemma = form[:len(form) - k] + other[2]
                    if rule[0] == cls or rule[2][:1].isupper() or (lemma not in seen and lemma not in known):
                        continue
                    if support(form[:len(form) - k], rule) >= _EXPLAINS:
                        explained[key].append({form[:len(form) - k] + e for e in other[3]})
        return any(any((f in seen or f in known) and f not in own for f in forms) for forms in explained[key])

    ends = {}

    def settled_ends(lemma):
        """How many longer words in use end in `lemma` (Slovenija, in any
        letters, of venija)."""
        if not ends:
            for w in {w.lower() for w in seen}:
                for n in range(6, min(len(w), 16)):
                    ends[w[-n:]] = ends.get(w[-n:], 0) + 1
        return ends.get(lemma, 0)

    candidates = []
    for stem in stems:
        capital = stem[:1].isupper()
        if capital and not stem[1:].islower():
            continue
        if not capital and not stem.islower():
            continue
        for rule, (cls, gender, lemma_end, endings, model_stem) in paradigms.items():
            if model_stem[:1].isupper() != capital:
                continue
            lemma = stem + lemma_end
            if lemma not in seen or lemma in known or f"{lemma}+{cls}" in lemmas or len(lemma) < 4:
                continue
            # A word of a paradigm ends as some word of it does (a neuter
            # in -nje or -šče, not -ske).
            tail = lemma[-_TAIL:] if not capital else None
            if tail is not None and tail not in members[(cls, gender, lemma_end, endings)]:
                continue
            if not capital and (len(lemma) < 5 or (cls == "G" and len(stem) < 4)):
                continue
            if caron_twin(lemma, known, seen):
                continue
            if capital and (lemma.endswith(_POSSESSIVE) or lemma.endswith(_ADJECTIVAL)):
                continue
            if capital and "j" in "".join(endings) and stem + "je" in seen:
                continue  # Brezja, Šmarju: a neuter name in -je
            if cls == "P" and lemma_end == "i" and lemma[:-1] in seen:
                continue  # moteni, mandljevi: the definite form of moten, mandljev
            if not capital and len(lemma) <= 6 and pieces.get(lemma, 0) >= _PIECE_OF:
                continue
            forms = {stem + e for e in endings}
            if any(f"{f}+{cls}" in lemmas for f in forms):
                continue  # another word of a lemma the lexicon has (kostanje of kostanj)
            new = [f for f in forms if f not in known]
            attested = sorted(f for f in new if f in seen)
            if capital:
                # A name: its forms in small letters must be rarer than
                # written with a capital, or it is a common word at the
                # start of sentences.
                small = sum(1 for f in attested if f.lower() in lower)
                if 2 * small > len(attested):
                    continue
            if len(attested) < rules[rule] or (len(attested) + len(forms) - len(new)) < least_share * len(forms):
                continue
            own = frozenset()
            settled = lemma.endswith(_SETTLED)
            if not capital and not settled and lemma.endswith(_SETTLED_UNLESS_MASCULINE) and cls == "S":
                if lemma[:-1] in seen or lemma[:-1] in known:
                    continue
                settled = True
            if settled:
                if settled_ends(lemma) >= _SETTLED_PIECE_OF:
                    continue
                if not any(lemma[:-1] + e in seen for e in _FEMININE_ONLY):
                    continue  # brusilnika, brusilnike, brusilniki: forms of a masculine too
                own = forms
            if not capital and sum(1 for f in attested if not other_class(f, cls, own)) < _DISTINCT:
                continue
            if cls == "S" and not capital and \
                    2 * sum(1 for f in attested if f[:1].upper() + f[1:] in known) >= len(attested):
                continue  # a name written in small letters (slovenca, slovencev of Slovenec)
            candidates.append((len(attested) / len(forms), len(attested), lemma, rule, attested))
    # Best explained first: a form that a better candidate claims is no
    # evidence for another (slapove is a form of slap, not a neuter noun).
    # A paradigm attested more often explains the word better, and of two
    # attested as often the larger one (delati with its imperative before
    # a table without one; an adjective before a noun with the same forms).
    # Of two tables the evidence tells apart by no form, the one whose model
    # ends as the lemma does (Amsterdam like Rim, not Ptuj: the instrumental
    # -om after a hard consonant, -em after a soft one).
    verbs = {w for w in seen if w.endswith("ti")} | {e.rsplit("+", 1)[0] for e in entries if e.endswith("+G")}
    candidates.sort(key=lambda c: (-c[1], -round(c[1] / c[0]), c[3][0] == "G" and c[3][1] != aspect_guess(c[2], verbs),
                                   _ends_soft(c[2]) != _ends_soft(c[3][2]), c[2], c[3]))
    claimed = set()
    best = {}
    taken = set()
    for share, n, lemma, rule, attested in candidates:
        free = [f for f in attested if f not in claimed]
        if len(free) < rules[rule] or lemma in taken:
            continue
        claimed.update(attested)
        taken.add(lemma)
        best[(lemma, rule[0])] = (share, len(free), rule, attested)
    rows = []
    for (lemma, cls), (share, n, rule, attested) in best.items():
        # A verb's third field gives its own aspect, whatever its model's.
        gender = aspect_guess(lemma, verbs) if cls == "G" else rule[1]
        rows.append((lemma, cls, gender, rule[2], n, round(n / share), attested))
    rows.sort(key=lambda r: (-sum(seen[f] for f in r[6]), r[0]))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("forms")
    ap.add_argument("evidence", nargs="+")
    ap.add_argument("--rules", required=True)
    ap.add_argument("-o", "--output", default="-")
    ap.add_argument("--share", type=float, default=_SHARE,
                    help="the least share of a paradigm's forms the evidence and the lexicon must have")
    args = ap.parse_args()
    entries, known = read_forms(args.forms)
    rules = read_rules(args.rules)
    seen = read_evidence(args.evidence)
    rows = propose(entries, known, seen, rules, args.share)
    out = sys.stdout if args.output == "-" else open(args.output, "w", encoding="utf-8")
    for lemma, cls, gender, model, n, size, attested in rows:
        out.write(f"{lemma}\t{cls}\t{gender}\t{model}\t{n}\t{size}\t{','.join(attested)}\n")
    print(f"grow: {len(rows)} lemmas proposed", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
