#!/usr/bin/env python3
"""Where the search for a complete analysis gets stuck, counted by cause.

    gaps.py OUT.conllu [EXAMPLES]

OUT.conllu is what parsecorpus --trees wrote. For every sentence without a
complete parse, parsecorpus marks with Reach=Yes the token where the chains
of the sentence's parts end: the clause that starts there is the one the
search could not pass. This script names the place by the marked token, the
token after it and the gold annotation of the piece that follows (up to the
next comma, semicolon, colon, bracket or quotation mark), and prints the
count of each cause, with EXAMPLES sentences of each when given (the marked
place shown as "|||").

A sentence whose chart made no sentence part at all has no marked place: no
clause candidate from any clause start reached its clause's end. It is
counted by whether the treebank gives it a finite verb ("no parts: ..."), so
that verbless headings and bylines stand apart from clauses that fail.

The causes are coarse on purpose: they say which part of the grammar to look
at (commas and conjunctions, punctuation pairs, the clause itself), not why
the clause failed inside.
"""
import collections
import re
import sys

COORDINATING = {'in', 'ter', 'ali', 'oziroma', 'oz.', 'niti', 'bodisi'}
CONTRAST = {'pa', 'a', 'ampak', 'temveč', 'vendar', 'toda', 'saj', 'kajti', 'zato', 'torej', 'sicer', 'ne'}
SUBORDINATING = {'ki', 'da', 'ko', 'če', 'ker', 'kot', 'kakor', 'kjer', 'kar', 'čeprav', 'četudi', 'dokler',
                 'preden', 'odkar', 'kadar', 'kamor', 'kdor', 'kako', 'zakaj', 'ali', 'medtem'}
PAIRED = {'(', ')', '"', '»', '«', '„', '“', '”', "'", '-', '–', '—', ':', '[', ']'}
PIECE_END = {',', ';', ':', '(', ')', '"', '»', '«', '„', '“', '”', '-', '–', '—'}


def sentences(path):
    """(parse, text, tokens, parts) per sentence; parts None without a chart line."""
    parse, text, tokens, parts = None, '', [], None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                if tokens:
                    yield parse, text, tokens, parts
                parse, text, tokens, parts = None, '', [], None
                continue
            chart = re.match(r'# chart = .* (\d+) parts$', line)
            if chart:
                parts = int(chart.group(1))
            elif line.startswith('# parse = '):
                parse = line[10:]
            elif line.startswith('# text = '):
                text = line[9:]
            elif not line.startswith('#'):
                c = line.split('\t')
                if len(c) == 10 and c[0].isdigit():
                    tokens.append(c)


def relative(form):
    return form.lower().startswith('kater') or form.lower() in SUBORDINATING


def piece_after(tokens, i):
    """Tokens from i + 1 to the next mark that ends a piece."""
    out = []
    for t in tokens[i + 1:]:
        if t[1] in PIECE_END and out:
            break
        out.append(t)
    return out


def verbs(piece):
    finite = any(t[3] in ('VERB', 'AUX') and ('VerbForm=Fin' in t[5] or 'VerbForm=Part' in t[5]) for t in piece)
    infinitive = any('VerbForm=Inf' in t[5] for t in piece)
    subject = any(t[7].startswith('nsubj') for t in piece)
    return finite, infinitive, subject


def cause(tokens, parts=None):
    marked = [i for i, t in enumerate(tokens) if 'Reach=Yes' in t[9].split('|')]
    if not marked and parts == 0:
        finite, _, _ = verbs(tokens)
        return 'no parts: a clause with a finite verb' if finite else 'no parts: a piece without a finite verb'
    if not marked:
        return 'no place marked (chains reach the end, or tokens not aligned)'
    i = marked[0]
    form = tokens[i][1]
    low = form.lower()
    nxt = tokens[i + 1][1].lower() if i + 1 < len(tokens) else ''
    if i == 0:
        if tokens[0][3] == 'SCONJ' or low in SUBORDINATING - {'ali'}:
            return 'start: a subordinate clause before the main one'
        end = next((j for j in range(1, len(tokens)) if tokens[j][1] in PIECE_END), len(tokens))
        piece = tokens[:end]
        after = tokens[end][1] if end < len(tokens) else ''
        after2 = tokens[end + 1][1] if end + 1 < len(tokens) else ''
        finite, infinitive, _ = verbs(piece)
        if after in PAIRED:
            return 'start: the piece before a colon, bracket, quote or dash'
        if after == ',' and relative(after2):
            return 'start: a main clause interrupted by a subordinate clause'
        if not finite:
            return 'start: a first piece without a finite verb'
        return 'start: the first clause itself'
    if form in PAIRED or (form == ',' and nxt in PAIRED):
        return 'punctuation: a colon, bracket, quote or dash'
    if form == ';':
        return 'punctuation: a semicolon'
    piece = piece_after(tokens, i)
    finite, infinitive, subject = verbs(piece)
    if form == ',':
        if nxt in CONTRAST or nxt in COORDINATING and nxt != 'ali':
            return 'comma + contrast or coordination ("%s")' % nxt
        if relative(nxt) or (i + 1 < len(tokens) and tokens[i + 1][3] == 'SCONJ'):
            return 'comma + subordinate clause'
        if finite:
            return 'comma: parataxis, a clause of its own'
        if infinitive:
            return 'comma: an infinitive piece'
        return 'comma: a piece without a verb (list, apposition)'
    if low in COORDINATING:
        if infinitive and not finite:
            return 'coordination: coordinated infinitives'
        if finite and not subject:
            return 'coordination: a coordinated predicate sharing the subject'
        if finite:
            return 'coordination: a coordinated clause'
        return 'coordination: a coordinated phrase cut off from its clause'
    if low in CONTRAST:
        return 'contrast or addition piece ("%s")' % low
    if tokens[i][3] == 'SCONJ' or relative(low):
        return 'a subordinate clause without a comma'
    return 'inside a clause (at %s)' % tokens[i][3]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    examples = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    counts = collections.Counter()
    shown = collections.defaultdict(list)
    total = 0
    for parse, text, tokens, parts in sentences(sys.argv[1]):
        total += 1
        if parse == 'complete':
            continue
        c = cause(tokens, parts)
        counts[c] += 1
        if len(shown[c]) < examples:
            words = [('||| ' if 'Reach=Yes' in t[9].split('|') else '') + t[1] for t in tokens]
            shown[c].append(' '.join(words))
    stuck = sum(counts.values())
    print('sentences %d, without a complete parse %d' % (total, stuck))
    for c, n in counts.most_common():
        print('%5d  %5.2f %%  %s' % (n, 100.0 * n / max(total, 1), c))
        for e in shown[c]:
            print('         ' + e)


if __name__ == '__main__':
    main()
