#!/usr/bin/env python3
"""Proposes lemmas for the extension list from the unknown words of a corpus.

    induce.py FORMS_TSV CORPUS... [--evidence WORDS] [--heads HEADWORDS] [-o PROPOSALS]

FORMS_TSV is the import's output (the built lexicon's forms). Paradigms are
induced from its common nouns, verbs and adjectives: a paradigm is the set
of (ending, tag) pairs after the stem that the lemma and all its generated
forms share, with the lemma's own ending. For every word of the corpora that
the lexicon does not know, each paradigm that has one of the word's endings
gives a candidate lemma (stem + the paradigm's lemma ending) and its forms;
a candidate counts its forms attested in the corpora or in the evidence
word list (a list of seen words, never an accept list). HEADWORDS is an
optional list of dictionary headwords (lemma, class letter, gender letter)
that confirm a candidate's lemma, class and gender.

Output, best first: lemma, class, gender, model lemma, attested forms,
corpus tokens the lemma would cover, confirmed by a headword (1/0), and the
attested forms. Every proposal must be reviewed by a person before it goes
into data/sl/extension.tsv: attestation cannot tell a wrong paradigm that
happens to produce seen words from the right one.
"""

import argparse
import re
import sys
from collections import Counter, defaultdict

_WORD = re.compile(r"[^\W\d_]+")


def read_forms(path):
    entries = defaultdict(list)
    known = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            p = line.rstrip("\n").split("\t")
            if len(p) < 3:
                continue
            known.add(p[0].lower())
            entries[p[1]].append((p[0], p[2], "gen=0" not in p[3:], any(a.startswith("fl=") for a in p[3:])))
    return entries, known


def common_prefix(words):
    first = min(words)
    last = max(words)
    n = 0
    while n < len(first) and n < len(last) and first[n] == last[n]:
        n += 1
    return first[:n]


def paradigms(entries):
    """signature -> (class, gender, lemma ending, endings, model lemmas)."""
    found = {}
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if cls not in ("S", "G", "P") or " " in lemma or "(" in lemma:
            continue
        if any(flag for _, _, _, flag in lines) or not lemma.islower():
            continue
        gen = [(form, tag) for form, tag, g, _ in lines if g]
        if len(gen) < 5:
            continue
        stem = common_prefix([lemma] + [f for f, _ in gen])
        if len(stem) < 2:
            continue
        gender = gen[0][1][2] if cls == "S" and len(gen[0][1]) > 2 else "-"
        endings = tuple(sorted({(f[len(stem):], t) for f, t in gen}))
        key = (cls, gender, lemma[len(stem):], endings)
        if key not in found:
            found[key] = []
        found[key].append(lemma)
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("forms")
    ap.add_argument("corpus", nargs="+")
    ap.add_argument("--evidence", help="seen words, one a line")
    ap.add_argument("--heads", help="headwords: lemma, class, gender")
    ap.add_argument("--min-forms", type=int, default=3)
    ap.add_argument("-o", "--output", default="-")
    args = ap.parse_args()

    entries, known = read_forms(args.forms)
    counts = Counter()
    for path in args.corpus:
        with open(path, encoding="utf-8") as f:
            for line in f:
                for w in _WORD.findall(line):
                    counts[w.lower()] += 1
    seen = set(counts)
    if args.evidence:
        with open(args.evidence, encoding="utf-8") as f:
            seen.update(w.strip().lower() for w in f if w.strip())
    heads = set()
    if args.heads:
        with open(args.heads, encoding="utf-8") as f:
            for line in f:
                p = line.rstrip("\n").split("\t")
                if len(p) >= 3:
                    # Only nouns keep a gender in the paradigms.
                    heads.add((p[0], p[1], p[2] if p[1] == "S" else "-"))

    table = paradigms(entries)
    by_ending = defaultdict(list)
    for key, models in table.items():
        # The paradigm's model: the member whose lemma is most common in
        # the corpus, else the first.
        model = max(models, key=lambda m: (counts[m], -models.index(m)))
        for ending in {e for e, _ in key[3]}:
            by_ending[ending].append((key, model, len(models)))

    unknown = [w for w in counts if w not in known and w.islower() and len(w) > 2]
    best = {}
    for w in unknown:
        for k in range(0, min(len(w) - 1, 8)):
            ending = w[len(w) - k:] if k else ""
            for key, model, members in by_ending.get(ending, ()):
                stem = w[:len(w) - k]
                if len(stem) < 2:
                    continue
                cls, gender, lemma_end, endings = key
                lemma = stem + lemma_end
                forms = {stem + e for e, _ in endings}
                if any(f in known for f in forms):
                    continue
                attested = sorted(f for f in forms if f in seen)
                if len(attested) < args.min_forms:
                    continue
                tokens = sum(counts[f] for f in forms)
                confirmed = int((lemma, cls, gender) in heads or (lemma, cls, "-") in heads)
                score = (confirmed, len(attested), members, tokens)
                ident = (lemma, cls)
                if ident not in best or score > best[ident][0]:
                    best[ident] = (score, gender, model, attested, tokens, confirmed)

    rows = sorted(best.items(), key=lambda kv: -kv[1][4])
    out = sys.stdout if args.output == "-" else open(args.output, "w", encoding="utf-8")
    for (lemma, cls), (score, gender, model, attested, tokens, confirmed) in rows:
        out.write(f"{lemma}\t{cls}\t{gender}\t{model}\t{len(attested)}\t{tokens}\t{confirmed}\t"
                  f"{','.join(attested)}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
