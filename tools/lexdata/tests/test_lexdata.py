"""Tests of the transducer walk and the import's normalisation, over small
hand-made transducer dumps (no imported data)."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(TOOL))
sys.path.insert(0, TOOL)

import att  # noqa: E402
import units  # noqa: E402


def dump(sections):
    """An lt-print -H style dump: each section a list of (input, output)
    paths, each path a chain of arcs with whole strings as symbols; a
    section given as None holds a cycle."""
    lines = []
    for i, paths in enumerate(sections):
        if i:
            lines.append("--")
        if paths is None:
            lines += ["0\t1\ta\ta\t0.0", "1\t0\tb\tb\t0.0", "1\t0.0"]
            continue
        state = 0
        for inp, out in paths:
            first = state + 1
            lines.append(f"0\t{first}\t{inp}\t@0@\t0.0")
            lines.append(f"{first}\t{first + 1}\t@0@\t{out}\t0.0")
            lines.append(f"{first + 1}\t0.0")
            state = first + 1
    return "\n".join(lines) + "\n"


MORF = [
    None,
    [
        ("hišama", "hiša<n><f><du><dat>"),
        ("ga", "prpers<prn><emph><p3><m><sg><acc>"),
        ("Prešernov", "Prešeren<np><cog><ma>+pos<adj><ma><sg><nom>"),
        ("Prešernova", "Prešeren<np><cog><ma>+pos<adj><f><sg><nom>"),
        ("Prešernovega", "Prešeren<np><cog><ma>+pos<adj><mi><sg><acc>"),
        ("bil", "biti<vblex><imperf><iv><past><m><sg>"),
        ("bil", "biti<vblex><imperf><tv><past><m><sg>"),
        ("moreste", "moči<vblex><imperf><tv><pres><p2><pl>"),
        ("veste", "vedeti<vblex><imperf><tv><pres><p2><pl>"),
        ("zvem", "zvedeti<vblex><perf><tv><pres><p1><sg>"),
        ("zvete", "zvedeti<vblex><perf><tv><pres><p2><pl>"),
        ("izti", "izgnati<vblex><perf><tv><inf>"),
        ("izgnati", "izgnati<vblex><perf><tv><inf>"),
        ("Anðelković", "Anðelković<np><cog><ma><sg><nom>"),
        ("mano", "jaz<prn><pers><p1><mf><sg><ins>"),
        ("menoj", "jaz<prn><pers><p1><mf><sg><ins>"),
        ("mesta", "mesto<n><nt><sg><gen>"),
        ("mesto", "mesto<n><nt><sg><nom>"),
        ("davka na dohodek", "davek<n><mi><sg><gen># na dohodek"),
        ("v", "v<pr><loc>"),
        ("v", "v<pr><gen>"),
        ("x", "x<n><f><sg><nom><zzz>"),
        ("s", "s<pr><ins>"),
        ("h", "h<pr><dat>"),
        ("pim", "piti<vblex><imperf><tv><pres><p1><sg>"),
        ("pokrijem", "pokriti<vblex><perf><tv><pres><p1><sg>"),
        ("pokril", "pokriti<vblex><perf><tv><past><m><sg>"),
    ],
]
GEN = [[(a, s) for s, a in MORF[1] if s != "mano"]]


class Walk(unittest.TestCase):
    def test_paths_of_finite_sections_only(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "t.att")
            with open(p, "w", encoding="utf-8") as f:
                f.write(dump([None, [("@_SPACE_@", "c"), ("d", "e")]]))
            self.assertEqual(list(att.paths(p)), [(1, "d", "e"), (1, " ", "c")])


class Import(unittest.TestCase):
    def run_import(self, supplement="", extension="", fails=False, **lists):
        """Runs the import over the small dumps; `lists` are the texts of
        the acronym, name and letter lists by their option names."""
        d = self.enterContext(tempfile.TemporaryDirectory())
        files = {"morf.att": dump(MORF), "gen.att": dump(GEN), "sup.tsv": supplement, "ext.tsv": extension}
        files.update({name + ".txt": text for name, text in lists.items()})
        for name, text in files.items():
            with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                f.write(text)
        out = os.path.join(d, "forms.tsv")
        options = [a for name in lists for a in ("--" + name, os.path.join(d, name + ".txt"))]
        r = subprocess.run([sys.executable, os.path.join(TOOL, "lexdata.py"), "--morf", os.path.join(d, "morf.att"),
                            "--gen", os.path.join(d, "gen.att"), "--tags", os.path.join(ROOT, "data/sl/tags.tsv"),
                            "--supplement", os.path.join(d, "sup.tsv"), "--extension", os.path.join(d, "ext.tsv"),
                            "-o", out] + options, capture_output=True, text=True)
        if fails:
            self.assertNotEqual(r.returncode, 0)
            self.assertFalse(os.path.exists(out))
            return None, r.stderr
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out, encoding="utf-8") as f:
            lines = [tuple(l.rstrip("\n").split("\t")) for l in f if not l.startswith("#")]
        return lines, r.stderr

    def test_readings(self):
        lines, report = self.run_import()
        cases = [
            ("hišama", "hiša+S", "Sozdd---d"),
            ("ga", "on+Z", "Zotmet--d-s------e"),
            ("Prešernova", "Prešernov+P", "Psozei", "fl=1"),
            ("Prešernovega", "Prešernov+P", "Psomet--d", "fl=1"),
            ("bil", "biti (bijem)+G", "Gpdr-emt------n"),
            ("morete", "moči+G", "Gppsdm--n-----n"),
            ("veste", "vedeti+G", "Gppsdm--n-----n"),
            ("zveste", "zvedeti+G", "Gppsdm--n-----d"),
            ("mano", "jaz+Z", "Zop-eo--n-s------e", "gen=0"),
            ("davka na dohodek", "davek na dohodek+S", "Somer---e"),
            ("v", "v (m)+D", "Dpem"),
        ]
        for case in cases:
            self.assertIn(case, lines)
        # Transitivity doubles fold; junk spellings, mis-tags and an
        # infinitive unlike its lemma go.
        self.assertEqual([l[0] for l in lines if l[1] == "izgnati+G"], ["izgnati"])
        self.assertEqual(sum(1 for l in lines if l[0] == "bil"), 1)
        self.assertFalse([l for l in lines if "ð" in l[0] or l[:3] == ("v", "v (r)+D", "Dper")])
        self.assertIn("unmapped tag <zzz> of class n", report)
        # The generated form of a tag comes before the analyser-only one.
        self.assertEqual([l[0] for l in lines if l[1] == "jaz+Z"], ["menoj", "mano"])

    def test_supplement_replaces_entry_and_extension_copies_model(self):
        lines, report = self.run_import(supplement="v\tv (m)+D\tDpem-x\n",
                                        extension="gnezdo\tS\ts\tmesto\nhruška\tS\tz\tmesto\n")
        self.assertEqual(lines[0], ("v", "v (m)+D", "Dpem-x"))
        self.assertNotIn(("v", "v (m)+D", "Dpem"), lines)
        self.assertIn(("gnezda", "gnezdo+S", "Soser---e"), lines)
        self.assertIn("extension lemma hruška", report)  # wrong gender for the model

    def test_unlettered_prepositions_go_and_extension_remodels_an_imported_lemma(self):
        # "s" and "h" without their variant letter would hide them from the
        # s/z and k/h rule; piti takes pokriti's table but keeps its aspect.
        lines, report = self.run_import(extension="piti\tG\t-\tpokriti\n")
        self.assertFalse([l for l in lines if l[1].endswith("+D") and l[0] in ("s", "h")])
        self.assertIn(("pijem", "piti+G", "Gppspe--n-----n"), lines)
        self.assertIn(("pil", "piti+G", "Gpdr-emt------n"), lines)
        self.assertFalse([l for l in lines if l[0] == "pim"])
        self.assertIn(("pokrijem", "pokriti+G", "Gppspe--n-----d"), lines)
        self.assertIn("piti+G: imported forms replaced", report)

    def test_acronyms_names_and_letters(self):
        lines, report = self.run_import(
            acronyms="# acronym\tgender\tendings\nPDF\tm\tja,a\nPIN\tm\ta\nEU\tz\t-\n",
            names="Linux\tm\tLinux,Linuxa,Linuxu,Linux,Linuxu,Linuxom\nLibreOffice\tm\t-\nmacOS\tm\t-\n"
                  "mesto\ts\t-\n",
            letters="v\nV\nq\nQ\n")
        cases = [
            ("PDF", "PDF+S", "Sdmei---e", "fl=2"),
            ("PDF", "PDF+S", "Sdmet--ne", "fl=2"),
            ("PDF-ja", "PDF+S", "Sdmer---e", "fl=2"),
            ("PDF-a", "PDF+S", "Sdmer---e", "fl=2"),
            ("PDF-jev", "PDF+S", "Sdmmr---m", "fl=2"),
            ("PIN-om", "PIN+S", "Sdmeo---e", "fl=2"),
            ("EU", "EU+S", "Sdzet---e", "fl=2"),
            ("Linuxu", "Linux+S", "Sdmem---e", "fl=1"),
            ("Linux", "Linux+S", "Sdmet--ne", "fl=1"),
            ("LibreOffice", "LibreOffice+S", "Sdmeo---e", "fl=4"),
            ("macOS", "macOS+S", "Sdmei---e", "fl=4"),
            ("q", "q+O", "O"),
            ("Q", "Q+O", "O", "fl=1"),
            ("V", "V+O", "O", "fl=1"),
        ]
        for case in cases:
            self.assertIn(case, lines)
        # Only a masculine acronym with endings gets hyphenated forms; a
        # small letter that is a word keeps its own readings; a listed name
        # that is already an entry is reported and left alone.
        self.assertFalse([l for l in lines if l[0] in ("PIN-ja", "EU-ja") or l[1] == "v+O" or
                          (l[1] == "mesto+S" and l[2].startswith("Sd"))])
        self.assertIn("mesto+S is already an entry", report)

    def test_bad_list_lines_stop_the_import(self):
        for lists in ({"names": "Linux\tm\tLinux,Linuxa\n"}, {"names": "Linux\tx\t-\n"},
                      {"acronyms": "EU\tz\tja\n"}, {"acronyms": "PDF\tm\tjem\n"}, {"letters": "ab\n"}):
            with self.subTest(lists=lists):
                _, report = self.run_import(fails=True, **lists)
                self.assertIn(".txt:1:", report)


class Units(unittest.TestCase):
    ROWS = [
        ["Medtem", "Medtem+S", "Slmei", "fl=1"],
        ["medtem", "medtem+R", "Rno"],
        ["ko", "ko+V", "Vde--d"],
        ["na", "na (m)+D", "Dpem"],
        ["medtem ko", "medtem ko+V", "Vde--d"],
        ["medtem ko", "medtem ko+V", "Vde--d"],
        ["ko ne", "ko ne+V", "Vde--d"],
        ["davek", "davek+S", "Somei"],
        ["davka", "davek+S", "Somer"],
        ["davka na medtem", "davek na medtem+S", "Somer"],
        ["potem", "če ... potem+V", "Vpd"],
        ["če", "če ... potem+V", "Vpv"],
        ["potem", "potem+R", "Rno"],
        ["potem ko", "potem ko+V", "Vde--d"],
    ]

    def test_a_form_with_blanks_becomes_a_unit_of_its_words_entries(self):
        lines, missing = units.units(self.ROWS, units.word_entries(self.ROWS))
        # The entry without capital flags starts the unit; a repeated row
        # gives one unit; a word stands for an entry with no other form; a
        # form with an unknown word, or with a word whose entries all have
        # other forms too, is left out.
        self.assertEqual(lines, ["medtem+R\tmedtem ko+V\tVde--d\t-\tmedtem+R|0|-\tko+V|0|-",
                                 "potem+R\tpotem ko+V\tVde--d\t-\tpotem+R|0|-\tko+V|0|-"])
        self.assertEqual(missing, 2)

if __name__ == "__main__":
    unittest.main()
