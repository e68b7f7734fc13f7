#!/usr/bin/env python3
"""Figures of the sentence analyser against a gold CoNLL-U file.

    parsecorpus --data DIR --trees [--budget MS] IN.conllu > OUT.conllu 2> OUT.log
    measure.py OUT.conllu [--rss OUT.log] [--confusions N] [--conventions-off]

The parse figures depend on the machine's load where a sentence runs into
its time budget (the service's 250 ms); "--budget 0" takes that budget
away, so that two runs compare the parser and not the load (the times of
such a run are not the service's).

OUT.conllu is what parsecorpus wrote (our reading in MISC: Reading=,
Readings=, Clause=, Role=, Member=; with --trees the comment lines
"# parse = ", "# parse_ms = " and "# tree = "). OUT.log is its stderr, where
it writes "peak_rss_kb = N" at the end. Each headline figure is printed
beside its aim.

The parse (sentences of up to 170 tokens, the sentences the parser is meant
to take):

  - the share of sentences whose parse is complete, fallback or none;
  - subjects: gold "nsubj" against Role=OSB. Recall is the share of gold
    nsubj tokens whose role is OSB. Precision counts predicted members: a
    predicted subject is one clause member with role OSB (the tokens with
    the same Member=; without Member=, a maximal run of tokens with the same
    Role= within one Clause=), and it is correct when it holds a gold nsubj
    token (the gold relation marks the subject's head; our member holds the
    whole phrase, a coordination included);
  - objects: gold "obj" and "iobj" against the object roles PR2 (genitive),
    PR3 (dative) and PR4 (accusative object), and PRI and PRD, the object
    roles the analyser writes for a noun phrase that its vocative test sent
    to the other languages' list. The case is not compared: the treebank
    marks Slovenian dative objects sometimes obj and sometimes iobj, and a
    genitive object under negation is obj. Units as for subjects. PR1 (the
    predicative) is no object;
  - the parse time per sentence from "# parse_ms" (every sentence): median,
    99th percentile (nearest rank) and maximum; the peak resident size of
    the whole run from --rss.

Roles are read from whatever analyses the parser left for the sentence,
whatever its parse state; the subject and object figures are also printed
for the complete parses alone. The count of clause analyses whose brackets
do not balance is printed as a check of the parser's output: the roles of
such an analysis are read from a tree that is not the one meant.

The readings (every sentence): for the word tokens (gold UPOS other than
PUNCT and SYM) the share whose first kept reading agrees with the gold XPOS

  - in class;
  - in class and case;
  - in class, case, number and gender (each feature compared where the gold
    tag has it); this is the first-reading figure set against its aim;

readings kept per token, and the clause starts against the gold clauses as
precision, recall and F1. A token our segmenter did not line up with the
gold one (Reading=_ and Readings=0) counts as a disagreement.

Gold XPOS are JOS descriptions in their English letters; they are mapped to
the Slovenian letters of our tags (docs/TAGS.md):

  class  N->S V->G A->P R->R P->Z M->K S->D C->V Q->L I->M Y->O X->N
  case   n->i g->r d->d a->t l->m i->o
  number s->e d->d p->m        gender m->m f->z n->s

Where each feature sits, per class: gold (English) position -> our position.

Two conventions of our tagset are not counted as disagreements:

  - a feature our tag leaves '-' is one the form does not show (docs/TAGS.md:
    "jih" is every gender, "kaj" has no number, a number in digits no case),
    and is not compared;
  - "pa" after the first member of its clause ("Jaz pa ...") is a clause
    particle for our tagger and parser (Lp, role CLE), where the treebank
    tags every "pa" a coordinating conjunction (Cc): a "pa" read Lp agrees
    with a gold Cc;
  - the treebank's pronominal numerals (Mlp: "drug", "en" in the sense "a
    certain") are indefinite pronouns in our tagset (Zn): a gold Mlp agrees
    with a Zn reading in class, and gender, number and case are compared
    at the pronoun's positions.

They hold for every figure of the readings; --conventions-off compares
letter for letter without them.

Gold clauses: a clause is headed by a verb (UPOS VERB) or by a word with a
"cop" dependent; every token belongs to its nearest clause head above it (or
to the sentence's root clause when none); punctuation belongs to the clause of
the next word (at the sentence end, of the previous one), since a comma opens
the clause it introduces. A clause start is a token whose clause differs from
the previous token's; the sentence's first token is left out on both sides, as
it always starts a clause.

One convention of our notation holds for the clause starts: an infinitive
that the treebank makes the head of a clause of its own as "xcomp" (after a
modal, phase or control verb or an adjective: "moram izpostaviti", "so
dolžni sprejeti") or "csubj" ("treba je narediti", "ni mogoče združiti"),
without a subordinator of its own ("mark"), is a member of the clause that
governs it in our notation (the verb's infinitive complement), so its words
belong to that clause. The letter-for-letter figure, every infinitive its own
clause, is printed beside it; --conventions-off takes it as the headline too.

A second convention of our notation: a verbless heading or lead-in before a
colon at the sentence start ("Recept: jajca stepemo ...", "Tragika te
zenske: na koncu ...") is a sentence part of its own, the colon its last
member, where the treebank attaches it to the clause after the colon. With
the conventions, when no word before the sentence's first colon heads a
clause and a word follows the colon, the words up to the colon are a gold
clause of their own. The letter-for-letter figure leaves them as the
treebank has them.
"""

