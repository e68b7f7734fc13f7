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

import adverbs  # noqa: E402
import att  # noqa: E402
import derive  # noqa: E402
import lexdata  # noqa: E402
import participles  # noqa: E402
import grow  # noqa: E402
import isonames  # noqa: E402
import treebank  # noqa: E402
import units  # noqa: E402
import verbalnouns  # noqa: E402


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
        ("jedem", "jesti<vblex><imperf><tv><pres><p1><sg>"),
        ("strinjaa", "strinjati<vblex><imperf><iv><pres><p3><sg>"),
        ("jedete", "jesti<vblex><imperf><tv><pres><p2><pl>"),
        ("jedi", "jesti<vblex><imperf><tv><imp><p2><sg>"),
        ("izgnati", "izgnati<vblex><perf><tv><inf>"),
        ("Anðelković", "Anðelković<np><cog><ma><sg><nom>"),
        ("mano", "jaz<prn><pers><p1><mf><sg><ins>"),
        ("menoj", "jaz<prn><pers><p1><mf><sg><ins>"),
        ("nova", "nov<adj><sint><pst><f><sg><nom>"),
        ("bratova", "bratov<adj><sint><pst><f><sg><nom>"),
        ("mesta", "mesto<n><nt><sg><gen>"),
        ("mesto", "mesto<n><nt><sg><nom>"),
        ("davka na dohodek", "davek<n><mi><sg><gen># na dohodek"),
        ("v", "v<pr><loc>"),
        ("v", "v<pr><gen>"),
        ("x", "x<n><f><sg><nom><zzz>"),
        ("s", "s<pr><ins>"),
        ("h", "h<pr><dat>"),
        ("pim", "piti<vblex><imperf><tv><pres><p1><sg>"),
        ("lim", "liti<vblex><imperf><tv><pres><p1><sg>"),
        ("pokrijem", "pokriti<vblex><perf><tv><pres><p1><sg>"),
        ("pokril", "pokriti<vblex><perf><tv><past><m><sg>"),
    ],
]
GEN = [[(a, s) for s, a in MORF[1] if s != "mano"]]


# Defects of the source's paradigms that the import mends.
FAULTY = [
    None,
    [
        ("stolpca", "stolpec<n><mi><du><nom>"),
        ("stolpa", "stolpec<n><mi><du><acc>"),
        ("profesorja", "profesor<n><ma><du><nom>"),
        ("profesorja", "profesor<n><ma><du><loc>"),
        ("profesorjih", "profesor<n><ma><pl><loc>"),
        ("gosti", "gost<n><ma><pl><ins>"),
        ("gostih", "gost<n><ma><pl><ins>"),
        ("gostih", "gost<n><ma><pl><loc>"),
        ("okni", "okno<n><nt><du><nom>"),
        ("oken", "okno<n><nt><du><nom>"),
        ("okni", "okno<n><nt><du><acc>"),
        ("oken", "okno<n><nt><pl><gen>"),
        ("koncih", "konec<n><mi><pl><loc>"),
        ("konceh", "konec<n><mi><pl><loc>"),
        ("dnevih", "dan<n><mi><pl><loc>"),
        ("dneh", "dan<n><mi><pl><loc>"),
        ("pilot", "pilot<n><ma><sg><nom>"),
        ("pilotka", "pilot<n><f><sg><nom>"),
        ("pilotke", "pilot<n><f><sg><gen>"),
        ("ležim", "ležati<vblex><imperf><iv><pres><p1><sg>"),
        ("ležam", "ležati<vblex><imperf><iv><pres><p1><sg>"),
        ("ležljem", "ležati<vblex><imperf><iv><pres><p1><sg>"),
        ("leži", "ležati<vblex><imperf><iv><imp><p2><sg>"),
        ("ležaj", "ležati<vblex><imperf><iv><imp><p2><sg>"),
        ("ležaj", "ležaj<n><mi><sg><nom>"),
        ("stojim", "stati<vblex><imperf><iv><pres><p1><sg>"),
        ("stanem", "stati<vblex><imperf><iv><pres><p1><sg>"),
        ("smejem", "smejati<vblex><imperf><iv><pres><p1><sg>"),
        ("smejim", "smejati<vblex><imperf><iv><pres><p1><sg>"),
        ("kažem", "kazati<vblex><perf><tv><pres><p1><sg>"),
        ("oddem", "oditi<vblex><perf><iv><pres><p1><sg>"),
        ("odidem", "oditi<vblex><perf><iv><pres><p1><sg>"),
        ("zarasem", "zarasti<vblex><perf><tv><pres><p1><sg>"),
        ("zarastem", "zarasti<vblex><perf><tv><pres><p1><sg>"),
        ("pim", "piti<vblex><imperf><tv><pres><p1><sg>"),
        ("piš", "piti<vblex><imperf><tv><pres><p2><sg>"),
        ("pijo", "piti<vblex><imperf><tv><pres><p3><pl>"),
        ("pil", "piti<vblex><imperf><tv><past><m><sg>"),
        ("popijem", "popiti<vblex><perf><tv><pres><p1><sg>"),
        ("popijejo", "popiti<vblex><perf><tv><pres><p3><pl>"),
        ("izti", "izgnati<vblex><perf><tv><inf>"),
        ("preseči", "preseči<vblex><perf><tv><inf>"),
        ("presžem", "preseči<vblex><perf><tv><pres><p1><sg>"),
        ("presgel", "preseči<vblex><perf><tv><past><m><sg>"),
        ("vreči", "vreči<vblex><perf><tv><inf>"),
        ("vržem", "vreči<vblex><perf><tv><pres><p1><sg>"),
        ("vrgel", "vreči<vblex><perf><tv><past><m><sg>"),
        ("grebsti", "grebsti<vblex><imperf><tv><inf>"),
        ("grebtem", "grebsti<vblex><imperf><tv><pres><p1><sg>"),
        ("grebtel", "grebsti<vblex><imperf><tv><past><m><sg>"),
        ("tepem", "tepsti<vblex><imperf><tv><pres><p1><sg>"),
        ("kopam", "kopati<vblex><imperf><tv><pres><p1><sg>"),
        ("kopem", "kopati<vblex><imperf><tv><pres><p1><sg>"),
        ("kopejo", "kopati<vblex><imperf><tv><pres><p3><pl>"),
        ("izženem", "izgnati<vblex><perf><tv><pres><p1><sg>"),
        ("peć", "peči<vblex><imperf><tv><supn>"),
        ("moči", "moči<vblex><imperf><tv><inf>"),
        ("morem", "moči<vblex><imperf><tv><pres><p1><sg>"),
        ("močiti", "moči<vblex><perf><tv><inf>"),
        ("močim", "moči<vblex><perf><tv><pres><p1><sg>"),
        ("šteti", "šteti<vblex><imperf><tv><inf>"),
        ("štejem", "šteti<vblex><imperf><tv><pres><p1><sg>"),
        ("minister", "minister<n><ma><sg><nom>"),
        ("ministra", "minister<n><f><sg><nom>"),
        ("ministro", "minister<n><f><sg><acc>"),
        ("vrata", "vrata<n><f><pl><nom>"),
        ("vrat", "vrata<n><f><pl><gen>"),
        ("hlače", "hlače<n><f><pl><nom>"),
        ("hlače", "hlače<n><f><pl><loc>"),
        ("Alpe", "Alpe<np><top><f><pl><nom>"),
        ("Alpe", "Alpe<np><top><f><pl><loc>"),
        ("darem", "dreti<vblex><imperf><tv><pres><p1><sg>"),
        ("darejo", "dreti<vblex><imperf><tv><pres><p3><pl>"),
        ("tarem", "treti<vblex><imperf><tv><pres><p1><sg>"),
        ("jedejo", "jesti<vblex><imperf><tv><pres><p3><pl>"),
        ("svoj", "svoj<prn><ref><m><sg><nom>"),
        ("svoj", "svoj<prn><ref><f><sg><nom>"),
        ("svojega", "svoj<prn><ref><m><sg><acc>"),
        ("sebe", "sebe<prn><ref><mfn><sp><gen>"),
        ("se", "sebe<prn><ref><enc><mfn><sp><acc>"),
        ("drugačen", "drugačen<prn><ind><m><sg><nom>"),
        ("drugačnega", "drugačen<prn><ind><m><sg><gen>"),
        ("drugačnega", "drugačen<prn><ind><m><sg><acc>"),
        ("drugač", "drugačen<prn><ind><m><sg><acc>"),
        ("presojen", "presojen<adj><m><sg><nom><ind>"),
        ("presojenega", "presojen<adj><m><sg><gen><ind>"),
        ("presojenen", "presojen<adj><m><sg><acc><ind>"),
        ("presojeni", "presojen<adj><m><sg><acc><def>"),
        ("hitrejšega", "hiter<adj><comp><m><sg><gen><ind>"),
        ("hitrejšga", "hiter<adj><comp><nt><sg><gen><ind>"),
        ("hitrejšemu", "hiter<adj><comp><m><sg><dat><ind>"),
        ("hitrejšemu", "hiter<adj><comp><nt><sg><dat><ind>"),
        ("doživljenski", "doživljenski<adj><m><sg><nom><ind>"),
        ("doživljenskega", "doživljenski<adj><m><sg><gen><ind>"),
        ("doživljensko", "doživljensko<adv><sint>"),
    ],
]


