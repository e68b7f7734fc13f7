#!/usr/bin/env python3
"""Figures of the sentence analyser against a gold CoNLL-U file.

    measure.py OUT.conllu [--confusions N]

OUT.conllu is what parsecorpus wrote (our reading in MISC: Reading=, Readings=,
Clause=). For the word tokens (gold UPOS other than PUNCT and SYM) it prints
the share whose first kept reading agrees with the gold XPOS

  - in class;
  - in class and case;
  - in class, case, number and gender (each feature compared where the gold
    tag has it);

readings kept per token, and the clause starts against the gold clauses as
precision, recall and F1. A token our segmenter did not line up with the gold
one (Reading=_ and Readings=0) counts as a disagreement.

Gold XPOS are JOS descriptions in their English letters; they are mapped to
the Slovenian letters of our tags (docs/TAGS.md):

  class  N->S V->G A->P R->R P->Z M->K S->D C->V Q->L I->M Y->O X->N
  case   n->i g->r d->d a->t l->m i->o
  number s->e d->d p->m        gender m->m f->z n->s

Where each feature sits, per class: gold (English) position -> our position.

Gold clauses: a clause is headed by a verb (UPOS VERB) or by a word with a
"cop" dependent; every token belongs to its nearest clause head above it (or
to the sentence's root clause when none); punctuation belongs to the clause of
the next word (at the sentence end, of the previous one), since a comma opens
the clause it introduces. A clause start is a token whose clause differs from
the previous token's; the sentence's first token is left out on both sides, as
it always starts a clause.
"""

import collections
import sys

RAZRED = dict(N='S', V='G', A='P', R='R', P='Z', M='K', S='D', C='V', Q='L', I='M', Y='O', X='N')
SKLON = dict(n='i', g='r', d='d', a='t', l='m', i='o')
STEVILO = dict(s='e', d='d', p='m')
SPOL = dict(m='m', f='z', n='s')

# Per class: (gold position, our position) of case, number and gender.
POLOZAJI = {
    'N': dict(sklon=(4, 4), stevilo=(3, 3), spol=(2, 2)),
    'A': dict(sklon=(5, 5), stevilo=(4, 4), spol=(3, 3)),
    'P': dict(sklon=(5, 5), stevilo=(4, 4), spol=(3, 3)),
    'M': dict(sklon=(5, 4), stevilo=(4, 3), spol=(3, 2)),
    'V': dict(stevilo=(5, 5), spol=(6, 6)),
    'S': dict(sklon=(1, 3)),
}
PRETVORBA = dict(sklon=SKLON, stevilo=STEVILO, spol=SPOL)


def crka(t, i):
    return t[i] if 0 <= i < len(t) else '-'


def primerjaj(zlato, nase):
    """(class agrees, class and case agree, class, case, number and gender agree)."""
    if not zlato or not nase or nase == '_':
        return False, False, False
    razred = RAZRED.get(zlato[0])
    if razred is None or nase[0] != razred:
        return False, False, False
    polozaji = POLOZAJI.get(zlato[0], {})
    ujema = {}
    for lastnost in ('sklon', 'stevilo', 'spol'):
        if lastnost not in polozaji:
            ujema[lastnost] = True
            continue
        z, n = polozaji[lastnost]
        g = crka(zlato, z)
        if g in ('-', ''):
            ujema[lastnost] = True
            continue
        ujema[lastnost] = PRETVORBA[lastnost].get(g) == crka(nase, n)
    return True, ujema['sklon'], all(ujema.values())


def misc(polje):
    d = {}
    for del_ in polje.split('|'):
        if '=' in del_:
            k, v = del_.split('=', 1)
            d[k] = v
    return d


def povedi(pot):
    poved = []
    with open(pot, encoding='utf-8') as f:
        for vrstica in f:
            vrstica = vrstica.rstrip('\n')
            if not vrstica:
                if poved:
                    yield poved
                poved = []
                continue
            if vrstica.startswith('#'):
                continue
            s = vrstica.split('\t')
            if len(s) == 10 and s[0].isdigit():
                poved.append(s)
    if poved:
        yield poved


def zlati_stavki(poved):
    """The gold clause of every token (index of its clause head, -1 the root clause)."""
    n = len(poved)
    glava = [int(s[6]) - 1 if s[6].isdigit() else -1 for s in poved]
    jedro = [s[3] == 'VERB' for s in poved]
    for i, s in enumerate(poved):
        if s[7] == 'cop' and 0 <= glava[i] < n:
            jedro[glava[i]] = True
    stavek = []
    for i in range(n):
        j, korakov = i, 0
        while j >= 0 and not jedro[j] and korakov < n:
            j, korakov = glava[j], korakov + 1
        stavek.append(j if j >= 0 and jedro[j] else -1)
    # Punctuation takes the clause of the next word.
    for i in range(n - 1, -1, -1):
        if poved[i][3] == 'PUNCT':
            naslednja = next((k for k in range(i + 1, n) if poved[k][3] != 'PUNCT'), None)
            if naslednja is not None:
                stavek[i] = stavek[naslednja]
    for i in range(n):
        if poved[i][3] == 'PUNCT' and all(poved[k][3] == 'PUNCT' for k in range(i, n)) and i > 0:
            stavek[i] = stavek[i - 1]
    return stavek


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    zmeda_n = 20
    if '--confusions' in sys.argv:
        zmeda_n = int(sys.argv[sys.argv.index('--confusions') + 1])
    zetonov = razred = sklon = vse = branj = 0
    zmede = collections.Counter()
    tp = fp = fn = 0
    for poved in povedi(sys.argv[1]):
        zlati = zlati_stavki(poved)
        nasi = []
        for i, s in enumerate(poved):
            m = misc(s[9])
            nasi.append(m.get('Clause', '_'))
            if s[3] in ('PUNCT', 'SYM'):
                continue
            zetonov += 1
            branj += int(m.get('Readings', '0'))
            r, k, a = primerjaj(s[4], m.get('Reading', '_'))
            razred += r
            sklon += k
            vse += a
            if not a:
                zmede[(s[4], m.get('Reading', '_'))] += 1
        zacetki_zlati = {i for i in range(1, len(poved)) if zlati[i] != zlati[i - 1]}
        zacetki_nasi = set()
        prejsnji = None
        for i, c in enumerate(nasi):
            if c == '_':
                continue
            if prejsnji is not None and c != prejsnji and i > 0:
                zacetki_nasi.add(i)
            prejsnji = c
        tp += len(zacetki_zlati & zacetki_nasi)
        fp += len(zacetki_nasi - zacetki_zlati)
        fn += len(zacetki_zlati - zacetki_nasi)
    d = lambda x: 100.0 * x / zetonov if zetonov else 0.0
    p = tp / (tp + fp) if tp + fp else 0.0
    r = tp / (tp + fn) if tp + fn else 0.0
    f1 = 2 * p * r / (p + r) if p + r else 0.0
    print(f'word tokens {zetonov}')
    print(f'class                         {d(razred):6.2f} %')
    print(f'class and case                {d(sklon):6.2f} %')
    print(f'class, case, number, gender   {d(vse):6.2f} %')
    print(f'readings kept per token       {branj / zetonov if zetonov else 0:6.2f}')
    print(f'clause starts: precision {p:.3f} recall {r:.3f} F1 {f1:.3f} (gold {tp + fn}, ours {tp + fp})')
    print('worst confusions (gold XPOS, our first reading):')
    for (z, n), k in zmede.most_common(zmeda_n):
        print(f'  {k:5d}  {z:12s} {n}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