import collections
import math
import re
import statistics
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


DOGOVORI = True  # the tagset's conventions above; --conventions-off clears it


def primerjaj(zlato, nase, lema=''):
    """(class agrees, class and case agree, class, case, number and gender agree)."""
    if not zlato or not nase or nase == '_':
        return False, False, False
    if DOGOVORI and lema == 'pa' and zlato == 'Cc' and nase.startswith('Lp'):
        return True, True, True
    razred = RAZRED.get(zlato[0])
    polozaji = POLOZAJI.get(zlato[0], {})
    if DOGOVORI and zlato.startswith('Mlp') and nase.startswith('Zn'):
        razred, polozaji = 'Z', POLOZAJI['P']
    if razred is None or nase[0] != razred:
        return False, False, False
    ujema = {}
    for lastnost in ('sklon', 'stevilo', 'spol'):
        if lastnost not in polozaji:
            ujema[lastnost] = True
            continue
        z, n = polozaji[lastnost]
        g = crka(zlato, z)
        if g in ('-', '') or (DOGOVORI and crka(nase, n) == '-'):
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


class Poved:
    """One sentence: its token rows (ten columns) and its comment lines as a
    dict ("parse" -> "complete", ...)."""

    def __init__(self):
        self.zetoni = []
        self.komentarji = {}


def povedi(pot):
    poved = Poved()
    with open(pot, encoding='utf-8') as f:
        for vrstica in f:
            vrstica = vrstica.rstrip('\n')
            if not vrstica:
                if poved.zetoni:
                    yield poved
                poved = Poved()
                continue
            if vrstica.startswith('#'):
                if ' = ' in vrstica:
                    k, v = vrstica[1:].split(' = ', 1)
                    poved.komentarji[k.strip()] = v
                continue
            s = vrstica.split('\t')
            if len(s) == 10 and s[0].isdigit():
                poved.zetoni.append(s)
    if poved.zetoni:
        yield poved


def nedolocnik_v_stavku(poved, i, glava):
    """Whether token i is an infinitive that gold heads as a clause of its own
    (xcomp or csubj, no subordinator of its own) where our notation keeps it a
    member of the clause that governs it."""
    s = poved[i]
    if s[3] != 'VERB' or relacija(s) not in ('xcomp', 'csubj') or 'VerbForm=Inf' not in s[5].split('|'):
        return False
    return not any(glava[k] == i and relacija(poved[k]) == 'mark' for k in range(len(poved)))