class CardinalLemma(unittest.TestCase):
    def test_values_of_cardinal_numerals(self):
        cases = [("en", "Kg1zei", "en'1"), ("tri", "Kgzmrb", "trije'3"), ("štiri", "Kgsmrb", "štirje'4"),
                 ("dvanajst", "Kgzmib", "dvanajst'12"), ("enaindvajset", "Kg---b", "enaindvajset'21"),
                 ("devetindevetdeset", "Kg---b", "devetindevetdeset'99"),
                 # not a cardinal in words, or not read as one: as it is
                 ("sto", "Kg---b", "sto"), ("tri", "Kvzmrb", "tri"), ("pet", "Sozmi", "pet"),
                 ("dva'2", "Kgmdi", "dva'2"), ("desetindvajset", "Kg---b", "desetindvajset")]
        for lemma, tag, want in cases:
            with self.subTest(lemma=lemma, tag=tag):
                self.assertEqual(lexdata.cardinal_lemma(lemma, tag), want)


class Walk(unittest.TestCase):
    def test_paths_of_finite_sections_only(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "t.att")
            with open(p, "w", encoding="utf-8") as f:
                f.write(dump([None, [("@_SPACE_@", "c"), ("d", "e")]]))
            self.assertEqual(list(att.paths(p)), [(1, "d", "e"), (1, " ", "c")])


