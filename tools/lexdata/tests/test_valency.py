"""Tests of the valency converter (tools/lexdata/valency.py): the records it
writes for our notation, the lines it rejects, and that our own list
(data/sl/valency.txt) is well formed."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(TOOL))
sys.path.insert(0, TOOL)

import valency  # noqa: E402

ENTRIES = {"pomagati+G", "reči+G", "bati+G", "vprašati+G", "morati+G", "nehati+G", "ogledati+G",
           "z (o)+D", "pri (m)+D", "na (t)+D", "niti (niti)+V", "ali (pa)+V", "pa (ali)+V", "ne (ne)+V"}


class AnyEntry:
    """Every entry exists: the source's notation checked without a lexicon."""

    def __contains__(self, _):
        return True


class NoSense:
    """Every entry exists but the verb senses that the usages make."""

    def __contains__(self, entry):
        return not (entry.endswith(")+G") and " (" in entry)


class Records(unittest.TestCase):
    def rows(self, *lines, starts=frozenset()):
        rows, errors = valency.convert(list(lines), ENTRIES, starts)
        self.assertEqual(errors, [])
        return rows

    def test_slots_roles_and_prepositions(self):
        [row] = self.rows("pomagati  PR3?  PRI:pri+m/z+o?  NED?   # a comment")
        self.assertEqual(row, ["pomagati+G", "0x0", "e:pomagati+G",
                               "1|1|0x0|0|0",                 # the subject
                               "3|4|0x1|0|0",                 # dative, optional
                               "4|9|0x1|0|0",                 # prepositional object
                               "4|13|0x1|e:pri (m)+D|0",      # its prepositions
                               "4|13|0x1|e:z (o)+D|0",
                               "6|14|0x1|0|0"])               # infinitive

    def test_frames(self):
        for line, frame, slots in [
                ("bati  se  PR2?  DA?", "0x28", ["1|1|0x0|0|0", "2|3|0x1|0|0", "7|30|0x1|0|0"]),
                ("ogledati  si  PR4?", "0x10", ["1|1|0x0|0|0", "2|5|0x1|0|0"]),
                # A verb of saying: the speaker and the addressee.
                ("reči  GOV?  PR3?", "0x20", ["1|1|0x1000000|0|0", "2|28|0x1|0|0", "3|4|0x2000001|0|0"]),
                ("vprašati  PR4?  VPR?", "0x20", ["1|1|0x0|0|0", "2|5|0x1|0|0", "7|39|0x1|0|0"]),
                ("morati  NED", "0x0", ["1|1|0x0|0|0", "6|14|0x0|0|0"]),
                # A dative that only a personal pronoun fills ("biti": "mu je težko").
                ("pomagati  PR3:zaimek?", "0x0", ["1|1|0x0|0|0", "3|4|0x3|0|0"]),
                # A phase verb's infinitive: its own slot kind, which the
                # parser marks so that a perfective there can be told.
                ("nehati  FAZ?", "0x0", ["1|1|0x0|0|0", "6|32|0x1|0|0"]),
                ("pomagati", "0x0", ["1|1|0x0|0|0"])]:
            [row] = self.rows(line)
            self.assertEqual((row[1], row[3:]), (frame, slots), line)

    def test_paired_conjunctions(self):
        self.assertEqual(self.rows("pair: niti (niti)+V | niti (niti)+V", "pair: ali (pa)+V | pa (ali)+V"),
                         [["niti (niti)+V", "0x0", "e:niti (niti)+V", "0|37|0x0|e:niti (niti)+V|0"],
                          ["ali (pa)+V", "0x0", "e:ali (pa)+V", "0|37|0x0|e:pa (ali)+V|0"]])

    def test_rejected_lines(self):
        for line, reason in [
                ("kuhati  PR4", "unknown verb entry 'kuhati+G'"),
                ("pomagati+G  PR3", "without '+G'"),
                ("pomagati  PR5", "unknown item 'PR5'"),
                ("pomagati  PRI", "PRI needs prepositions"),
                ("pomagati  PR3:z+o", "only PRI takes an argument"),
                ("pomagati  PR4:zaimek", "only PRI takes an argument"),
                ("pomagati  PRI:z", "written p+c"),
                ("pomagati  PRI:z+x", "written p+c"),
                ("pomagati  PRI:s+o", "unknown preposition entry 's (o)+D'"),
                ("pomagati  PR3  PR3", "twice"),
                ("pomagati  se?", "never optional"),
                ("pomagati  se  si", "more than one reflexive"),
                ("pomagati  PRI:z+o/na+t/pri+m  PRI:na+t  PR3  PR4  NED  DA", "at most 10"),
                ("pair: niti (niti)+V", "FIRST-ENTRY | SECOND-ENTRY"),
                ("pair: niti (niti)+V | ni (ni)+V", "unknown conjunction entry 'ni (ni)+V'"),
                ("pair: ne (ne)+V | ne (ne)+V", "starts multi-word units")]:
            rows, errors = valency.convert([line], ENTRIES, {"ne (ne)+V"})
            self.assertEqual(rows, [], line)
            self.assertEqual(len(errors), 1, line)
            self.assertIn(reason, errors[0], line)
            self.assertTrue(errors[0].startswith("valency: valency.txt:1: "), errors[0])

    def test_person_and_thing_roles(self):
        marks = {}
        rows, errors = valency.convert(["reči  @oseba~  GOV?  PR3?@oseba", "vprašati  PR4?@stvar"], ENTRIES,
                                       marks=marks)
        self.assertEqual(errors, [])
        # The marks leave the record as it was.
        self.assertEqual(rows[0][3:], ["1|1|0x1000000|0|0", "2|28|0x1|0|0", "3|4|0x2000001|0|0"])
        self.assertEqual(marks, {"reči+G": [(1, "oseba", 99), (3, "oseba", 97)],
                                 "vprašati+G": [(2, "stvar", 97)]})
        # Role d relates to its class under 8 x (d - 1) + 97 (weak + 99).
        self.assertEqual(valency.relations(marks["reči+G"]), "99|d:oseba,113|d:oseba")
        self.assertEqual(valency.relations([]), "-")
        for line, reason in [("reči  @človek", "@oseba or @stvar"),
                             ("reči  GOV?@oseba@stvar", "@oseba or @stvar"),
                             ("reči  @oseba  @stvar~", "marked twice")]:
            rows, errors = valency.convert([line], ENTRIES, marks={})
            self.assertEqual((rows, len(errors)), ([], 1), line)
            self.assertIn(reason, errors[0], line)

    def test_noun_classes(self):
        entries = {"dekle+S", "pismo+S", "vlada+S", "Bled+S", "Kranj+S"}
        classes, errors = valency.read_classes(["# head", "[oseba]", "dekle", "", "[stvar]", "pismo"], entries)
        self.assertEqual((classes, errors), ({"dekle+S": ["oseba"], "pismo+S": ["stvar"]}, []))
        # The place lists add to the classes read before.
        classes, errors = valency.read_classes(["[na]", "Bled", "[v]", "Kranj"], entries, classes=classes)
        self.assertEqual(errors, [])
        self.assertEqual(classes["Bled+S"], ["na"])
        self.assertEqual(classes["Kranj+S"], ["v"])
        for lines, reason in [(["dekle"], "before a class heading"), (["[žival]"], "unknown class"),
                              (["[oseba]", "miza"], "unknown noun entry 'miza+S'"),
                              (["[oseba]", "dekle", "[stvar]", "dekle"], "in both oseba and stvar"),
                              (["[na]", "Bled", "[v]", "Bled"], "in both na and v")]:
            _, errors = valency.read_classes(lines, entries)
            self.assertEqual(len(errors), 1, lines)
            self.assertIn(reason, errors[0], lines)

    def test_replaceable_words(self):
        entries = {"tekom (r)+D", "med (o)+D", "nivo+S", "raven+S"}
        rows, errors = valency.read_replacements(
            ["# head", "tekom (r)+D\todsvetovana\tmed (o)+D", "nivo+S\ttujka\traven+S, med (o)+D"], entries)
        self.assertEqual(errors, [])
        self.assertEqual(rows, [("tekom (r)+D", "odsvetovana", ["med (o)+D"]),
                                ("nivo+S", "tujka", ["raven+S", "med (o)+D"])])
        names, lines = valency.replacement_descriptions(rows)
        self.assertEqual(names, {"tekom (r)+D": "zamenjava1", "nivo+S": "zamenjava2"})
        # The class bits after the last '{' of the text, the replacements as lemmas.
        self.assertEqual(lines, ["zamenjava1\t0\t0\t-\t0\t0\t0\tl:med (o)+D\t-\tmed{1:0:0}",
                                 "zamenjava2\t0\t0\t-\t0\t0\t0\tl:raven+S,l:med (o)+D\t-\traven{8000:0:0}"])
        for line, reason in [("nivo+S\ttujka", "ENTRY <TAB> CLASS"), ("nivo+S\tlepa\traven+S", "unknown class"),
                             ("nivo+S\ttujka\tnivelo+S", "unknown entry 'nivelo+S'"),
                             ("nivo+S\ttujka\tnivo+S", "replaced by itself")]:
            _, errors = valency.read_replacements([line], entries)
            self.assertEqual(len(errors), 1, line)
            self.assertIn(reason, errors[0], line)
        _, errors = valency.read_replacements(["nivo+S\ttujka\traven+S"] * 2, entries)
        self.assertIn("listed twice", errors[0])

    def test_flagged_words(self):
        entries = {"hkrati+R", "istočasno+R", "nivo+S"}
        flags, errors = valency.read_word_flags(["# head", "istočasno+R\tnepriporocljiva", "hkrati+R\tzatipkana"],
                                                entries)
        self.assertEqual(errors, [])
        self.assertEqual(flags, {"istočasno+R": 2, "hkrati+R": 3})
        for line, reason in [("istočasno+R", "ENTRY <TAB> CLASS"), ("istočasno+R\tlepa", "unknown class"),
                             ("isto+R\tsumljiva", "unknown entry 'isto+R'"),
                             ("nivo+S\tsumljiva", "is a replaceable word")]:
            _, errors = valency.read_word_flags([line], entries, replaced={"nivo+S"})
            self.assertEqual(len(errors), 1, line)
            self.assertIn(reason, errors[0], line)
        _, errors = valency.read_word_flags(["hkrati+R\tsumljiva"] * 2, entries)
        self.assertIn("listed twice", errors[0])
        # Bits 3-4 of fl=; the entry's own flags (bits 0-2) stay.
        self.assertEqual(valency.with_extra_flags(["Hkrati", "hkrati+R", "Rn", "fl=1", "d=x"], 2),
                         ["Hkrati", "hkrati+R", "Rn", "fl=17", "d=x"])
        self.assertEqual(valency.with_extra_flags(["hkrati", "hkrati+R", "Rn"], 3), ["hkrati", "hkrati+R", "Rn", "fl=24"])

    def test_usages_in_a_sentence(self):
        entries = {"seznaniti+G", "veseliti+G", "o (m)+D", "z (o)+D", "na (t)+D"}
        rows, errors = valency.read_usage(["# head", "seznaniti (o)\todsvetovana\tPR4  PRI:o+m\tPR4  PRI:z+o",
                                           "veseliti (na)\ttujka\tse PRI:na+t\tse PR2"], entries)
        self.assertEqual(errors, [])
        government, lemmas, descriptions, senses_of, errors = valency.usage_records(rows, entries)
        self.assertEqual(errors, [])
        # The sense entry's record is the advised-against frame, its second
        # value the verb's own entry.
        self.assertEqual(government, [
            ["seznaniti (o)+G", "0x0", "e:seznaniti+G", "1|1|0x0|0|0", "2|5|0x0|0|0", "4|9|0x0|0|0",
             "4|13|0x1|e:o (m)+D|0"],
            ["veseliti (na)+G", "0x8", "e:veseliti+G", "1|1|0x0|0|0", "4|9|0x0|0|0", "4|13|0x1|e:na (t)+D|0"]])
        # The correct frame is a derived lemma of the verb's lemma; its places
        # take the digits of the advised-against frame's (the genitive object
        # of "veseliti se" stands where the "na" phrase stood: 4, not 2).
        self.assertEqual(lemmas, [
            "izpeljana\tpravilnaRaba1\tseznaniti\tG\t0x0\tl:seznaniti+G\t1|1|0x0|0|0\t2|5|0x0|0|0\t4|9|0x0|0|0"
            "\t4|13|0x1|e:z (o)+D|0",
            "izpeljana\tpravilnaRaba2\tveseliti\tG\t0x8\tl:veseliti+G\t1|1|0x0|0|0\t4|3|0x0|0|0"])
        self.assertEqual(descriptions, ["raba1\t0\t0\t-\t0\t0\t0\tl:pravilnaRaba1\t-\tseznaniti{1:0:0}",
                                        "raba2\t0\t0\t-\t0\t0\t0\tl:pravilnaRaba2\t-\tveseliti{8000:0:0}"])
        self.assertEqual(senses_of, {"seznaniti+G": [("seznaniti (o)+G", "raba1")],
                                     "veseliti+G": [("veseliti (na)+G", "raba2")]})
        for line, reason in [("seznaniti (o)\todsvetovana\tPR4", "a line is VERB (SENSE)"),
                             ("seznaniti\todsvetovana\tPR4 PRI:o+m\tPR4 PRI:z+o", "write the verb and its sense"),
                             ("seznaniti (o)\tlepa\tPR4 PRI:o+m\tPR4 PRI:z+o", "unknown class"),
                             ("poznati (o)\todsvetovana\tPR4 PRI:o+m\tPR4 PRI:z+o", "unknown verb entry"),
                             ("seznaniti (o)\todsvetovana\tPR4 PRI:o+m\tPR4  PRI:o+m", "the same")]:
            _, errors = valency.read_usage([line], entries)
            self.assertEqual(len(errors), 1, line)
            self.assertIn(reason, errors[0], line)
        _, errors = valency.read_usage(["seznaniti (o)\todsvetovana\tPR4 PRI:o+m\tPR4 PRI:z+o"], entries,
                                       owners={"seznaniti (o)+G"})
        self.assertIn("already an entry", errors[0])
        for advised, correct, reason in [("PR4 PRI:o+m", "PR4", "2 and 1 items"),
                                         ("PR4 PRI:o+m", "PR4 PRI:k+d", "unknown preposition entry"),
                                         ("PR4 PR3", "PR4 PRI:z+o", "needs a preposition"),
                                         ("se PRI:o+m", "PRI:z+o", "differ in the reflexive")]:
            rows, _ = valency.read_usage([f"seznaniti (o)\todsvetovana\t{advised}\t{correct}"], entries)
            errors = valency.usage_records(rows, entries)[4]
            self.assertEqual(len(errors), 1, correct)
            self.assertIn(reason, errors[0], correct)

    def test_senses_classes_and_special_ids_written(self):
        with tempfile.TemporaryDirectory() as d:
            def path(name, text=None):
                p = os.path.join(d, name)
                if text is not None:
                    with open(p, "w", encoding="utf-8") as f:
                        f.write(text)
                return p

            def read(name):
                with open(path(name), encoding="utf-8") as f:
                    return [l for l in f.read().splitlines() if not l.startswith("#")]

            forms = path("forms.tsv", "pišem\tpisati+G\tGp\npismo\tpismo+S\tSos\npismo\tpismo+S\tSot\td=x\n"
                                      "dekle\tdekle+S\tSos\nBledu\tBled+S\tSnmem\nz\tz (o)+D\tDpeo\n")
            args = ["--forms", forms, "-o", path("government.tsv"), "--senses", path("senses.tsv"),
                    "--forms-out", path("forms_v.tsv"), "--classes", path("classes.txt", "[stvar]\npismo\n"),
                    "--classes", path("places.txt", "[na]\nBled\n"),
                    "--special", path("special.tsv"),
                    "--replacements", path("replacements.txt", "pismo+S\tstarinska\tdekle+S\n"),
                    "--word-flags", path("wordflags.txt", "dekle+S\tsumljiva\n"),
                    "--usage", path("usage.txt", "pisati (o)\tpogovorna\tPRI:z+o\tPR3\n"),
                    "--lemmas-out", path("lemmas.tsv"),
                    path("valency.txt", "pisati  PR4?@stvar\n")]
            with open(os.devnull, "w") as null:
                err, sys.stderr = sys.stderr, null
                try:
                    self.assertEqual(valency.main(args), 0)
                finally:
                    sys.stderr = err
            self.assertEqual(read("senses.tsv"), ["oseba\t0\t0\t-\t16\t0\t0\t-\t-\toseba",
                                                  "stvar\t0\t0\t-\t32\t0\t0\t-\t-\tstvar",
                                                  "naKam\t0\t0\t-\t0\t0\t0\t-\t-\tna (kam)%a{0:0:0}",
                                                  "krajNa\t0\t0\t-\t0\t0\t0\t-\t42|d:naKam\tkrajNa",
                                                  "vMestu\t0\t0\t-\t0\t0\t0\t-\t-\tv (mestu)%j{0:0:0}",
                                                  "krajV\t0\t0\t-\t0\t0\t0\t-\t42|d:vMestu\tkrajV",
                                                  "smisel1\t0\t0\t-\t0\t0\t0\t-\t105|d:stvar\tpisati",
                                                  "zamenjava1\t0\t0\t-\t0\t0\t0\tl:dekle+S\t-\tdekle{40:0:0}",
                                                  "raba1\t0\t0\t-\t0\t0\t0\tl:pravilnaRaba1\t-\tpisati{2:0:0}"])
            # A replaceable word's description comes first on its readings;
            # a usage's sense follows each reading of its verb with its own
            # description only.
            self.assertEqual(read("forms_v.tsv"), ["pišem\tpisati+G\tGp\td=smisel1",
                                                   "pišem\tpisati (o)+G\tGp\td=raba1",
                                                   "pismo\tpismo+S\tSos\td=zamenjava1,stvar",
                                                   "pismo\tpismo+S\tSot\td=zamenjava1,x,stvar",
                                                   "dekle\tdekle+S\tSos\tfl=8",
                                                   "Bledu\tBled+S\tSnmem\td=krajNa",
                                                   "z\tz (o)+D\tDpeo"])
            self.assertEqual(read("special.tsv"), ["10\td:oseba", "11\td:stvar"])
            self.assertEqual(read("lemmas.tsv"), ["izpeljana\tpravilnaRaba1\tpisati\tG\t0x0\tl:pisati+G"
                                                  "\t1|1|0x0|0|0\t4|4|0x0|0|0"])
            self.assertIn("pisati (o)+G\t0x0\te:pisati+G\t1|1|0x0|0|0\t4|9|0x0|0|0\t4|13|0x1|e:z (o)+D|0",
                          read("government.tsv"))

    def test_a_verb_once(self):
        rows, errors = valency.convert(["# head", "pomagati  PR3?", "", "pomagati  PR4"], ENTRIES)
        self.assertEqual([r[0] for r in rows], ["pomagati+G"])
        self.assertEqual(errors, ["valency: valency.txt:4: 'pomagati+G' already has a record (line 2)"])

    def test_nothing_written_after_a_rejected_line(self):
        with tempfile.TemporaryDirectory() as d:
            forms = os.path.join(d, "forms.tsv")
            with open(forms, "w", encoding="utf-8") as f:
                f.write("pomagati\tpomagati+G\tGpn\nz\tz (o)+D\tDpeo\n")
            source = os.path.join(d, "valency.txt")
            out = os.path.join(d, "government.tsv")
            with open(source, "w", encoding="utf-8") as f:
                f.write("pomagati  PRI:z+o?\nkuhati  PR4\n")
            with open(os.devnull, "w") as null:
                err, sys.stderr = sys.stderr, null
                try:
                    self.assertEqual(valency.main(["--forms", forms, "-o", out, source]), 1)
                    self.assertFalse(os.path.exists(out))
                    with open(source, "w", encoding="utf-8") as f:
                        f.write("pomagati  PRI:z+o?\n")
                    self.assertEqual(valency.main(["--forms", forms, "-o", out, source]), 0)
                finally:
                    sys.stderr = err
            with open(out, encoding="utf-8") as f:
                lines = [l for l in f.read().splitlines() if not l.startswith("#")]
            self.assertEqual(lines, ["pomagati+G\t0x0\te:pomagati+G\t1|1|0x0|0|0\t4|9|0x1|0|0\t4|13|0x1|e:z (o)+D|0"])