def zlati_stavki(poved, dogovori=True):
    """The gold clause of every token (index of its clause head, -1 the root clause)."""
    n = len(poved)
    glava = [int(s[6]) - 1 if s[6].isdigit() else -1 for s in poved]
    jedro = [s[3] == 'VERB' and not (dogovori and nedolocnik_v_stavku(poved, i, glava)) for i, s in enumerate(poved)]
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
    if dogovori:
        for i in range(naslov_pred_dvopicjem(poved, jedro)):
            stavek[i] = NASLOV
    return stavek


NASLOV = -2  # the gold clause of a heading before a colon (see the conventions)


def naslov_pred_dvopicjem(poved, jedro):
    """The number of tokens of a verbless heading that ends at the sentence's
    first colon (the colon included), or 0 when there is none."""
    dvopicje = next((i for i, s in enumerate(poved) if s[1] == ':'), None)
    if dvopicje is None or dvopicje == 0:
        return 0
    if any(jedro[:dvopicje]) or all(s[3] == 'PUNCT' for s in poved[dvopicje + 1:]):
        return 0
    return dvopicje + 1


NAJVEC_ZETONOV = 170  # the parse figures count sentences up to this length
OSEBEK = frozenset({'nsubj'})
PREDMET = frozenset({'obj', 'iobj'})
VLOGE_OSEBKA = frozenset({'OSB'})
VLOGE_PREDMETA = frozenset({'PR2', 'PR3', 'PR4', 'PRI', 'PRD'})
STANJA = ('complete', 'fallback', 'none')


def relacija(s):
    """The gold relation without its subtype (nsubj:pass is nsubj)."""
    return s[7].split(':')[0]


def clani(poved):
    """Our clause members: (role, token indexes) per member. A member is the
    tokens with the same Member=, or, without it, a maximal run of tokens with
    the same Role= in the same Clause=."""
    nasi = collections.OrderedDict()
    prejsnji, tek = None, 0
    for i, s in enumerate(poved.zetoni):
        m = misc(s[9])
        vloga = m.get('Role', '_')
        if vloga == '_':
            prejsnji = None
            continue
        if 'Member' in m:
            kljuc = ('clan', m['Member'])
        else:
            if (vloga, m.get('Clause', '_')) != prejsnji:
                tek += 1
            prejsnji = (vloga, m.get('Clause', '_'))
            kljuc = ('tek', tek)
        nasi.setdefault(kljuc, (vloga, []))[1].append(i)
    return list(nasi.values())


class Ujemanje:
    """Predicted members of some roles against gold tokens of some relations:
    precision over the members, recall over the gold tokens."""

    def __init__(self, relacije, vloge):
        self.relacije, self.vloge = relacije, vloge
        self.clanov = self.zadetihClanov = self.zlatih = self.zadetihZlatih = 0

    def dodaj(self, poved):
        zlati = [relacija(s) in self.relacije for s in poved.zetoni]
        for vloga, zetoni in clani(poved):
            if vloga in self.vloge:
                self.clanov += 1
                self.zadetihClanov += any(zlati[i] for i in zetoni)
        for s, z in zip(poved.zetoni, zlati):
            if z:
                self.zlatih += 1
                self.zadetihZlatih += misc(s[9]).get('Role', '_') in self.vloge

    def natancnost(self):
        return 100.0 * self.zadetihClanov / self.clanov if self.clanov else 0.0

    def priklic(self):
        return 100.0 * self.zadetihZlatih / self.zlatih if self.zlatih else 0.0


def percentil(vrednosti, p):
    """Nearest-rank percentile of a non-empty list."""
    urejene = sorted(vrednosti)
    return urejene[max(0, math.ceil(p / 100.0 * len(urejene)) - 1)]


def neuravnotezene(drevo):
    """The clause analyses of a "# tree" line whose brackets do not balance."""
    return sum(1 for a in drevo.split(' || ')[1:] if a != '-' and a.count('(') != a.count(')'))