class Import(unittest.TestCase):
    def run_import(self, supplement="", extension="", fails=False, morf=MORF, gen=GEN, **lists):
        """Runs the import over the small dumps; `lists` are the texts of
        the acronym, name and letter lists by their option names."""
        d = self.enterContext(tempfile.TemporaryDirectory())
        files = {"morf.att": dump(morf), "gen.att": dump(gen), "sup.tsv": supplement, "ext.tsv": extension}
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
            ("jem", "jesti+G", "Gppspe--n-----n"),
            ("strinja", "strinjati+G", "Gppste--n-----n"),
            ("jeste", "jesti+G", "Gppsdm--n-----n"),
            ("jej", "jesti+G", "Gpvsde--------n"),
            ("mano", "jaz+Z", "Zop-eo--n-s------e", "gen=0"),
            ("davka na dohodek", "davek na dohodek+S", "Somer---e"),
            ("v", "v (m)+D", "Dpem"),
            ("nova", "nov+P", "Pkozei"),
            ("bratova", "bratov+P", "Psozei"),
        ]
        for case in cases:
            self.assertIn(case, lines)
        # Transitivity doubles fold; junk spellings, mis-tags and an
        # infinitive unlike its lemma go.
        self.assertEqual([l[0] for l in lines if l[1] == "izgnati+G"], ["izgnati"])
        self.assertEqual(sum(1 for l in lines if l[0] == "bil"), 1)
        self.assertFalse([l for l in lines if l[0] in ("jedem", "jedete", "jedi")])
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

    def test_extension_rows_take_the_case_of_their_own_lemma(self):
        # A name inflected like a common noun is written with its capital;
        # a common adjective like a name's possessive is not.
        lines, _ = self.run_import(extension="Mesteno\tS\ts\tmesto\nnovakov\tP\t-\tPrešernov\n")
        self.assertIn(("Mestena", "Mesteno+S", "Soser---e", "fl=1"), lines)
        self.assertIn(("novakova", "novakov+P", "Psozei"), lines)

    def test_extension_row_may_name_the_type_of_a_name(self):
        # A name inflected like a common noun: its tags say which name.
        lines, _ = self.run_import(extension="Mesteno\tS\ts\tmesto\tn\nGnezdo\tS\ts\tmesto\tx\n")
        self.assertIn(("Mestena", "Mesteno+S", "Snser---e", "fl=1"), lines)
        self.assertIn(("Gnezda", "Gnezdo+S", "Soser---e", "fl=1"), lines)  # no such type: the model's

    def test_listed_persons_take_their_models_possessive(self):
        # A surname or first name gets the possessive adjective its model
        # has, on its own stem; a surname declined like Slovenec, which has
        # none, gets -čev on its genitive's stem; a place name and a common
        # noun get none.
        entries = {"Drnovšek+S": {("Drnovšek", "Smmei---e"): ("1", True)},
                   "Drnovškov+P": {("Drnovškov", "Psomein"): ("1", True)},
                   "Eva+S": {("Eva", "Sizei---e"): ("1", True)},
                   "Evin+P": {("Evin", "Psomein"): ("1", True)},
                   "Slovenec+S": {("Slovenec", "Somei---e"): ("", True), ("Slovenca", "Somer---e"): ("", True)},
                   "Ptuj+S": {("Ptuj", "Snmei---e"): ("1", True)},
                   "Ptujov+P": {("Ptujov", "Psomein"): ("1", True)},
                   "živina+S": {("živin", "Sozmr---m"): ("", True)},
                   "Luka+S": {("Luka", "Simei---e"): ("1", True)},
                   "Lukov+P": {("Lukov", "Psomein"): ("1", True)},
                   "Matej+S": {("Matej", "Simei---e"): ("1", True)},
                   "Matejev+P": {("Matejev", "Psomein"): ("1", True)},
                   "Šturm+S": {("Šturm", "Smmei---e"): ("1", True)},
                   "Šturmov+P": {("Šturmov", "Psomein"): ("1", True)}}
        rows = [("Podgoršek", "S", "m", "Drnovšek"), ("Maja", "S", "z", "Eva"), ("Ormož", "S", "m", "Ptuj"),
                ("Korošec", "S", "m", "Slovenec", "m"), ("jelen", "S", "m", "Drnovšek"),
                ("Živa", "S", "z", "Eva"),  # Živin: a form of živina
                ("Ilija", "S", "m", "Luka"),  # -ev after j, unlike Lukov
                # c softens to č before -ev; a c read as k keeps -ov
                ("Zajc", "S", "m", "Matej"), ("Ignac", "S", "m", "Matej"), ("Kusturica", "S", "m", "Luka"),
                ("Chirac", "S", "m", "Šturm"), ("Gianluca", "S", "m", "Luka"), ("Petrarca", "S", "m", "Luka"),
                ("Manca", "S", "z", "Eva"), ("Monica", "S", "z", "Eva")]
        self.assertEqual(lexdata.possessive_rows(rows, entries),
                         [("Podgorškov", "P", "-", "Drnovškov"), ("Majin", "P", "-", "Evin"),
                          ("Koroščev", "P", "-", "Matejev"), ("Ilijev", "P", "-", "Matejev"),
                          ("Zajčev", "P", "-", "Matejev"), ("Ignačev", "P", "-", "Matejev"),
                          ("Kusturičev", "P", "-", "Matejev"), ("Chiracov", "P", "-", "Šturmov"),
                          ("Gianlucov", "P", "-", "Lukov"), ("Petrarcov", "P", "-", "Lukov"),
                          ("Mančin", "P", "-", "Evin"), ("Monicin", "P", "-", "Evin")])

    def test_imported_names_without_a_possessive_get_the_regular_one(self):
        def name(lemma, genitive, kind="m", feminine=False):
            lines = {(lemma, f"S{kind}mei---e"): ("1", True), (genitive, f"S{kind}mer---e"): ("1", True)}
            if feminine:
                lines[(lemma, f"S{kind}zer---e")] = ("1", True)
            return lines
        entries = {"Pregelj+S": name("Pregelj", "Preglja", feminine=True), "Đinđić+S": name("Đinđić", "Đinđića"),
                   "Aškerc+S": name("Aškerc", "Aškerca"), "Komac+S": name("Komac", "Komaca"),
                   "Adrian+S": name("Adrian", "Adriana", "i"), "Kandinski+S": name("Kandinski", "Kandinskega"),
                   "Šturm+S": name("Šturm", "Šturma"), "Šturmov+P": {("Šturmov", "Psomein"): ("1", True)},
                   "Zajc+S": name("Zajc", "Zajca"), "zajec+S": {("zajčev", "Somer"): ("", True)},
                   "Zeleni+S": name("Zeleni", "Zelenega", "n"),
                   # an imported possessive that keeps the c gives way to the regular one
                   "Lovrenc+S": name("Lovrenc", "Lovrenca", "i"),
                   "Lovrencev+P": {("Lovrencev", "Psomein"): ("1", True)},
                   # another name's possessive does not count as Franc's
                   "Franc+S": name("Franc", "Franca", "i"), "Franov+P": {("Franov", "Psomein"): ("1", True)},
                   # a woman's imported possessive in -cin is respelt in -čin
                   "Mojca+S": name("Mojca", "Mojce", "i", feminine=True),
                   "Mojcin+P": {("Mojcin", "Psomein"): ("1", True), ("Mojcina", "Psozei"): ("1", True)}}
        self.assertEqual(lexdata.drop_unsoftened_possessives(entries), ["Lovrencev+P", "Mojcin+P"])
        self.assertEqual(list(entries["Mojčin+P"]), [("Mojčin", "Psomein"), ("Mojčina", "Psozei")])
        self.assertEqual(lexdata.imported_possessive_rows(entries),
                         [("Pregljev", "P", "-", "Matejev"), ("Đinđićev", "P", "-", "Matejev"),
                          ("Aškerčev", "P", "-", "Matejev"), ("Adrianov", "P", "-", "Prešernov"),
                          ("Lovrenčev", "P", "-", "Matejev"), ("Frančev", "P", "-", "Matejev")])

    def test_a_name_of_another_type_is_added_beside_the_imported_readings(self):
        # Potočnik is imported only as a place: the surname row adds its own
        # readings and the place readings stay. Kranj's row of the type it
        # already has replaces its table, as a row without a type does.
        def entries():
            return {"Potočnik+S": {("Potočnik", "Snmei---e"): ("1", True), ("Potočnikem", "Snmeo---e"): ("1", True)},
                    "Kranj+S": {("Kranj", "Snmei---e"): ("1", True), ("Kranjom", "Snmeo---e"): ("1", True)},
                    "Šturm+S": {("Šturm", "Smmei---e"): ("1", True), ("Šturmom", "Smmeo---e"): ("1", True)},
                    "Ptuj+S": {("Ptuj", "Snmei---e"): ("1", True), ("Ptujem", "Snmeo---e"): ("1", True)}}
        table = entries()
        rows = lexdata.remodel([("Potočnik", "S", "m", "Šturm", "m"), ("Kranj", "S", "m", "Ptuj", "n")], table)
        self.assertEqual(sorted(r[0] + " " + r[2] for r in rows if r[1] == "Potočnik+S"),
                         ["Potočnik Smmei---e", "Potočnik Snmei---e", "Potočnikem Snmeo---e", "Potočnikom Smmeo---e"])
        self.assertEqual(sorted(r[0] for r in rows if r[1] == "Kranj+S"), ["Kranj", "Kranjem"])
        self.assertNotIn("Potočnik+S", table)
        table = entries()
        rows = lexdata.remodel([("Potočnik", "S", "m", "Šturm")], table)
        self.assertEqual(sorted(r[0] for r in rows), ["Potočnik", "Potočnikom"])

    def test_last_rows_come_after_every_other_reading(self):
        lines, _ = self.run_import(supplement="v\tv (m)+D\tDpem\n", last="v\tv (x)+R\tRm\n", letters="V\n")
        v = [l[1] for l in lines if l[0].lower() == "v"]
        self.assertEqual(v[-1], "v (x)+R")
        self.assertEqual(v[0], "v (m)+D")

    def test_unlettered_prepositions_go_and_extension_remodels_an_imported_lemma(self):
        # "s" and "h" without their variant letter would hide them from the
        # s/z and k/h rule; liti, imported with a wrong present ("lim"),
        # takes pokriti's table but keeps its aspect.
        lines, report = self.run_import(extension="liti\tG\t-\tpokriti\n")
        self.assertFalse([l for l in lines if l[1].endswith("+D") and l[0] in ("s", "h")])
        self.assertIn(("lijem", "liti+G", "Gppspe--n-----n"), lines)
        self.assertIn(("lil", "liti+G", "Gpdr-emt------n"), lines)
        self.assertFalse([l for l in lines if l[0] == "lim"])
        self.assertIn(("pokrijem", "pokriti+G", "Gppspe--n-----d"), lines)
        self.assertIn("liti+G: imported forms replaced", report)

    def test_a_preposition_the_supplement_lists_keeps_only_its_cases(self):
        # The dumps give "v" with the locative; a supplement that gives it
        # the accusative alone drops the imported locative.
        lines, report = self.run_import(supplement="v\tv (t)+D\tDpet\n")
        self.assertEqual([l[1] for l in lines if l[1].endswith("+D") and l[0] == "v"], ["v (t)+D"])
        self.assertIn("preposition case the supplement does not give", report)
        lines, _ = self.run_import()
        self.assertIn("v (m)+D", [l[1] for l in lines if l[0] == "v"])

    def test_acronyms_names_and_letters(self):
        lines, report = self.run_import(
            acronyms="# acronym\tgender\tendings\nPDF\tm\tja,a\nPIN\tm\ta\nEU\tz\t-\nZDA\tzm\t-\n",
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
            ("ZDA", "ZDA+S", "Sdzmi---m", "fl=2"),
            ("ZDA", "ZDA+S", "Sdzmm---m", "fl=2"),
            ("Linuxu", "Linux+S", "Sdmem---e", "fl=1"),
            ("Linux", "Linux+S", "Sdmet--ne", "fl=1"),
            ("LibreOffice", "LibreOffice+S", "Sdmeo---e", "fl=4"),
            ("LibreOffice", "LibreOffice+S", "Sdzmr---m", "fl=4"),
            ("LibreOffice", "LibreOffice+S", "Sdsdt---d", "fl=4"),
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
                          (l[1] == "ZDA+S" and l[2][3] != "m") or
                          (l[1] == "mesto+S" and l[2].startswith("Sd"))])
        self.assertIn("mesto+S is already an entry", report)
        # An uninflected name: every case, number and gender, its own
        # nominative first; an inflected one only its singular forms.
        libre = [l[2] for l in lines if l[1] == "LibreOffice+S"]
        self.assertEqual((len(libre), len(set(libre)), libre[0]), (54, 54, "Sdmei---e"))
        self.assertEqual(len([l for l in lines if l[1] == "Linux+S"]), 6)

    def test_bad_list_lines_stop_the_import(self):
        for lists in ({"names": "Linux\tm\tLinux,Linuxa\n"}, {"names": "Linux\tx\t-\n"},
                      {"acronyms": "EU\tz\tja\n"}, {"acronyms": "PDF\tm\tjem\n"},
                      {"acronyms": "ZDA\tzd\t-\n"}, {"acronyms": "ZAE\tmm\tja\n"}, {"letters": "ab\n"}):
            with self.subTest(lists=lists):
                _, report = self.run_import(fails=True, **lists)
                self.assertIn(".txt:1:", report)

    def test_faulty_paradigms_are_mended(self):
        analyser_only = ("smejim", "zarastem", "kopem", "kopejo")
        lines, report = self.run_import(morf=FAULTY, gen=[[(a, s) for s, a in FAULTY[1] if s not in analyser_only]],
                                        extension="našteti\tG\td\tšteti\npognati\tG\t-\tizgnati\n")
        cases = [
            # A masculine dual accusative is the dual nominative.
            ("stolpca", "stolpec+S", "Somdt---d"),
            ("okni", "okno+S", "Sosdt---d"),
            ("oken", "okno+S", "Sosmr---m"),
            # A dual locative in the nominative's form is the plural
            # locative; a plural instrumental in the locative's form goes.
            ("profesorjih", "profesor+S", "Somdm---d"),
            ("gosti", "gost+S", "Sommo---m"),
            # -eh on the -ih form's stem goes, on another stem it stays.
            ("dneh", "dan+S", "Sommm---m"),
            # The feminine forms of a merged entry are their own lemma.
            ("pilot", "pilot+S", "Somei---e"),
            ("pilotke", "pilotka+S", "Sozer---e"),
            # An -i- verb in -ati keeps its -i- present alone, a -jem verb
            # in -jati its -jem present; stati keeps both of its presents.
            ("ležim", "ležati+G", "Gppspe--n-----n"),
            ("leži", "ležati+G", "Gpvsde--------n"),
            ("ležaj", "ležaj+S", "Somei---e"),
            ("stojim", "stati+G", "Gppspe--n-----n"),
            ("stanem", "stati+G", "Gppspe--n-----n"),
            ("smejem", "smejati+G", "Gppspe--n-----n"),
            # A listed imperfective the source marks perfective.
            ("kažem", "kazati+G", "Gppspe--n-----n"),
            ("odidem", "oditi+G", "Gppspe--n-----d"),
            ("zarastem", "zarasti+G", "Gppspe--n-----d"),  # generated now
            # piti's present comes from popiti, with its own aspect; its
            # own form on the right stem stays, but is not generated.
            ("pijem", "piti+G", "Gppspe--n-----n"),
            ("pijejo", "piti+G", "Gppstm--n-----n"),
            ("pijo", "piti+G", "Gppstm--n-----n", "gen=0"),
            ("pil", "piti+G", "Gpdr-emt------n"),
            # A verb merged with another of the other aspect is split.
            ("morem", "moči+G", "Gppspe--n-----n"),
            ("močim", "močiti+G", "Gppspe--n-----d"),
            ("močiti", "močiti+G", "Gpn-----------d"),
            # A verb built on another verb's paradigm gets its own stem back
            # (presžem, grebtem); vreči and tepsti are right as they are.
            ("presežem", "preseči+G", "Gppspe--n-----d"),
            ("presegel", "preseči+G", "Gpdr-emt------d"),
            ("vržem", "vreči+G", "Gppspe--n-----d"),
            ("vrgel", "vreči+G", "Gpdr-emt------d"),
            ("grebem", "grebsti+G", "Gppspe--n-----n"),
            ("grebel", "grebsti+G", "Gpdr-emt------n"),
            ("tepem", "tepsti+G", "Gppspe--n-----n"),
            # kopati's second present softens its p (kopljem, kopljejo).
            ("kopam", "kopati+G", "Gppspe--n-----n"),
            ("kopljem", "kopati+G", "Gppspe--n-----n", "gen=0"),
            ("kopljejo", "kopati+G", "Gppstm--n-----n", "gen=0"),
            # Misspelt infinitives and supines follow the lemma.
            ("izgnati", "izgnati+G", "Gpn-----------d"),
            ("peč", "peči+G", "Gpm-----------n"),
            # An extension verb may give its aspect apart from its model's.
            ("naštejem", "našteti+G", "Gppspe--n-----d"),
            ("poženem", "pognati+G", "Gppspe--n-----d"),
            # A plural-only noun in -a is neuter; one in -e stays feminine.
            ("vrata", "vrata+S", "Sosmi---m"),
            ("vrat", "vrata+S", "Sosmr---m"),
            ("hlače", "hlače+S", "Sozmi---m"),
            # A feminine plural locative in -e is the nominative's form
            # (v Alpe): it ends in -ah.
            ("hlačah", "hlače+S", "Sozmm---m"),
            ("Alpah", "Alpe+S", "Snzmm---m", "fl=1"),
            # dreti's present has e (derem); treti's tarem is right.
            ("derem", "dreti+G", "Gppspe--n-----n"),
            ("derejo", "dreti+G", "Gppstm--n-----n"),
            ("tarem", "treti+G", "Gppspe--n-----n"),
            # jesti: jedo is generated, jejo accepted beside it.
            ("jedo", "jesti+G", "Gppstm--n-----n"),
            ("jejo", "jesti+G", "Gppstm--n-----n", "gen=0"),
            # svoj is an adjectival pronoun with no full/clitic letter (its
            # feminine nominative is svoja); sebe a nominal one with both.
            ("svoj", "svoj+Z", "Zp-mei----p"),
            ("svoja", "svoj+Z", "Zp-zei----p"),
            ("svojega", "svoj+Z", "Zp-met----p"),
            ("sebe", "sebe+Z", "Zp---r--n-s"),
            ("se", "sebe+Z", "Zp---t--d-s"),
            # The neuter adjective genitive is the masculine one (the
            # source's hitrejšga goes).
            ("hitrejšega", "hiter+P", "Pkpmer"),
            ("hitrejšega", "hiter+P", "Pkpser"),
            ("hitrejšemu", "hiter+P", "Pkpsed"),
            # A masculine accusative singular is the nominative or the
            # genitive (the source's drugač and presojenen go); a definite
            # accusative gives the definite nominative.
            ("drugačen", "drugačen+Z", "Zn-met----p"),
            ("drugačnega", "drugačen+Z", "Zn-met----p"),
            ("presojen", "presojen+P", "Pkometn-n"),
            ("presojeni", "presojen+P", "Pkomeid"),
            # A lemma the source misspells is respelt with all its forms.
            ("doživljenjskega", "doživljenjski+P", "Pvomer"),
            ("doživljenjsko", "doživljenjsko+R", "Rno"),
        ]
        for case in cases:
            self.assertIn(case, lines)
        junk = {"drugač", "presojenen", "stolpa", "konceh", "ležam", "ležljem", "smejim", "oddem", "zarasem", "pim",
                "piš", "izti", "peć", "presžem", "presgel", "grebtem", "grebtel", "kopem", "kopejo", "doživljenski",
                "doživljenskega", "doživljensko"}
        self.assertFalse([l for l in lines if l[0] in junk])
        self.assertFalse([l for l in lines if l[0] == "ležaj" and l[1] != "ležaj+S"])
        self.assertFalse([l for l in lines if l[1] == "pilot+S" and l[0].startswith("pilotk")])
        self.assertEqual({l[0] for l in lines if l[1] == "moči+G"}, {"moči", "morem"})
        self.assertFalse([l for l in lines if l[0] == "profesorja" and l[2].startswith("Somdm")])
        self.assertFalse([l for l in lines if l[0] == "gostih" and l[2].startswith("Sommo")])
        self.assertFalse([l for l in lines if l[0] == "oken" and l[2].startswith("Sosd")])
        self.assertFalse([l for l in lines if l[0] in ("hlače", "Alpe") and l[2][3:5] == "mm"])
        self.assertIn("mended 1 lemmas (masculine locative in -eh): konec", report)
        # The feminine forms merged into minister are no word: they go,
        # and no lemma "ministra" is made of them.
        self.assertFalse([l for l in lines if l[0] in ("darem", "darejo", "ministro") or l[1] == "ministra+S"])
        self.assertFalse([l for l in lines if l[0] == "svoj" and l[2][3] == "z"])
        self.assertEqual(sum(1 for l in lines if l[0] == "hitrejšemu"), 2)
        self.assertFalse([l for l in lines if l[0] == "hitrejšga"])


