#!/usr/bin/env python3
"""The subject and object errors of one parsecorpus run, grouped by cause.

    role_errors.py OUT.conllu [--examples N]

OUT.conllu is what parsecorpus wrote with --trees (gold columns, our
reading in MISC). Subjects are gold "nsubj" against Role=OSB, objects gold
"obj"/"iobj" against PR2, PR3, PR4, PRI and PRD, counted as measure.py
counts them (sentences of up to 170 tokens; a predicted member is the
tokens of one Member=, or a run of one Role= within one Clause=).

Three kinds of error, each per parse state (complete or fallback):

  - missed: a gold token whose role is not the right one, grouped by the
    role it got ("_" none) and by what the gold tree says of it: a
    pronoun, after its verb, the subject of a copula ("cop" sibling), of a
    passive "se" verb (nsubj:pass or an "expl:pv" sibling), coordinated
    (a "conj" child or itself a "conj" of a subject);
  - spurious: a predicted member that holds no gold token of its relation,
    grouped by the gold relation of the member's head token;
  - the nominative/accusative exchange: subjects read as PR4 and objects
    read as OSB, by the verb's lemma, to see which verbs lack a frame.
"""

import collections
import sys

import measure


def glava_clana(poved, zetoni):
    """The member's head: the token whose gold head lies outside it."""
    notri = set(zetoni)
    for i in zetoni:
        h = int(poved[i][6]) - 1 if poved[i][6].isdigit() else -1
        if h not in notri:
            return i
    return zetoni[0]


def znacilnosti(poved, i):
    """What the gold tree says of token i (a subject or an object)."""
    s = poved[i]
    h = int(s[6]) - 1 if s[6].isdigit() else -1
    otroci = [j for j, t in enumerate(poved) if t[6] == str(i + 1)]
    sestre = [j for j, t in enumerate(poved) if h >= 0 and t[6] == str(h + 1) and j != i]
    z = []
    if s[3] == 'PRON':
        z.append('pronoun')
    elif s[3] in ('NOUN', 'PROPN'):
        z.append(s[3].lower())
    else:
        z.append('other:' + s[3])
    if h >= 0 and h < i:
        z.append('after-head')
    if any(poved[j][7] == 'cop' for j in sestre):
        z.append('copula')
    if s[7] == 'nsubj:pass' or any(poved[j][7] == 'expl:pv' for j in sestre):
        z.append('se/passive')
    if any(poved[j][7] == 'conj' for j in otroci):
        z.append('coordinated')
    return z


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    primerov = int(sys.argv[sys.argv.index('--examples') + 1]) if '--examples' in sys.argv else 0
    zgreseni = collections.Counter()
    znaki = collections.Counter()
    odvec = collections.Counter()
    zamenjave = collections.Counter()
    primeri = collections.defaultdict(list)
    for poved in measure.povedi(sys.argv[1]):
        z = poved.zetoni
        if len(z) > measure.NAJVEC_ZETONOV:
            continue
        stanje = poved.komentarji.get('parse', 'missing')
        for ime, relacije, vloge in (('subject', measure.OSEBEK, measure.VLOGE_OSEBKA),
                                     ('object', measure.PREDMET, measure.VLOGE_PREDMETA)):
            for i, s in enumerate(z):
                if measure.relacija(s) not in relacije:
                    continue
                vloga = measure.misc(s[9]).get('Role', '_')
                if vloga in vloge:
                    continue
                zgreseni[(ime, stanje, vloga)] += 1
                for znak in znacilnosti(z, i):
                    znaki[(ime, stanje, znak)] += 1
                h = int(s[6]) - 1 if s[6].isdigit() else -1
                glagol = z[h][2] if h >= 0 else '-'
                if (ime == 'subject' and vloga == 'PR4') or (ime == 'object' and vloga == 'OSB'):
                    zamenjave[(ime, glagol)] += 1
                kljuc = (ime, stanje, vloga)
                if len(primeri[kljuc]) < primerov:
                    primeri[kljuc].append(f'{s[1]} <- {glagol}: {poved.komentarji.get("text", "")[:140]}')
            for vloga, zetoni in measure.clani(poved):
                if vloga not in vloge:
                    continue
                if any(measure.relacija(z[i]) in relacije for i in zetoni):
                    continue
                g = glava_clana(z, zetoni)
                odvec[(ime, stanje, vloga, measure.relacija(z[g]))] += 1
    for ime in ('subject', 'object'):
        print(f'== {ime}s missed (gold token, role it got), by parse')
        for (i, st, v), n in sorted(zgreseni.items(), key=lambda x: -x[1]):
            if i == ime:
                print(f'  {st:9s} {v:6s} {n:5d}')
        print(f'== {ime}s missed, by what the gold tree says (a token may count under several)')
        for (i, st, zn), n in sorted(znaki.items(), key=lambda x: -x[1]):
            if i == ime:
                print(f'  {st:9s} {zn:14s} {n:5d}')
        print(f'== spurious {ime} members, by the gold relation of their head')
        vrstice = sorted(((k, n) for k, n in odvec.items() if k[0] == ime), key=lambda x: -x[1])
        for (i, st, v, rel), n in vrstice[:25]:
            print(f'  {st:9s} {v:4s} {rel:12s} {n:5d}')
    print('== nominative/accusative exchanges by the verb (subject as PR4, object as OSB)')
    for (ime, g), n in zamenjave.most_common(40):
        print(f'  {ime:8s} {g:16s} {n:4d}')
    for k, v in primeri.items():
        print('==', *k)
        for p in v:
            print('   ', p)
    return 0


if __name__ == '__main__':
    sys.exit(main())