def izracunaj(pot):
    """Every figure of one parsecorpus output, as a dict."""
    f = collections.Counter()
    zmede = collections.Counter()
    stanja = collections.Counter()
    osebki = {k: Ujemanje(OSEBEK, VLOGE_OSEBKA) for k in ('all', 'complete')}
    predmeti = {k: Ujemanje(PREDMET, VLOGE_PREDMETA) for k in ('all', 'complete')}
    casi = []
    for poved in povedi(pot):
        zetoni = poved.zetoni
        k = poved.komentarji
        cas = k.get('parse_ms', k.get('time_ms'))
        if cas is not None:
            casi.append(float(cas))
        f['neuravnotezenih'] += neuravnotezene(k.get('tree', ''))
        if len(zetoni) <= NAJVEC_ZETONOV:
            stanje = k.get('parse', 'missing')
            stanja[stanje] += 1
            for u in (osebki, predmeti):
                u['all'].dodaj(poved)
                if stanje == 'complete':
                    u['complete'].dodaj(poved)
        else:
            f['predolgih'] += 1
        zlati = zlati_stavki(zetoni, DOGOVORI)
        crkovni = zlati_stavki(zetoni, False)
        nasi = []
        for s in zetoni:
            m = misc(s[9])
            nasi.append(m.get('Clause', '_'))
            if s[3] in ('PUNCT', 'SYM'):
                continue
            f['zetonov'] += 1
            f['branj'] += int(m.get('Readings', '0'))
            r, sk, a = primerjaj(s[4], m.get('Reading', '_'), s[2])
            f['razred'] += r
            f['sklon'] += sk
            f['vse'] += a
            if not a:
                zmede[(s[4], m.get('Reading', '_'))] += 1
        zacetki_zlati = {i for i in range(1, len(zetoni)) if zlati[i] != zlati[i - 1]}
        zacetki_crkovni = {i for i in range(1, len(zetoni)) if crkovni[i] != crkovni[i - 1]}
        zacetki_nasi = set()
        prejsnji = None
        for i, c in enumerate(nasi):
            if c == '_':
                continue
            if prejsnji is not None and c != prejsnji and i > 0:
                zacetki_nasi.add(i)
            prejsnji = c
        f['tp'] += len(zacetki_zlati & zacetki_nasi)
        f['fp'] += len(zacetki_nasi - zacetki_zlati)
        f['fn'] += len(zacetki_zlati - zacetki_nasi)
        f['tp_crkovno'] += len(zacetki_crkovni & zacetki_nasi)
        f['fp_crkovno'] += len(zacetki_nasi - zacetki_crkovni)
        f['fn_crkovno'] += len(zacetki_crkovni - zacetki_nasi)
    povedi_ = sum(stanja.values())
    d = lambda x: 100.0 * x / f['zetonov'] if f['zetonov'] else 0.0
    def prf(tp, fp, fn):
        p = tp / (tp + fp) if tp + fp else 0.0
        r = tp / (tp + fn) if tp + fn else 0.0
        return (p, r, 2 * p * r / (p + r) if p + r else 0.0, tp + fn, tp + fp)
    return {
        'sentences': povedi_,
        'too_long': f['predolgih'],
        'parse': {s: 100.0 * stanja[s] / povedi_ if povedi_ else 0.0 for s in STANJA + ('missing',)},
        'subjects': osebki,
        'objects': predmeti,
        'unbalanced': f['neuravnotezenih'],
        'times': casi,
        'tokens': f['zetonov'],
        'class': d(f['razred']),
        'class_case': d(f['sklon']),
        'first_reading': d(f['vse']),
        'readings': f['branj'] / f['zetonov'] if f['zetonov'] else 0.0,
        'clauses': prf(f['tp'], f['fp'], f['fn']),
        'clauses_letter': prf(f['tp_crkovno'], f['fp_crkovno'], f['fn_crkovno']),
        'confusions': zmede,
    }


def najvecji_rss(pot):
    """The peak resident size in kB that parsecorpus wrote to its stderr, or None."""
    with open(pot, encoding='utf-8', errors='replace') as f:
        for vrstica in f:
            m = re.match(r'peak_rss_kb = (\d+)', vrstica)
            if m:
                return int(m.group(1))
    return None


