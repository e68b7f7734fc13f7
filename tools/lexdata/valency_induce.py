#!/usr/bin/env python3
"""Evidence for the verb valency list (data/sl/valency.txt): for each verb
lemma, how often the treebank's gold relations give it each kind of
complement, and how frequent the verb is in the treebank and in the help
texts. It only prints evidence; data/sl/valency.txt is written and
reviewed by hand.

    valency_induce.py --treebank FILE.conllu [--corpus FILE.txt ...]
                      [--forms forms.tsv] [--top N] [--min-share P]

Relations read (UD): obj and iobj with their case, obl with its
preposition and case, ccomp with its subordinator ("da", "če", "ali", a
question word, or none), xcomp with its verb form (infinitive, supine) or
a non-verbal head, expl:pv (the reflexive "se"/"si"), nsubj. Output, one
verb a line, most frequent first:

    lemma <TAB> frequency <TAB> uses <TAB> item:count ...

where an item is PR2, PR3, PR4, PRI:prep+case (case letter as in our
tags: r d t m o), DA, CE, ALI, VPR (question word), GOV (a clause without
subordinator), NED, NAM, POD (non-verbal xcomp), se, si; items seen in
fewer than --min-share of the uses are left out.
"""

import argparse
import collections
import re
import sys

CASES = {"Nom": "i", "Gen": "r", "Dat": "d", "Acc": "t", "Loc": "m", "Ins": "o"}
QUESTION = {"kaj", "kdo", "kako", "kdaj", "kje", "kam", "kateri", "kakšen", "koliko", "zakaj", "čigav", "kod",
            "od kod", "kolikšen"}


def feats(text):
    return dict(kv.split("=", 1) for kv in text.split("|") if "=" in kv)


def sentences(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                if rows:
                    yield rows
                rows = []
            elif not line.startswith("#"):
                cols = line.split("\t")
                if re.fullmatch(r"\d+", cols[0]):
                    rows.append(cols)
    if rows:
        yield rows


def items_of(children):
    """The complement items of one verb token from its dependents."""
    out = set()
    for c, kids in children:
        rel, upos, f = c[7], c[3], feats(c[5])
        case = CASES.get(f.get("Case", ""), "")
        if rel == "obj":
            out.add("PR2" if case == "r" else "PR4")
        elif rel == "iobj":
            out.add("PR3" if case in ("d", "") else "PR4")
        elif rel == "obl":
            preps = [k[2].lower() for k in kids if k[7] == "case" and k[3] == "ADP"]
            if preps and case:
                out.add("PRI:" + " ".join(preps) + "+" + case)
        elif rel == "expl:pv" or (rel == "expl" and c[2] == "se"):
            out.add("si" if case == "d" or c[1].lower() == "si" else "se")
        elif rel in ("ccomp", "csubj"):
            marks = [k[2].lower() for k in kids if k[7] == "mark"]
            first = min([c] + [k for k in kids], key=lambda r: int(r[0]))
            if "da" in marks:
                out.add("DA")
            elif "če" in marks:
                out.add("CE")
            elif "ali" in marks:
                out.add("ALI")
            elif first[2].lower() in QUESTION or any(k[2].lower() in QUESTION for k in kids):
                out.add("VPR")
            else:
                out.add("GOV")
        elif rel == "xcomp":
            vf = f.get("VerbForm", "")
            if vf == "Inf":
                out.add("NED")
            elif vf == "Sup":
                out.add("NAM")
            elif upos in ("ADJ", "NOUN", "PROPN"):
                out.add("POD")
    return out


def read_treebank(path):
    uses = collections.Counter()
    seen = collections.defaultdict(collections.Counter)
    for rows in sentences(path):
        kids = collections.defaultdict(list)
        for r in rows:
            kids[r[6]].append(r)
        for r in rows:
            if r[3] != "VERB":
                continue
            lemma = r[2]
            uses[lemma] += 1
            children = [(c, kids[c[0]]) for c in kids[r[0]]]
            for item in items_of(children):
                seen[lemma][item] += 1
    return uses, seen


def corpus_counts(paths, forms):
    """Verb lemma counts of the help texts: a word counts for a verb lemma
    when every reading of the word belongs to that one verb."""
    lemma_of = {}
    with open(forms, encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) < 3 or line.startswith("#"):
                continue
            word = cols[0].lower()
            entry = cols[1]
            verb = entry[:-2] if entry.endswith("+G") else None
            old = lemma_of.get(word, verb)
            lemma_of[word] = verb if old == verb else None
    counts = collections.Counter()
    for p in paths:
        with open(p, encoding="utf-8") as f:
            for line in f:
                for w in re.findall(r"\w+", line.lower()):
                    v = lemma_of.get(w)
                    if v:
                        counts[v] += 1
    return counts


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--treebank", required=True)
    ap.add_argument("--corpus", action="append", default=[])
    ap.add_argument("--forms")
    ap.add_argument("--top", type=int, default=400)
    ap.add_argument("--min-share", type=float, default=0.05)
    a = ap.parse_args()
    uses, seen = read_treebank(a.treebank)
    help_counts = corpus_counts(a.corpus, a.forms) if a.corpus and a.forms else collections.Counter()
    # The help texts are larger but narrow: each source adds its share
    # of its own total, so neither swamps the other.
    tb_total = sum(uses.values()) or 1
    hc_total = sum(help_counts.values()) or 1
    score = collections.Counter()
    for v, n in uses.items():
        score[v] += n / tb_total
    for v, n in help_counts.items():
        score[v] += n / hc_total
    for v, s in score.most_common(a.top):
        n = uses[v]
        items = [f"{i}:{c}" for i, c in seen[v].most_common() if n and c / n >= a.min_share]
        print(f"{v}\t{round(s * 100000)}\t{n}/{help_counts[v]}\t" + " ".join(items))
    return 0


if __name__ == "__main__":
    sys.exit(main())