class ComparativeAdverbs(unittest.TestCase):
    @staticmethod
    def adjective(lemma, neuter, comparative, superlative):
        entry = f"{lemma}+P"
        return [(lemma, entry, "Pkomein", True), (neuter, entry, "Pkosei", True),
                (comparative, entry, "Pkpmein", True), (superlative, entry, "Pksmein", True)]

    def test_adverbs_of_adjectives_compared_in_ejsi(self):
        imported = (self.adjective("točen", "točno", "točnejši", "najtočnejši")
                    + self.adjective("obširen", "obširno", "obširnejši", "najobširnejši")
                    + self.adjective("svež", "sveže", "svežejši", "najsvežejši")
                    # a comparison whose superlative is the comparative again
                    + self.adjective("krizen", "krizno", "kriznejši", "kriznejši")
                    # relational adjectives of purpose; adjectives in -ši
                    + self.adjective("omejevalen", "omejevalno", "omejevalnejši", "najomejevalnejši")
                    + self.adjective("lep", "lepo", "lepši", "najlepši")
                    + self.adjective("hiter", "hitro", "hitrejši", "najhitrejši")
                    # a neuter in -eno gets its comparison but not its adverb
                    + self.adjective("zapleten", "zapleteno", "zapletenejši", "najzapletenejši"))
        adverbs_in = [("točno", "točno+R", "Rno", True), ("hitro", "hitro+R", "Rno", True),
                      ("hitreje", "hitro+R", "Rnp", True), ("najhitreje", "hitro+R", "Rns", True)]
        made = adverbs.comparative_adverb_rows(imported, imported + adverbs_in)
        self.assertEqual(sorted(made), sorted([
            ["točneje", "točno+R", "Rnp"], ["najtočneje", "točno+R", "Rns"],
            ["obširno", "obširno+R", "Rno"], ["obširneje", "obširno+R", "Rnp"], ["najobširneje", "obširno+R", "Rns"],
            ["sveže", "sveže+R", "Rno"], ["svežeje", "sveže+R", "Rnp"], ["najsvežeje", "sveže+R", "Rns"],
            ["zapleteneje", "zapleteno+R", "Rnp"], ["najzapleteneje", "zapleteno+R", "Rns"]]))

    def test_listed_adjectives_of_qualitative_endings_only(self):
        listed = (self.adjective("kaotičen", "kaotično", "kaotičnejši", "najkaotičnejši")
                  + self.adjective("berljiv", "berljivo", "berljivejši", "najberljivejši")
                  # relational ones with a model's comparison
                  + self.adjective("kriten", "kritno", "kritnejši", "najkritnejši")
                  + self.adjective("morebiten", "morebitno", "morebitnejši", "najmorebitnejši"))
        made = adverbs.comparative_adverb_rows(adverbs.listed_qualitative(listed), listed)
        self.assertEqual(sorted(r[0] for r in made if r[2] == "Rno"), ["berljivo", "kaotično"])


class VerbalNouns(unittest.TestCase):
    def test_nouns_in_anje_of_imperfective_verbs_in_ati(self):
        verbs = {"delati+G": "Gpn-----------n", "kupovati+G": "Gpn-----------v",
                 "citirati+G": "Gpn-----------v", "pisati+G": "Gpn-----------n",
                 # perfective, of both aspects in another ending, not in -ati
                 "dokazati+G": "Gpn-----------d", "obljubati+G": "Gpn-----------v",
                 "nositi+G": "Gpn-----------n", "biti (bijem)+G": "Gpn-----------n"}
        known = {"pisanje"}
        self.assertEqual(verbalnouns.verbal_noun_rows(verbs, known),
                         [("citiranje", "S", "s", "pisanje"), ("delanje", "S", "s", "pisanje"),
                          ("kupovanje", "S", "s", "pisanje")])


class PresentParticiples(unittest.TestCase):
    def test_participle_from_the_third_person_plural(self):
        cases = [
            ("delati", "delajo", "delajoč"),
            ("kupovati", "kupujejo", "kupujoč"),
            ("piti", "pijejo", "pijoč"),
            ("pisati", "pišejo", "pišoč"),
            ("govoriti", "govorijo", "govoreč"),
            ("stati", "stojijo", "stoječ"),
            ("vedeti", "vedo", "vedoč"),
            # Velar verbs and listed irregulars change their stem (tekoč,
            # hoteč); a stem vowel before -ejo leaves the ending unclear.
            ("teči", "tečejo", None),
            ("hoteti", "hočejo", None),
            ("morati", "morajo", None),
            ("iti", "grejo", None),
            ("umeti", "umejo", None),
            ("razumeti", "razumejo", None),
        ]
        for infinitive, plural, made in cases:
            self.assertEqual(participles.participle(infinitive, plural), made, infinitive)

    def test_only_imperfectives_without_the_adjective_or_an_imperfective_pair(self):
        plural = lambda form, aspect: (form, "Gppstm--n-----" + aspect, True)
        verbs = {
            "delati+G": [plural("delajo", "n")],
            "narediti+G": [plural("naredijo", "d")],
            # The source calls dostaviti imperfective; its pair says otherwise.
            "dostaviti+G": [plural("dostavijo", "n")],
            "dostavljati+G": [plural("dostavljajo", "n")],
            "vladati+G": [plural("vladajo", "n")],
            "govoriti+G": [("govorijo", "Gppstm--n-----n", False)],
            # Of two aspects only a verb in -irati or -ovati makes one.
            "raziti+G": [plural("razijo", "n"), plural("razijo", "d")],
            "citirati+G": [plural("citirajo", "n"), plural("citirajo", "d")],
            # stoji and stane: the present in -ijo is the participle's.
            "stati+G": [plural("stojijo", "n"), plural("stanejo", "n")],
        }
        rows = participles.participle_rows(verbs, {"vladajoč+P"})
        self.assertEqual(sorted(r[0] for r in rows), ["citirajoč", "delajoč", "dostavljajoč", "stoječ"])
        self.assertEqual(rows[0][1:], ("P", "-", "vladajoč"))