def s_ciljem(ime, vrednost, enota, cilj, vecje=True):
    dosezen = vrednost >= cilj if vecje else vrednost <= cilj
    znak = '>=' if vecje else '<='
    stevilo = f'{vrednost:7.2f}' if enota == ' %' else f'{vrednost:7.3f}' if enota == '' else f'{vrednost:7.1f}'
    print(f'{ime:44s} {stevilo}{enota:4s} aim {znak} {cilj:g}{enota:4s} {"met" if dosezen else "NOT met"}')


def main():
    if len(sys.argv) < 2 or sys.argv[1].startswith('--'):
        print(__doc__)
        return 2
    global DOGOVORI
    DOGOVORI = '--conventions-off' not in sys.argv
    zmeda_n = 20
    if '--confusions' in sys.argv:
        zmeda_n = int(sys.argv[sys.argv.index('--confusions') + 1])
    rss = najvecji_rss(sys.argv[sys.argv.index('--rss') + 1]) if '--rss' in sys.argv else None
    x = izracunaj(sys.argv[1])

    print(f'parse, sentences of up to {NAJVEC_ZETONOV} tokens: {x["sentences"]} ({x["too_long"]} longer left out)')
    if x['parse']['missing']:
        print(f'  no "# parse" line (run parsecorpus with --trees): {x["parse"]["missing"]:6.2f} %')
    s_ciljem('  complete', x['parse']['complete'], ' %', 85)
    print(f'  {"fallback":42s} {x["parse"]["fallback"]:7.2f} %')
    print(f'  {"none":42s} {x["parse"]["none"]:7.2f} %')
    print(f'  clause analyses with unbalanced brackets: {x["unbalanced"]}')
    for ime, u in (('subjects', x['subjects']), ('objects', x['objects'])):
        cilj = 80 if ime == 'subjects' else 70
        a, c = u['all'], u['complete']
        print(f'{ime} (gold {"/".join(sorted(a.relacije))} against {"/".join(sorted(a.vloge))}): '
              f'gold {a.zlatih}, predicted {a.clanov}')
        s_ciljem('  precision', a.natancnost(), ' %', cilj)
        s_ciljem('  recall', a.priklic(), ' %', cilj)
        print(f'  complete parses only: precision {c.natancnost():.2f} % recall {c.priklic():.2f} % '
              f'(gold {c.zlatih}, predicted {c.clanov})')
    p, r, f1, zlatih, nasih = x['clauses']
    print(f'clause starts: precision {p:.3f} recall {r:.3f} (gold {zlatih}, ours {nasih})')
    s_ciljem('  F1', f1, '', 0.9)
    p, r, f1, zlatih, nasih = x['clauses_letter']
    print(f'  letter for letter (infinitive clauses of their own): precision {p:.3f} recall {r:.3f} '
          f'F1 {f1:.3f} (gold {zlatih})')
    print(f'word tokens {x["tokens"]}')
    print(f'{"class":44s} {x["class"]:7.2f} %')
    print(f'{"class and case":44s} {x["class_case"]:7.2f} %')
    s_ciljem('class, case, number, gender (first reading)', x['first_reading'], ' %', 85)
    print(f'{"readings kept per token":44s} {x["readings"]:7.2f}')
    casi = x['times']
    if casi:
        print(f'parse time over {len(casi)} sentences: median {statistics.median(casi):.3f} ms, '
              f'max {max(casi):.3f} ms')
        s_ciljem('  p99', percentil(casi, 99), ' ms', 50, vecje=False)
    else:
        print('parse time: no "# parse_ms" lines (run parsecorpus with --trees)')
    if rss is not None:
        print(f'peak resident size of the run: {rss / 1024:.1f} MB')
    print('worst confusions (gold XPOS, our first reading):')
    for (z, n), k in x['confusions'].most_common(zmeda_n):
        print(f'  {k:5d}  {z:12s} {n}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
