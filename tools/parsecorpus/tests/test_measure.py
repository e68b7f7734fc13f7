"""Tests of measure.py's parse figures over a hand-made parsecorpus output:
the members it counts, the units of precision and recall, the sentence-length
cap, the parse states, the times and the resident size; and the agreement of
a reading with its gold tag, with and without the tagset's conventions."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import measure  # noqa: E402


def zeton(i, oblika, upos, glava, rel, dodatek):
    return '\t'.join([str(i), oblika, oblika.lower(), upos, 'X', '_', str(glava), rel, '_', dodatek])


# A complete parse whose subject member holds a coordination, and a fallback
# whose members carry no Member= (runs of one role in one clause are the
# units there, so the two PR3 runs of different clauses are two members).
IZHOD = '\n'.join([
    '# parse = complete',
    '# tree = (0) || *(-POV:(-STC:(-OSB:[0,1,2]),(-PVD:[3]),(-PR4:[4])))',
    '# parse_ms = 3.000',
    zeton(1, 'Janez', 'PROPN', 4, 'nsubj', 'Clause=0|Role=OSB|Member=0'),
    zeton(2, 'in', 'CCONJ', 3, 'cc', 'Clause=0|Role=OSB|Member=0'),
    zeton(3, 'Marija', 'PROPN', 1, 'conj', 'Clause=0|Role=OSB|Member=0'),
    zeton(4, 'berejo', 'VERB', 0, 'root', 'Clause=0|Role=PVD|Member=1'),
    zeton(5, 'knjigo', 'NOUN', 4, 'obj', 'Clause=0|Role=PR4|Member=2'),
    zeton(6, '.', 'PUNCT', 4, 'punct', 'Clause=0|Role=_'),
    '',
    '# parse = fallback',
    '# tree = - || /(-STC:(-PR4:[3])))',
    '# parse_ms = 40.000',
    zeton(1, 'Pismo', 'NOUN', 4, 'obj', 'Clause=0|Role=OSB'),
    zeton(2, 'mu', 'PRON', 4, 'iobj', 'Clause=0|Role=PR3'),
    zeton(3, 'je', 'AUX', 4, 'aux', 'Clause=1|Role=PR3'),
    zeton(4, 'dal', 'VERB', 0, 'root', 'Clause=1|Role=PR4'),
    zeton(5, '.', 'PUNCT', 4, 'punct', 'Clause=1|Role=_'),
    '',
    # Longer than the cap: its subjects and parse state are left out.
    '# parse = none',
    '# parse_ms = 1.000',
] + [zeton(i, 'x', 'NOUN', 0, 'nsubj', 'Clause=0|Role=_') for i in range(1, measure.NAJVEC_ZETONOV + 2)] + [''])


class ParseFigures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.NamedTemporaryFile('w', suffix='.conllu', delete=False, encoding='utf-8') as f:
            f.write(IZHOD)
        cls.x = measure.izracunaj(f.name)
        os.unlink(f.name)

    def test_parse_states_within_the_cap(self):
        self.assertEqual((self.x['sentences'], self.x['too_long']), (2, 1))
        self.assertEqual(self.x['parse']['complete'], 50.0)
        self.assertEqual(self.x['parse']['fallback'], 50.0)
        self.assertEqual(self.x['unbalanced'], 1)

    def test_subjects_and_objects(self):
        cases = [
            # (figures, precision, recall, predicted members, gold tokens)
            (self.x['subjects']['all'], 50.0, 100.0, 2, 1),
            (self.x['objects']['all'], 50.0, 200.0 / 3, 4, 3),
            (self.x['subjects']['complete'], 100.0, 100.0, 1, 1),
            (self.x['objects']['complete'], 100.0, 100.0, 1, 1),
        ]
        for u, p, r, clanov, zlatih in cases:
            self.assertAlmostEqual(u.natancnost(), p)
            self.assertAlmostEqual(u.priklic(), r)
            self.assertEqual((u.clanov, u.zlatih), (clanov, zlatih))

    def test_times(self):
        self.assertEqual(sorted(self.x['times']), [1.0, 3.0, 40.0])
        self.assertEqual(measure.percentil(list(range(1, 101)), 99), 99)
        self.assertEqual(measure.percentil([7.5], 99), 7.5)

    def test_resident_size_from_the_log(self):
        with tempfile.NamedTemporaryFile('w', suffix='.log', delete=False) as f:
            f.write('some warning\npeak_rss_kb = 1234\n')
        self.assertEqual(measure.najvecji_rss(f.name), 1234)
        os.unlink(f.name)


class ReadingAgreement(unittest.TestCase):
    def test_tags_against_gold(self):
        cases = [
            # (gold XPOS, our reading, gold lemma, (class, case, all) with the conventions, letter for letter)
            ('Ncfsa', 'Sozet---e', 'hiša', (True, True, True), (True, True, True)),
            ('Ncfsa', 'Sozei---e', 'hiša', (True, False, False), (True, False, False)),
            ('Agpnsn', 'Rno', 'potreben', (False, False, False), (False, False, False)),
            # A feature our tag leaves '-' is not compared under the conventions.
            ('Pp3mpa--y', 'Zot-mt--d-s------m', 'on', (True, True, True), (True, True, False)),
            ('Mdc', 'Kg---a', '5', (True, True, True), (True, True, True)),
            # The clause particle "pa" against the treebank's conjunction.
            ('Cc', 'Lp', 'pa', (True, True, True), (False, False, False)),
            ('Cc', 'Lp', 'ali', (False, False, False), (False, False, False)),
            ('Cc', 'Vpe', 'pa', (True, True, True), (True, True, True)),
            ('Cc', '_', 'pa', (False, False, False), (False, False, False)),
            # A pronominal numeral against our indefinite pronoun, compared at the pronoun's positions.
            ('Mlpmpn', 'Zn-mmi----p', 'drug', (True, True, True), (False, False, False)),
            ('Mlpmpn', 'Zn-mmt----p', 'drug', (True, False, False), (False, False, False)),
            ('Mlpmpn', 'Kvmmib', 'drug', (True, True, True), (True, True, True)),
            ('Mlcmpn', 'Zn-mmi----p', 'dva', (False, False, False), (False, False, False)),
        ]
        try:
            for zlato, nase, lema, z_dogovori, brez in cases:
                measure.DOGOVORI = True
                self.assertEqual(measure.primerjaj(zlato, nase, lema), z_dogovori, (zlato, nase))
                measure.DOGOVORI = False
                self.assertEqual(measure.primerjaj(zlato, nase, lema), brez, (zlato, nase))
        finally:
            measure.DOGOVORI = True


if __name__ == '__main__':
    unittest.main()