class Units(unittest.TestCase):
    # Forms TSV rows: the words' own entries, then the joined entries.
    ROWS = [r.split("\t") for r in """davek\tdavek+S\tSomei---e
davek\tdavek+S\tSomet--ne
davka\tdavek+S\tSomer---e
davka\tdavek+S\tSomdi---d
davku\tdavek+S\tSomed---e
davku\tdavek+S\tSomem---e
na\tna (t)+D\tDpet
na\tna (m)+D\tDpem
dohodek\tdohodek+S\tSomei---e
dohodek\tdohodek+S\tSomet--ne
davek na dohodek\tdavek na dohodek+S\tSomei---e
davek na dohodek\tdavek na dohodek+S\tSomet--ne
davka na dohodek\tdavek na dohodek+S\tSomer---e
davka na dohodek\tdavek na dohodek+S\tSomdi---d
davku na dohodek\tdavek na dohodek+S\tSomed---e
davku na dohodek\tdavek na dohodek+S\tSomem---e
slepa\tslep+P\tPkozei
slepe\tslep+P\tPkozer
slepe\tslep+P\tPkozmi
ulica\tulica+S\tSozei---e
ulice\tulica+S\tSozer---e
ulice\tulica+S\tSozmi---m
slepa ulica\tslepa ulica+S\tSozei---e
slepe ulice\tslepa ulica+S\tSozer---e
slepe ulice\tslepa ulica+S\tSozmi---m
tako\ttako+R\tRno
da\tda+V\tVde--d
tako da\ttako da+V\tVde--d
ne\tne+L\tL
le\tle+L\tL
ampak\tampak+V\tVpe
tudi\ttudi+L\tL
ne le\tne le (ampak tudi)+V\tVpv
ampak tudi\tne le (ampak tudi)+V\tVpd
vau vau\tvau vau+M\tM""".split("\n")]

    def test_units_read_the_joined_forms_and_nothing_else(self):
        lines, skipped = units.build_units(self.ROWS)
        fields = {l.split("\t")[1]: l.split("\t") for l in lines}
        # The head's number and case are variables of the unit's tag; the
        # fixed words name their entries; the modifier agrees in gender,
        # number, case and animacy.
        self.assertEqual(fields["davek na dohodek+S"],
                         ["davek+S", "davek na dohodek+S", "Som01--23", "-", "davek+S|0|Som01--23", "na (t)+D|0|D",
                          "dohodek+S|0|S"])
        self.assertEqual(fields["slepa ulica+S"][4:], ["slep+P|0|P--z01", "ulica+S|0|Soz01---2"])
        self.assertEqual(fields["tako da+V"], ["tako+R", "tako da+V", "Vde--d", "-", "tako+R|0|R", "da+V|0|V"])
        # The two halves of a pair under one entry: a fixed unit for each.
        self.assertEqual([l.split("\t")[:3] for l in lines if "ampak tudi" in l],
                         [["ne+L", "ne le (ampak tudi)+V", "Vpv"], ["ampak+V", "ne le (ampak tudi)+V", "Vpd"]])
        self.assertEqual(skipped, ["vau vau+M: no entry for the word vau"])

    def test_unit_tags_follow_the_words_readings(self):
        # "slepe ulice": each reading of the modifier pairs with the
        # head's reading of the same number and case only.
        self.assertEqual(units.unit_tags([["Pkozer", "Pkozmi"], ["Sozer---e", "Sozmi---m"]],
                                         ["P--z01", "Soz01---2"], "Soz01---2"), {"Sozer---e", "Sozmi---m"})
        # A modifier that does not agree gives nothing.
        self.assertEqual(units.unit_tags([["Pkozei"], ["Sozer---e"]], ["P--z01", "Soz01---2"], "Soz01---2"), set())

    def test_a_unit_that_would_misread_is_left_out(self):
        # The source lists "davku na dohodek" as a dative, but the head
        # "davku" has no dative reading: no unit.
        rows = [r for r in self.ROWS if r[:3] != ["davku", "davek+S", "Somed---e"]]
        lines, skipped = units.build_units(rows)
        self.assertFalse([l for l in lines if l.split("\t")[1] == "davek na dohodek+S"])
        self.assertTrue(any(s.startswith("davek na dohodek+S: ") for s in skipped), skipped)


    def test_a_fixed_word_is_read_with_its_entry_in_small_letters(self):
        # "medtem ko": the adverb, not the capitalised noun, starts the
        # unit; a repeated row gives one unit.
        rows = [["Medtem", "Medtem+S", "Slmei", "fl=1"],
                ["medtem", "medtem+R", "Rno"],
                ["ko", "ko+V", "Vde--d"],
                ["medtem ko", "medtem ko+V", "Vde--d"],
                ["medtem ko", "medtem ko+V", "Vde--d"]]
        lines, skipped = units.build_units(rows)
        self.assertEqual(lines, ["medtem+R\tmedtem ko+V\tVde--d\t-\tmedtem+R|0|R\tko+V|0|V"])
        self.assertEqual(skipped, [])

class Grow(unittest.TestCase):
    """Lemmas proposed on evidence, over a made-up lexicon of two nouns that
    share one paradigm."""

    ENDINGS = [("", "Somei"), ("a", "Somer"), ("u", "Somed"), ("om", "Someo"), ("i", "Sommi"), ("ov", "Sommr"),
               ("e", "Sommt"), ("ih", "Sommm"), ("oma", "Somdd")]

    def propose(self, evidence, known_extra=(), **least_share):
        entries, known = {}, set(known_extra)
        for lemma in ("mutant", "variant"):
            entries[f"{lemma}+S"] = [(lemma + e, t, True) for e, t in self.ENDINGS]
            known.update(lemma + e for e, _ in self.ENDINGS)
        rules = {("S", "m", "variant"): 4}
        seen = {w: 1 for w in evidence}
        return [r[:4] for r in grow.propose(entries, known, seen, rules, **least_share)]

    def test_a_lemma_with_enough_attested_forms_is_proposed(self):
        self.assertEqual(self.propose(["adjutant", "adjutanta", "adjutantu", "adjutantom", "adjutanti"]),
                         [("adjutant", "S", "m", "variant")])

    def test_too_few_forms_an_unseen_lemma_or_a_caron_twin_propose_nothing(self):
        self.assertEqual(self.propose(["adjutant", "adjutanta", "adjutantu"]), [])
        self.assertEqual(self.propose(["adjutanta", "adjutantu", "adjutantom", "adjutanti", "adjutantov"]), [])
        self.assertEqual(self.propose(["kosant", "kosanta", "kosantu", "kosantom", "kosanti", "košant"]), [])

    def test_the_share_of_the_paradigm_attested(self):
        # Four of nine forms reach the minimum but not half the paradigm;
        # a round that asks a third takes them.
        evidence = ["adjutant", "adjutanta", "adjutantu", "adjutantom"]
        self.assertEqual(self.propose(evidence), [])
        self.assertEqual(self.propose(evidence, least_share=0.3), [("adjutant", "S", "m", "variant")])

    def test_a_settled_ending_outweighs_an_adjective_without_forms_of_its_own(self):
        feminine = [("a", "Sozei"), ("e", "Sozer"), ("i", "Sozed"), ("o", "Sozet"), ("", "Sozmr"),
                    ("ama", "Sozdd"), ("ah", "Sozmm"), ("ami", "Sozmo"), ("am", "Sozmd")]
        adjective = [("", "Pkomei"), ("a", "Pkozei"), ("e", "Pkozer"), ("i", "Pkomdi"), ("o", "Pkosei"),
                     ("ega", "Pkomer"), ("emu", "Pkomed"), ("ih", "Pkommm"), ("imi", "Pkommo")]
        entries = {"terapija+S": [("terapij" + e, t, True) for e, t in feminine],
                   "oliva+S": [("oliv" + e, t, True) for e, t in feminine],
                   "tehnika+S": [("tehnik" + e, t, True) for e, t in feminine],
                   "raketa+S": [("raket" + e, t, True) for e, t in feminine],
                   "enak+P": [("enak" + e, t, True) for e, t in adjective]}
        known = {f for lines in entries.values() for f, _, _ in lines}
        rules = {("S", "z", "terapija"): 4, ("P", "-", "enak"): 6}
        for evidence, rows in [
                (["filozofij", "filozofija", "filozofije", "filozofiji", "filozofijo"],
                 [("filozofija", "S", "z", "terapija")]),
                # the same forms of an ending that does not settle the class
                (["vabljiv", "vabljiva", "vabljive", "vabljivi", "vabljivo"], []),
                # no form that a masculine lacks: the genitive of brusilnik
                (["brusilnik", "brusilnika", "brusilnike", "brusilniki"], []),
                # -eta settles the class unless the form without -a is in use
                # (odet, odeta: a participle's forms)
                (["pariteta", "paritete", "pariteti", "pariteto"], [("pariteta", "S", "z", "terapija")]),
                (["odeta", "odete", "odeti", "odeto", "odet"], [])]:
            got = [r[:4] for r in grow.propose(entries, known, {w: 1 for w in evidence}, rules, 0.3)]
            self.assertEqual(got, rows, evidence)

    def test_of_two_tables_alike_in_the_attested_forms_the_one_ending_alike(self):
        # Rim and Ptuj differ only in the instrumental, which the evidence
        # lacks: a hard final takes Rim's -om, a soft one Ptuj's -em.
        def table(stem, instrumental):
            return [(stem + e, t, True) for e, t in [("", "Snmei"), ("a", "Snmer"), ("u", "Snmed"), ("u", "Snmem"),
                                                       (instrumental, "Snmeo")]]
        entries = {"Rim+S": table("Rim", "om"), "Ptuj+S": table("Ptuj", "em")}
        known = {f for lines in entries.values() for f, _, _ in lines}
        rules = {("S", "m", "Rim"): 3, ("S", "m", "Ptuj"): 3}
        for evidence, model in [(["Amsterdam", "Amsterdama", "Amsterdamu"], "Rim"),
                                (["Dunaj", "Dunaja", "Dunaju"], "Ptuj")]:
            got = [r[:4] for r in grow.propose(entries, known, {w: 1 for w in evidence}, rules)]
            self.assertEqual(got, [(evidence[0], "S", "m", model)])

    def test_aspect_guess(self):
        verbs = {"računati"}
        for lemma, aspect in [("razbremeniti", "d"), ("zaračunati", "d"), ("obveščati", "n"),
                              ("reagirati", "n"), ("sodelovati", "n"), ("meniti", "n")]:
            self.assertEqual(grow.aspect_guess(lemma, verbs), aspect, lemma)