class OurList(unittest.TestCase):
    def test_every_line_is_well_formed(self):
        with open(os.path.join(ROOT, "data", "sl", "valency.txt"), encoding="utf-8") as f:
            rows, errors = valency.convert(f.read().splitlines(), AnyEntry())
        self.assertEqual(errors, [])
        verbs = [r for r in rows if r[0].endswith("+G")]
        self.assertGreaterEqual(len(verbs), 300)
        self.assertTrue(any(r[3].split("|")[1] == "37" for r in rows if not r[0].endswith("+G")))

    def test_noun_classes_are_well_formed(self):
        classes = {}
        for name in ("nounclasses.txt", "places.txt"):
            with open(os.path.join(ROOT, "data", "sl", name), encoding="utf-8") as f:
                classes, errors = valency.read_classes(f.read().splitlines(), AnyEntry(), name, classes)
            self.assertEqual(errors, [], name)
        self.assertEqual({c for cs in classes.values() for c in cs}, {"oseba", "stvar", "na", "v"})

    def test_replaceable_words_are_well_formed(self):
        with open(os.path.join(ROOT, "data", "sl", "replacements.txt"), encoding="utf-8") as f:
            rows, errors = valency.read_replacements(f.read().splitlines(), AnyEntry())
        self.assertEqual(errors, [])
        self.assertTrue(any(entry == "tekom (r)+D" for entry, _, _ in rows))

    def test_usages_are_well_formed(self):
        with open(os.path.join(ROOT, "data", "sl", "usage.txt"), encoding="utf-8") as f:
            rows, errors = valency.read_usage(f.read().splitlines(), NoSense())
        self.assertEqual(errors, [])
        self.assertTrue(rows)
        self.assertEqual(valency.usage_records(rows, NoSense())[4], [])

    def test_flagged_words_are_well_formed(self):
        with open(os.path.join(ROOT, "data", "sl", "replacements.txt"), encoding="utf-8") as f:
            rows, _ = valency.read_replacements(f.read().splitlines(), AnyEntry())
        with open(os.path.join(ROOT, "data", "sl", "wordflags.txt"), encoding="utf-8") as f:
            flags, errors = valency.read_word_flags(f.read().splitlines(), AnyEntry(), replaced={r[0] for r in rows})
        self.assertEqual(errors, [])
        self.assertTrue(flags)


if __name__ == "__main__":
    unittest.main()
