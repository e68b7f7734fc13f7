"""Tests of gaps.py: the cause it names for the place where the search for a
complete analysis got stuck, from the marked token, the token after it and
the gold annotation of the piece that follows; and the count it prints."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import gaps  # noqa: E402


def zetoni(opis):
    """Tokens from "form/UPOS/deprel/feats" items; '*' before the form marks
    the place where the search got stuck."""
    out = []
    for i, z in enumerate(opis.split(), 1):
        oznacen = z.startswith('*')
        oblika, upos, rel, lastnosti = (z.lstrip('*').split('/') + ['_', '_', '_'])[:4]
        misc = 'Clause=0|Role=_' + ('|Reach=Yes' if oznacen else '')
        out.append([str(i), oblika, oblika.lower(), upos, 'X', lastnosti, '0', rel, '_', misc])
    return out


FIN = 'VerbForm=Fin'
PART = 'VerbForm=Part'
INF = 'VerbForm=Inf'


class Causes(unittest.TestCase):
    def test_the_place_names_the_cause(self):
        primeri = [
            ('Janez/PROPN/nsubj je/AUX/aux/%s prišel/VERB/root/%s ./PUNCT/punct' % (FIN, PART), 'no place marked'),
            ('*Ko/SCONJ/mark je/AUX/aux/%s prišel/VERB/advcl/%s ,/PUNCT je/AUX/aux/%s spal/VERB/root/%s'
             % (FIN, PART, FIN, PART), 'start: a subordinate clause before the main one'),
            ('*Mož/NOUN/nsubj ,/PUNCT ki/PRON/nsubj spi/VERB/acl/%s ,/PUNCT je/AUX/cop/%s' % (FIN, FIN),
             'start: a main clause interrupted by a subordinate clause'),
            ('Spi/VERB/root/%s *,/PUNCT ampak/CCONJ/cc dela/VERB/conj/%s' % (FIN, FIN),
             'comma + contrast or coordination ("ampak")'),
            ('Spi/VERB/root/%s *,/PUNCT Marko/PROPN/nsubj dela/VERB/parataxis/%s' % (FIN, FIN),
             'comma: parataxis, a clause of its own'),
            ('Kupil/VERB/root/%s je/AUX/aux/%s *,/PUNCT mleko/NOUN/conj' % (PART, FIN),
             'comma: a piece without a verb (list, apposition)'),
            ('Mora/VERB/root/%s brati/VERB/xcomp/%s *in/CCONJ/cc pisati/VERB/conj/%s' % (FIN, INF, INF),
             'coordination: coordinated infinitives'),
            ('Prišel/VERB/root/%s je/AUX/aux/%s *in/CCONJ/cc odšel/VERB/conj/%s' % (PART, FIN, PART),
             'coordination: a coordinated predicate sharing the subject'),
            ('Spi/VERB/root/%s *(/PUNCT doma/ADV/advmod )/PUNCT' % FIN,
             'punctuation: a colon, bracket, quote or dash'),
            ('Janez/PROPN/nsubj *je/AUX/aux/%s prišel/VERB/root/%s' % (FIN, PART), 'inside a clause (at AUX)'),
        ]
        for opis, vzrok in primeri:
            with self.subTest(opis=opis):
                self.assertTrue(gaps.cause(zetoni(opis)).startswith(vzrok), gaps.cause(zetoni(opis)))

    def test_a_sentence_without_parts_is_told_by_its_verb(self):
        # No place is marked where the chart made no part at all.
        primeri = [
            ('Janez/PROPN/nsubj je/AUX/aux/%s prišel/VERB/root/%s ./PUNCT/punct' % (FIN, PART),
             'no parts: a clause with a finite verb'),
            ('Gospod/NOUN/root minister/NOUN/appos !/PUNCT/punct', 'no parts: a piece without a finite verb'),
        ]
        for opis, vzrok in primeri:
            with self.subTest(opis=opis):
                self.assertEqual(gaps.cause(zetoni(opis), 0), vzrok)
                self.assertTrue(gaps.cause(zetoni(opis), 3).startswith('no place marked'))

    def test_only_sentences_without_a_complete_parse_are_counted(self):
        def poved(stanje, opis):
            vrstice = ['# text = x', '# parse = ' + stanje] + ['\t'.join(z) for z in zetoni(opis)]
            return '\n'.join(vrstice) + '\n\n'
        besedilo = (poved('complete', 'Spi/VERB/root/%s ./PUNCT' % FIN) +
                    poved('fallback', 'Spi/VERB/root/%s *,/PUNCT mleko/NOUN/conj' % FIN) +
                    poved('none', 'Spi/VERB/root/%s *,/PUNCT kruh/NOUN/conj' % FIN))
        with tempfile.TemporaryDirectory() as mapa:
            pot = os.path.join(mapa, 'out.conllu')
            with open(pot, 'w', encoding='utf-8') as f:
                f.write(besedilo)
            sys.argv = ['gaps.py', pot]
            izpis = io.StringIO()
            with contextlib.redirect_stdout(izpis):
                gaps.main()
        vrstice = izpis.getvalue().splitlines()
        self.assertEqual(vrstice[0], 'sentences 3, without a complete parse 2')
        self.assertIn('2  66.67 %  comma: a piece without a verb', vrstice[1])


if __name__ == '__main__':
    unittest.main()