class DeriveTest(unittest.TestCase):
    def test_a_model_that_ends_the_lemma_whole(self):
        # ne- before an adjective keeps naj- of the superlative first; a
        # prefixed verb takes every form, also those unlike the lemma.
        entries = {"premišljen+P": {("premišljen", "Pdomein"): ("", True),
                                    ("najpremišljenejši", "Pdsmein"): ("", True)},
                   "najti+G": {("najti", "Gpn-----------d"): ("", True),
                               ("našel", "Gpdr-emt------d"): ("", True)}}
        for row, forms in [(("nepremišljen", "P", "-", "premišljen"), {"nepremišljen", "najnepremišljenejši"}),
                           (("iznajti", "G", "d", "najti"), {"iznajti", "iznašel"})]:
            self.assertEqual({r[0] for r in lexdata.inflect(row, entries)}, forms, row[0])

    def test_the_fleeting_vowel_of_the_model_falls_whichever_vowel_the_lemma_has(self):
        # Koper, Kopra: Zadar, Zadra (a for e) and the name's type kept; a
        # model whose forms keep their vowel gives the same vowel (Oskar,
        # Oskarja: Werner, Wernerja), and a vowel the lemma lacks is not
        # taken out (Rupel of Pavel keeps its l after the fallen e).
        koper = {("Koper", "Snmei"): ("", True), ("Kopra", "Snmer"): ("", True),
                 ("Koprom", "Snmeo"): ("", True)}
        entries = {"Koper+S": koper,
                   "Oskar+S": {("Oskar", "Simei"): ("", True), ("Oskarja", "Simer"): ("", True)},
                   "Pavel+S": {("Pavel", "Simei"): ("", True), ("Pavla", "Simer"): ("", True)}}
        for row, forms in [(("Zadar", "S", "m", "Koper"), {"Zadar", "Zadra", "Zadrom"}),
                           (("Werner", "S", "m", "Oskar"), {"Werner", "Wernerja"}),
                           (("Rupel", "S", "m", "Pavel", "m"), {"Rupel", "Rupla"}),
                           (("Kassel", "S", "m", "Pavel", "n"), {"Kassel", "Kassla"})]:
            made = lexdata.inflect(row, entries)
            self.assertEqual({r[0] for r in made}, forms, row[0])
            if len(row) > 4:
                self.assertTrue(all(r[2][1] == row[4] for r in made), row[0])

    def test_formations_need_their_lemma_and_forms_in_the_evidence(self):
        tags = [("", "Gpn-----------d"), ("im", "Gppspe--n-----d"), ("i", "Gppste--n-----d"),
                ("imo", "Gppspm--n-----d"), ("il", "Gpdr-emt------d"), ("ila", "Gpdr-ezt------d")]
        entries = {"lomiti+G": [("lom" + e + ("iti" if not e else ""), t, True) for e, t in tags]}
        known = {f for f, _, _ in entries["lomiti+G"]}
        for seen, proposed in [({"zlomiti", "zlomim", "zlomil", "zlomila"}, True),
                               ({"zlomiti", "zlomil"}, True),
                               ({"zlomim", "zlomi", "zlomil"}, False),  # no infinitive: four forms
                               ({"zlomim", "zlomil", "zlomila"}, True),  # or three, two of them past participles
                               ({"zlomiti"}, False)]:
            rows = derive.propose(entries, known, {w: 1 for w in seen})
            self.assertEqual([r[:4] for r in rows], [("zlomiti", "G", "d", "lomiti")] if proposed else [], seen)
        # Two forms only with the infinitive or the past participle among
        # them; a prefixed lookalike of gniti conjugates otherwise.
        entries["lomiti+G"] += [("lomita", "Gppsdd--n-----d", True), ("lomimo", "Gppspm--n-----d", True)]
        self.assertEqual(derive.propose(entries, known, {"zlomim": 1, "zlomi": 1, "zlomimo": 1, "zlomita": 1}), [])
        gniti = {"gniti+G": [("gn" + e, t, True) for e, t in tags]}
        gniti["gniti+G"][0] = ("gniti", "Gpn-----------d", True)
        self.assertEqual(derive.propose(gniti, {f for f, _, _ in gniti["gniti+G"]}, {"ogniti": 1, "ognil": 1}), [])
        self.assertEqual(len(derive.propose(entries, known, {"zlomiti": 1, "zlomil": 1})), 1)
        # A base of our lists lends its model; one our lists give no model stays out.
        for listed, rows in [({"lomiti": "topiti"}, [("zlomiti", "G", "d", "topiti")]), ({"lomiti"}, [])]:
            got = derive.propose(entries, known, {"zlomiti": 1, "zlomil": 1}, listed)
            self.assertEqual([r[:4] for r in got], rows, listed)

    def test_adjectives_by_their_endings_and_possessives(self):
        adjective = {"forenzičnega", "forenzična", "forenzičnih", "forenzično"}
        slikar = [("slikar" + e, t, True) for e, t in [("", "Somei---e"), ("ja", "Somer---e"), ("ju", "Somed---e"),
                                                        ("jem", "Someo---e"), ("ji", "Sommi---e")]]
        for entries, seen, rows in [
                ({}, adjective, [("forenzičen", "P", "-", "pomemben")]),
                ({}, adjective | {"forenzičena"}, []),  # a participle keeps its e
                ({}, {"plosk", "ploskega", "ploska", "ploskih", "plosko"}, []),  # plosk, not ploski
                # an ending that makes only adjectives: three forms, no genitive
                ({}, {"liturgična", "liturgične", "liturgično"}, [("liturgičen", "P", "-", "finančen")]),
                ({}, {"liturgična", "liturgično"}, []),
                ({}, {"antibakterijska", "antibakterijske", "antibakterijsko"},
                 [("antibakterijski", "P", "-", "slovenski")]),
                # -ski with a form no feminine in -ska and no plural of -ek has
                ({}, {"kromosomska", "kromosomske", "kromosomskih"}, [("kromosomski", "P", "-", "slovenski")]),
                ({}, {"princeska", "princeske", "princesko"}, []),
                ({}, {"vključki", "vključke", "vključkih", "vključkov"}, []),
                ({"slikar+S": slikar}, {"slikarjevega", "slikarjeva", "slikarjevo"},
                 [("slikarjev", "P", "-", "Prešernov")]),
                ({"slikar+S": slikar}, {"slikarjeva", "slikarjevo", "slikarjevi"}, [])]:
            known = {f for lines in entries.values() for f, _, _ in lines}
            self.assertEqual([r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})], rows, seen)

    def test_verbs_feminines_imperfectives_and_compounds(self):
        def table(stem, rows):
            return [(stem + e, t, True) for e, t in rows]
        verb = [("ati", "Gpn-----------n"), ("am", "Gppspe--n-----n"), ("a", "Gppste--n-----n"),
                ("ajo", "Gppstm--n-----n"), ("al", "Gpdr-emt------n"), ("ala", "Gpdr-ezt------n")]
        entries = {
            "citirati+G": table("citir", verb), "delati+G": table("del", verb),
            "novinar+S": table("novinar", [("", "Somei---e"), ("ja", "Somer---e"), ("ju", "Somed---e"),
                                           ("ja", "Somet--de"), ("jem", "Someo---e"),
                                           ("ji", "Sommi---e")]),
            "pripadnik+S": table("pripadnik", [("", "Somei---e"), ("a", "Somer---e"), ("u", "Somed---e"),
                                               ("a", "Somet--de"), ("om", "Someo---e"), ("i", "Sommi---e")]),
            "stroj+S": table("stroj", [("", "Somei---e"), ("a", "Somer---e"), ("u", "Somed---e"),
                                       ("", "Somet--ne"), ("em", "Someo---e"),
                                       ("i", "Sommi---e")]),
            "izklopiti+G": table("izklop", [("iti", "Gpn-----------d"), ("im", "Gppspe--n-----d"),
                                            ("i", "Gppste--n-----d"), ("ijo", "Gppstm--n-----d"),
                                            ("il", "Gpdr-emt------d")]),
            "dodeliti+G": table("dodel", [("iti", "Gpn-----------d"), ("im", "Gppspe--n-----d"),
                                          ("i", "Gppste--n-----d"), ("ijo", "Gppstm--n-----d"),
                                          ("il", "Gpdr-emt------d")]),
            "odvisnost+S": table("odvisnost", [("", "Sozei---e"), ("i", "Sozer---e"), ("jo", "Sozeo---e")]),
            "tlaka+S": table("tlak", [("a", "Sozei---e"), ("e", "Sozer---e"), ("", "Sozmr---m")])}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                # a verb in -irati by its verbal forms; its infinitive in use or two forms more
                ({"integrirati", "integrirajo", "integriral", "integrira"}, [("integrirati", "G", "-", "citirati")]),
                ({"integrirajo", "integriral", "integrira"}, []),
                ({"papira", "papiram", "papirati"}, []),  # no verbal form
                # the feminine of a noun naming a person, not of a thing
                ({"novinarka", "novinarke", "novinarko"}, [("novinarka", "S", "z", "študentka")]),
                ({"strojka", "strojke", "strojko"}, []),
                ({"pripadnica", "pripadnice", "pripadnic"}, [("pripadnica", "S", "z", "študentka")]),
                # the imperfective with the consonant softened, never without
                ({"izklapljati", "izklapljam", "izklapljajo", "izklapljal"},
                 [("izklapljati", "G", "n", "delati")]),
                ({"dodelati", "dodelam", "dodelajo", "dodelal"}, []),
                # a compound takes its base's inflection; nadtlak, nadtlaka
                # are a masculine's forms, not those of a feminine in -a
                ({"soodvisnost", "soodvisnosti"}, [("soodvisnost", "S", "z", "odvisnost")]),
                ({"nadtlak", "nadtlaka"}, [])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_prefixed_verbs_of_imperfectives_in_ati_či_sti(self):
        def table(stem, aspect):
            return [(stem + e, t + aspect, True) for e, t in
                    [("ati", "Gpn-----------"), ("am", "Gppspe--n-----"), ("a", "Gppste--n-----"),
                     ("ajo", "Gppstm--n-----"), ("al", "Gpdr-emt------"), ("ala", "Gpdr-ezt------"),
                     ("ali", "Gpdr-mmt------")]]
        entries = {"korakati+G": table("korak", "n"), "tekati+G": table("tek", "n"),
                   "odteči+G": [("odteči", "Gpn-----------d", True), ("odtekel", "Gpdr-emt------d", True)],
                   "dajati+G": table("daj", "n"), "tipati+G": table("tip", "n"),
                   "otipati+G": table("otip", "n"), "kupovati+G": table("kupov", "n"),
                   "voditi+G": [("voditi", "Gpn-----------n", True), ("vodi", "Gppste--n-----n", True),
                                ("vodil", "Gpdr-emt------n", True), ("vodila", "Gpdr-ezt------n", True),
                                ("vodim", "Gppspe--n-----n", True)],
                   "izvod+S": [("izvod", "Somei", True), ("izvoda", "Somer", True)],
                   "rasti+G": [("rasti", "Gpn-----------n", True), ("rastem", "Gppspe--n-----n", True),
                               ("raste", "Gppste--n-----n", True), ("rasel", "Gpdr-emt------n", True),
                               ("rasla", "Gpdr-ezt------n", True)]}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                # a prefix makes the imperfective base perfective, with its table
                ({"zakorakati", "zakorakal"}, [("zakorakati", "G", "d", "korakati")]),
                # no infinitive: three forms, two of them past participles, or four
                ({"zakorakal", "zakorakala", "zakorakali"}, [("zakorakati", "G", "d", "korakati")]),
                ({"zakorakal", "zakoraka", "zakorakam"}, []),
                # the imperfective of a prefixed perfective of the same root
                ({"odtekati", "odtekal", "odtekala"}, []),
                # a secondary imperfective's ending, or prefixed verbs that are imperfective
                ({"predajati", "predajal", "predajala"}, []),
                ({"nakupovati", "nakupoval", "nakupovala"}, []),
                ({"zatipati", "zatipal", "zatipala"}, []),
                # a base in -sti or -či takes a prefix as a perfective too
                ({"prerasti", "prerasel"}, [("prerasti", "G", "d", "rasti")]),
                # forms that may be the prefixed noun's verb
                ({"izvoditi", "izvodil", "izvodila"}, [])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_verbs_in_niti_eti_by_their_participles_and_present(self):
        def table(stem, present, aspect):
            return [(stem + e, t + aspect, True) for e, t in
                    [("niti", "Gpn-----------"), ("n" + present + "m", "Gppspe--n-----"),
                     ("n" + present, "Gppste--n-----"), ("nil", "Gpdr-emt------"), ("nila", "Gpdr-ezt------"),
                     ("nili", "Gpdr-mmt------")]]
        entries = {"dvigniti+G": table("dvig", "e", "d"), "spremeniti+G": table("spreme", "i", "d"),
                   "sedeti+G": [("sed" + e, t, True) for e, t in
                                [("eti", "Gpn-----------n"), ("im", "Gppspe--n-----n"), ("ijo", "Gppstm--n-----n"),
                                 ("el", "Gpdr-emt------n"), ("ela", "Gpdr-ezt------n")]],
                   "vinil+S": [("vinil", "Somei", True), ("vinila", "Somer", True)]}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                # the present settles the conjugation and the prefix the aspect
                ({"stegnil", "stegnila", "stegne"}, [("stegniti", "G", "d", "dvigniti")]),
                ({"bremenil", "bremenila", "bremenim"}, [("bremeniti", "G", "n", "spremeniti")]),
                ({"uzakonil", "uzakonila", "uzakonim"}, [("uzakoniti", "G", "d", "spremeniti")]),
                ({"stegnil", "stegnila", "stegni"}, []),  # -ni is either's imperative
                ({"stegnil", "stegne", "stegnem"}, []),  # one past participle
                ({"vinila", "vinili", "vine"}, []),  # short, and a noun's forms
                ({"polnila", "polnili", "polnim"}, [("polniti", "G", "n", "spremeniti")]),
                # -eti with an -im present, like sedeti; a one-letter prefix before a short root is none
                ({"strmel", "strmela", "strmijo"}, [("strmeti", "G", "n", "sedeti")]),
                ({"oslabel", "oslabela", "oslabim"}, [("oslabeti", "G", "d", "sedeti")])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_nouns_known_by_their_ending(self):
        def table(stem, rows):
            return [(stem + e, t, True) for e, t in rows]
        entries = {"možnost+S": table("možnost", [("", "Sozei---e"), ("i", "Sozer---e"), ("jo", "Sozeo---e")]),
                   "pisanje+S": table("pisanj", [("e", "Sosei---e"), ("a", "Soser---e"), ("u", "Sosed---e")]),
                   "potovanje+S": table("potovanj", [("e", "Sosei---e"), ("a", "Soser---e")]),
                   "popotovanje+S": table("popotovanj", [("e", "Sosei---e"), ("a", "Soser---e")]),
                   "pomanjkljivost+S": table("pomanjkljivost", [("", "Sozei---e")])}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                # the lemma and another form
                ({"poslušnost", "poslušnosti"}, [("poslušnost", "S", "z", "možnost")]),
                ({"izčrpavanje", "izčrpavanja"}, [("izčrpavanje", "S", "s", "pisanje")]),
                ({"poslušnosti", "poslušnostjo"}, []),  # the lemma not in use
                ({"tovanje", "tovanja"}, []),  # the end of two longer words
                ({"pomankljivost", "pomankljivosti"}, []),  # a known word misspelt
                ({"puranje", "puranja", "puranjega"}, [])]:  # an adjective's forms
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_imperfectives_in_ovati_and_evati(self):
        def table(stem, rows):
            return [(stem + e, t, True) for e, t in rows]
        def imperfective(vowel):
            return [(vowel + "vati", "Gpn-----------n"), ("ujem", "Gppspe--n-----n"), ("uje", "Gppste--n-----n"),
                    ("ujejo", "Gppstm--n-----n"), (vowel + "val", "Gpdr-emt------n"),
                    (vowel + "vali", "Gpdr-mmt------n")]
        perfective = [("ti", "Gpn-----------d"), ("m", "Gppspe--n-----d"), ("mo", "Gppspm--n-----d"),
                      ("l", "Gpdr-emt------d"), ("la", "Gpdr-ezt------d")]
        entries = {"sodelovati+G": table("sodel", imperfective("o")), "spraševati+G": table("spraš", imperfective("e")),
                   "prepisati+G": table("prepisa", perfective), "preseliti+G": table("preseli", perfective),
                   "izboljšati+G": table("izboljša", perfective)}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                ({"prepisovati", "prepisoval", "prepisuje"}, [("prepisovati", "G", "n", "sodelovati")]),
                ({"izboljševati", "izboljšuje", "izboljšujejo"}, [("izboljševati", "G", "n", "spraševati")]),
                # the consonant before -iti softened
                ({"preseljevati", "preseljeval", "preseljuje"}, [("preseljevati", "G", "n", "spraševati")]),
                ({"preselevati", "preseleval", "preseluje"}, []),
                # the infinitive in use
                ({"prepisoval", "prepisuje", "prepisujejo"}, [])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_verbal_nouns_of_perfectives_and_adjectives_in_ljiv(self):
        def table(stem, ending):
            return [(stem + e, t, True) for e, t in
                    [(ending, "Gpn-----------d"), ("im", "Gppspe--n-----d"), ("i", "Gppste--n-----d"),
                     ("imo", "Gppspm--n-----d"), ("il", "Gpdr-emt------d"), ("ila", "Gpdr-ezt------d")]]
        entries = {"zaokrožiti+G": table("zaokrož", "iti"), "izkrcati+G": table("izkrc", "ati")}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                ({"zaokrožitev", "zaokrožitve"}, [("zaokrožitev", "S", "z", "rešitev")]),
                ({"zaokroženje", "zaokroženja"}, [("zaokroženje", "S", "s", "pisanje")]),
                ({"izkrcanje", "izkrcanju"}, [("izkrcanje", "S", "s", "pisanje")]),
                ({"zaokrožitve", "zaokrožitvi"}, []),  # the lemma in use
                # an adjective's lemma is rarer than its other forms
                ({"izkrcljiva", "izkrcljivo"}, [("izkrcljiv", "P", "-", "zanesljiv")])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)

    def test_adjectives_of_verbs_and_nouns(self):
        def table(stem, rows):
            return [(stem + e, t, True) for e, t in rows]
        adjective = [("", "Pdomein"), ("a", "Pdozei"), ("ega", "Pdomer")]
        entries = {
            "kuhati+G": table("kuh", [("ati", "Gpn-----------n"), ("a", "Gppste--n-----n"),
                                      ("al", "Gpdr-emt------n"), ("am", "Gppspe--n-----n"),
                                      ("ajo", "Gppstm--n-----n")]),
            "skloniti+G": table("sklon", [("iti", "Gpn-----------d"), ("i", "Gppste--n-----d"),
                                          ("il", "Gpdr-emt------d"), ("im", "Gppspe--n-----d"),
                                          ("ijo", "Gppstm--n-----d")]),
            "zaliti+G": table("zal", [("iti", "Gpn-----------d"), ("ije", "Gppste--n-----d"),
                                      ("il", "Gpdr-emt------d"), ("ijem", "Gppspe--n-----d"),
                                      ("ijejo", "Gppstm--n-----d")]),
            "lomiti+G": table("lom", [("iti", "Gpn-----------n"), ("i", "Gppste--n-----n"),
                                      ("il", "Gpdr-emt------n"), ("im", "Gppspe--n-----n"),
                                      ("ijo", "Gppstm--n-----n")]),
            "zaželeti+G": table("zažel", [("eti", "Gpn-----------d"), ("i", "Gppste--n-----d"),
                                          ("el", "Gpdr-emt------d"), ("im", "Gppspe--n-----d"),
                                          ("ijo", "Gppstm--n-----d")]),
            "zaželen+P": table("zaželen", adjective),
            "delan+P": table("delan", adjective), "pozabljen+P": table("pozabljen", adjective),
            "odbit+P": table("odbit", adjective),
            "zaliv+S": table("zaliv", [("", "Somei---e"), ("a", "Somer---e"), ("u", "Somed---e"),
                                       ("om", "Someo---e"), ("i", "Sommi---e")]),
            "obup+S": table("obup", [("", "Somei---e"), ("a", "Somer---e"), ("u", "Somed---e"),
                                     ("om", "Someo---e"), ("i", "Sommi---e")]),
            "sprava+S": table("sprav", [("a", "Sozei---e"), ("e", "Sozer---e"), ("i", "Sozed---e"),
                                        ("o", "Sozeo---e"), ("e", "Sozmi---m")]),
            "varuh+S": table("varuh", [("", "Somei---e"), ("a", "Somer---e"), ("u", "Somed---e"),
                                       ("om", "Someo---e"), ("i", "Sommi---e")]),
            "Solkan+S": table("Solkan", [("", "Snmei---e"), ("a", "Snmer---e"), ("u", "Snmed---e"),
                                         ("om", "Snmeo---e"), ("i", "Snmmi---e")]),
            "Jurčič+S": table("Jurčič", [("", "Smmei---e"), ("a", "Smmer---e"), ("u", "Smmed---e"),
                                         ("em", "Smmeo---e"), ("i", "Smmmi---e")])}
        known = {f for lines in entries.values() for f, _, _ in lines}
        for seen, rows in [
                # the passive participle of a verb, by its infinitive and
                # present; an unprefixed verb's needs an adjective's own form
                # (stati: stana is a noun's)
                ({"sklonjena", "sklonjeno"}, [("sklonjen", "P", "-", "pozabljen")]),
                ({"zalita", "zalitega"}, [("zalit", "P", "-", "odbit")]),
                ({"kuhana", "kuhano"}, []),
                ({"kuhana", "kuhanega"}, [("kuhan", "P", "-", "delan")]),
                # the participle with a j that the word lacks is a misspelling
                ({"zaželjena", "zaželjeno"}, []),
                # relational adjectives of a common noun or a place name; of
                # a stem in -h only with an adjective's own form (varuška is a noun)
                ({"zalivska", "zalivski"}, [("zalivski", "P", "-", "slovenski")]),
                ({"solkanska", "solkansko"}, [("solkanski", "P", "-", "slovenski")]),
                ({"varuška", "varuške"}, []),
                # the adjective in -en of a noun's genitive stem, no
                # comparison; on a short stem only with an adjective's own form
                ({"spravna", "spravno"}, [("spraven", "P", "-", "finančen")]),
                ({"spravna"}, []),
                ({"obupna", "obupno"}, []),
                ({"obupna", "obupnega"}, [("obupen", "P", "-", "finančen")]),
                # the verbal noun of an imperfective -i- verb on the participle's stem
                ({"lomljenje", "lomljenja"}, [("lomljenje", "S", "s", "pisanje")]),
                # a man's surname: its possessive from the genitive; a place's none
                ({"Jurčičeva", "Jurčičevo"}, [("Jurčičev", "P", "-", "Prešernov")]),
                ({"Solkanova", "Solkanovo"}, [])]:
            got = [r[:4] for r in derive.propose(entries, known, {w: 1 for w in seen})]
            self.assertEqual(got, rows, seen)


class TreebankTest(unittest.TestCase):
    """Lemmas of a treebank given the model whose table gives every form the
    treebank has of them with their gold features."""

    @staticmethod
    def table(stem, rows):
        return [(stem + e, t, True) for e, t in rows]

    def propose(self, entries, tokens):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "t.conllu")
            with open(path, "w", encoding="utf-8") as f:
                for i, (form, lemma, upos, xpos) in enumerate(tokens, 1):
                    f.write(f"{i}\t{form}\t{lemma}\t{upos}\t{xpos}\t_\t0\troot\t_\t_\n")
            found = treebank.read_treebank([path])
        known = {f for lines in entries.values() for f, _, _ in lines}
        return [r[:4] for r in treebank.propose(entries, known, found)]

    def test_model_choice(self):
        feminine = [("a", "Sozei---e"), ("e", "Sozer---e"), ("o", "Sozet---e"), ("i", "Sozem---e"),
                    ("ama", "Sozdd---d")]
        entries = {"poteza+S": self.table("potez", feminine), "banja+S": self.table("banj", feminine + [("", "Sozmr---m")]),
                   "mržnja+S": self.table("mržnj", feminine) + [("mrženj", "Sozmr---m", True)],
                   "infekcijski+P": self.table("infekcijsk", [("i", "Pvomein"), ("a", "Pvozei"), ("ega", "Pvomer"),
                                                              ("e", "Pvozer"), ("o", "Pvozet")]),
                   "pomemben+P": self.table("pomemb", [("en", "Pkomein"), ("na", "Pkozei"), ("nega", "Pkomer"),
                                                       ("ne", "Pkozer"), ("nejši", "Pkpmein")]),
                   "finančen+P": self.table("finanč", [("en", "Pkomein"), ("na", "Pkozei"), ("nega", "Pkomer"),
                                                       ("ne", "Pkozer"), ("no", "Pkozet")]),
                   "citirati+G": self.table("citir", [("ati", "Gpn-----------n"), ("a", "Gppste--n-----n"),
                                                      ("al", "Gpdr-emt------n"), ("am", "Gppspe--n-----n"),
                                                      ("ajo", "Gppstm--n-----n")])}
        for tokens, rows in [
                # the longest shared ending whose table gives the gold form and case
                ([("proteze", "proteza", "NOUN", "Ncfsg")], [("proteza", "S", "z", "poteza")]),
                # a gold form the table gives with another case is no match
                ([("proteza", "proteza", "NOUN", "Ncfsg")], []),
                # after two consonants a fleeting e: kaplja declines like mržnja, not banja
                ([("kaplje", "kaplja", "NOUN", "Ncfsg")], [("kaplja", "S", "z", "mržnja")]),
                # an adjective not compared gets a model without comparison
                ([("mestna", "mesten", "ADJ", "Agpfsn")], [("mesten", "P", "-", "finančen")]),
                ([("mestnejši", "mesten", "ADJ", "Agcmsn")], [("mesten", "P", "-", "pomemben")]),
                # a verb needs a present form unless its ending settles its conjugation
                ([("obriral", "obrirati", "VERB", "Vmep-sm")], [("obrirati", "G", "d", "citirati")]),
                ([("obriral", "obrivati", "VERB", "Vmep-sm")], []),
                # a typo of a long lemma, foreign spelling, a known form
                ([("infekcijeske", "infekcijeski", "ADJ", "Agpfsg")], []),
                ([("highlight", "highlight", "NOUN", "Ncmsn")], []),
                ([("poteze", "poteza", "NOUN", "Ncfsg")], [])]:
            self.assertEqual(self.propose(entries, tokens), rows, tokens)



class IsoNamesTest(unittest.TestCase):
    def test_models_by_ending_and_only_unknown_one_word_names(self):
        for name, chosen in [("Danska", ("z", "Danska")), ("Brežice", ("z", "Jesenice")),
                             ("Kobilje", ("s", "Velenje")), ("Ljubno", ("s", "Krško")),
                             ("Rogatec", ("m", "Gradec")), ("Filipini", ("m", "Karpati")),
                             ("Tišina", ("z", "Ljubljana")), ("Destrnik", ("m", "Maribor"))]:
            self.assertEqual(isonames.model_of(name), chosen, name)
        names = [("Tišina", "SI-010"), ("Bled", "SI-003"), ("Južna Koreja", "KR"), ("Tišina", "SI-010")]
        self.assertEqual(isonames.propose(names, {"Bled"}), [("Tišina", "S", "z", "Ljubljana", "SI-010")])


if __name__ == "__main__":
    unittest.main()
