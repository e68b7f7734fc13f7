#!/usr/bin/env python3
"""Builds the lexicon compiler's forms TSV from the imported morphology.

Input: the analyser and generator transducers printed by `lt-print -H`, the
tag mapping table (data/sl/tags.tsv), our hand-made supplement, our
extension list and our lists of acronyms, proper names and letters.
Output: one reading a line, `form <TAB> entry <TAB> tag [<TAB>
attribute]...`, as tools/lexc/README.md describes, and a short report of
counts on standard error.

Normalisation of the imported analyses:
- the personal pronoun's placeholder lemma becomes jaz / ti / on by person;
- the auxiliary biti and the verb biti (to beat) get separate entries;
- transitivity doubles fold into one reading (transitivity is not kept);
- a name's possessive adjective gets its own lemma (Prešernov) and the
  passive participle its own participial adjective (narejen);
- spellings with letters that no Slovenian word has (eth, Cyrillic, accents,
  modifier apostrophes) are dropped, and so are common words with ć or đ,
  among them the wrong supines peć and reć;
- infinitives and supines that do not match their lemma (izti for
  izgnati) are respelt from it, and other patterned paradigm defects are
  mended (mend.py);
- the present and imperative of jesti lose the d the source gives them
  (jedem, jedi: jem, jej);
- the wrong -ste, -sta present forms of thematic verbs (moreste) lose their
  s, a third person singular present with a doubled final a (strinjaa)
  loses one, and other verb forms with a doubled vowel the lemma lacks
  (dodaate) go;
- a few known mis-tags are dropped (ker as coordinating, v with the
  genitive, med as a noun);
- preposition-pronoun contractions come from the supplement instead;
- an adjective compared in -ejši gets the comparative and superlative
  adverbs in -eje its adverb lacks (adverbs.py), and an imperfective verb
  in -ati its verbal noun in -anje (verbalnouns.py).
Forms that only the analyser knows, and elative pre- forms, are accepted in
look-up but never generated (gen=0). Entries the supplement defines replace
the imported entries of the same text.
"""

import argparse
import os
import re
import sys
from collections import OrderedDict, defaultdict

import att
from adverbs import comparative_adverb_rows, listed_qualitative
from mend import mend
from participles import participle_rows
from units import build_units
from verbalnouns import verbal_noun_rows

TAG_LENGTH = 19

# Characters a kept spelling may hold. Names keep ć and đ (Slovenian
# surnames of South Slavic origin); common words may not.
_NAME_OK = re.compile(r"^[A-Za-zčšžćđČŠŽĆĐäöüÄÖÜ' .-]+$")
_WORD_OK = re.compile(r"^[A-Za-zčšžČŠŽ' .-]+$")

# Known mis-tags of the source: (lemma, first tag, a further tag or None).
_MISTAGS = {("ker", "cnjcoo", None), ("v", "pr", "gen"), ("med", "n", None)}

# Verbs whose second and third person dual and plural present end in -ste,
# -sta (daste, veste, jeste, greste), built on the first person singular
# without its -m; the source gives them -te, -ta forms now and then (zvete)
# and gives -ste, -sta to some other verbs too (moreste, plešeste),
# where the standard form has no s.
_DATI_PREFIXES = {"", "do", "iz", "od", "po", "pre", "pred", "pri", "prido", "pro", "raz", "razpro", "za",
                  "na", "u", "v"}


def _athematic(lemma):
    if lemma in ("iti", "biti") or lemma.endswith(("vedeti", "jesti", "povedati")):
        return True
    return lemma.endswith("dati") and lemma[:-4] in _DATI_PREFIXES

_PERSONAL = {"p1": "jaz", "p2": "ti", "p3": "on"}

# jesti conjugates without its d in the present and the imperative (jem,
# ješ, je; jedo; jej); the source builds them on jed- (jedem, jede, jedi),
# which is not standard. Its prefixed verbs (pojesti: pojem) are right.
_JESTI = {"jedem": "jem", "jedeš": "ješ", "jede": "je", "jedeva": "jeva", "jedeta": "jesta",
          "jedemo": "jemo", "jedete": "jeste", "jedejo": "jedo", "jedi": "jej", "jediva": "jejva",
          "jedita": "jejta", "jedimo": "jejmo", "jedite": "jejte"}

# Order of classes among the readings of one written form: function words
# first, proper names last, so that a rule that looks at the first reading
# sees the common one.
_CLASS_ORDER = {c: i for i, c in enumerate("IDVGZLKRPSMO")}


# Where number stands in the tags of each class (docs/TAGS.md).
_NUMBER_AT = {"S": 3, "P": 4, "Z": 4, "K": 3, "G": 5}
_NUMBERS = "emd"  # singular, plural, dual


def reading_rank(tag):
    """The order of one entry's readings of one form: singular before plural
    before dual, as the numbers are common in text: "škode" is a genitive
    singular far more often than a plural, "suši" a singular far more often
    than a dual. The sort is stable, so readings of one number keep the
    source's order."""
    pos = _NUMBER_AT.get(tag[:1])
    c = tag[pos] if pos is not None and pos < len(tag) else "-"
    return _NUMBERS.index(c) if c in _NUMBERS else 0


# Cardinal numerals carry their value in the lemma, after "'" ("dva'2",
# "trije'3"): the parser reads the hour of "ob pol treh" and the day of a
# date in words from it, and the analyser's lemma tables name them so.
# Outputs that show a lemma cut it at the "'". Three and four take the
# masculine nominative as their lemma (trije, štirje), as one and two do.
_UNITS = {"en": 1, "ena": 1, "dva": 2, "tri": 3, "trije": 3, "štiri": 4, "štirje": 4, "pet": 5, "šest": 6,
          "sedem": 7, "osem": 8, "devet": 9}
_TEENS = {"deset": 10, "enajst": 11, "dvanajst": 12, "trinajst": 13, "štirinajst": 14, "petnajst": 15,
          "šestnajst": 16, "sedemnajst": 17, "osemnajst": 18, "devetnajst": 19}
_TENS = {"dvajset": 20, "trideset": 30, "štirideset": 40, "petdeset": 50, "šestdeset": 60,
         "sedemdeset": 70, "osemdeset": 80, "devetdeset": 90}
_CARDINAL_LEMMA = {"tri": "trije", "štiri": "štirje"}


def numeral_value(lemma):
    """The value of a cardinal numeral written in words from 1 to 99
    ("enaindvajset" 21), or None."""
    for table in (_UNITS, _TEENS, _TENS):
        if lemma in table:
            return table[lemma]
    for tens, t in _TENS.items():
        if lemma.endswith("in" + tens):
            unit = lemma[:-len("in" + tens)]
            if unit in _UNITS and _UNITS[unit] < 10:
                return _UNITS[unit] + t
    return None


def cardinal_lemma(lemma, tag):
    """The lemma of a reading with the value of a cardinal numeral after
    "'"; any other lemma as it is."""
    if not tag.startswith("Kg") or "'" in lemma:
        return lemma
    value = numeral_value(lemma)
    if value is None:
        return lemma
    return f"{_CARDINAL_LEMMA.get(lemma, lemma)}'{value}"


class MappingError(Exception):
    pass


def tab_lines(path):
    """The data lines of one of our tab-separated files (comments and empty
    lines skipped), split on tabs, with their line numbers."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line.split("\t")


def load_rules(path):
    """Reads the mapping table: class -> list of (tag, position, letter, conditions)."""
    rules = defaultdict(list)
    for number, p in tab_lines(path):
        if len(p) not in (4, 5):
            raise MappingError(f"{path}:{number}: expected 4 or 5 fields")
        cls, tag, position, letter = p[:4]
        conds = []
        if len(p) == 5:
            for c in p[4].split(","):
                conds.append((c.startswith("!"), c.lstrip("!")))
        if position == "-":
            rules[cls].append((tag, None, None, conds))
            continue
        pos = int(position)
        if not 0 <= pos < TAG_LENGTH or len(letter) != 1:
            raise MappingError(f"{path}:{number}: bad position or letter")
        rules[cls].append((tag, pos, letter, conds))
    return rules


def map_tags(cls, tags, rules, unknown):
    """The 19-letter tag (trailing '-' cut) of an analysis of class `cls`."""
    out = ["-"] * TAG_LENGTH
    present = set(tags)
    known = set()
    for tag, pos, letter, conds in rules.get(cls, ()):
        if tag not in present:
            continue
        known.add(tag)
        if pos is None:
            continue
        if all((c not in present) if neg else (c in present) for neg, c in conds):
            out[pos] = letter
    for t in tags:
        if t not in known:
            unknown[(cls, t)] += 1
    return "".join(out).rstrip("-")


def parse_analysis(analysis):
    """Splits `lemma<t1><t2>...[# queue][+lemma<t>...]` into parts of (lemma, tags)."""
    parts = []
    for piece in analysis.split("+"):
        queue = ""
        if "#" in piece:
            piece, queue = piece.split("#", 1)
        m = re.match(r"^([^<]*)((?:<[^>]+>)*)$", piece)
        if not m:
            return None
        lemma = m.group(1) + queue
        tags = re.findall(r"<([^>]+)>", m.group(2))
        parts.append((lemma, tags))
    return parts


# Qualifying adjectives that end like possessives (-ov, -ev, -in).
_QUALIFYING = {"nov", "surov", "gotov", "mrtev", "plitev", "fin", "edin"}


def _adjective_type(lemma):
    if re.search(r"(ski|ški|čki|cki)$", lemma):
        return "v"
    if re.search(r"(ov|ev|in)$", lemma) and lemma.lower() not in _QUALIFYING:
        return "s"
    return "k"


def _masculine(tags):
    return any(g in tags for g in ("m", "ma", "mi"))


class Importer:
    def __init__(self, rules):
        self.rules = rules
        self.cache = {}
        self.first_sg = {}  # verb lemma -> first person singular present
        self.unknown = defaultdict(int)
        self.dropped = defaultdict(int)
        self.touched = defaultdict(set)  # mending rule -> lemmas it changed

    def analyses(self, morf_att, gen_att):
        """Yields (surface, lemma key, class, tags, generated) from the analyser."""
        generated = set()
        for section, inp, out in att.paths(gen_att):
            generated.add((out, inp))
        for section, surface, analysis in att.paths(morf_att):
            parts = parse_analysis(analysis)
            if not parts or not surface:
                self.dropped["unparsed"] += 1
                continue
            gen = (surface, analysis) in generated
            if len(parts) == 2 and parts[1][0] == "pos":
                base, _ = parts[0]
                yield surface, (base, "pos"), "pos", parts[1][1], gen
                continue
            if len(parts) != 1:
                self.dropped["contraction"] += 1
                continue
            lemma, tags = parts[0]
            if not tags:
                self.dropped["untagged"] += 1
                continue
            cls = tags[0]
            if cls == "vblex" and "pp" in tags:
                yield surface, (lemma, "pp"), "pp", tags, gen
                continue
            yield surface, (lemma, ""), cls, tags, gen

    def readings(self, morf_att, gen_att):
        """The mapped readings: list of (form, lemma, sense, tag, flags, gen)."""
        raw = mend(list(self.analyses(morf_att, gen_att)), self.touched)
        # Lemmas of derived adjectives: the masculine singular nominative
        # (indefinite) form.
        derived = {}
        for surface, key, cls, tags, gen in raw:
            if cls in ("pos", "pp") and "sg" in tags and "nom" in tags and _masculine(tags):
                if "def" not in tags and (key not in derived or gen):
                    derived.setdefault(key, surface)
        for surface, key, cls, tags, gen in raw:
            if cls == "vblex" and gen and "pres" in tags and "p1" in tags and "sg" in tags and "neg" not in tags:
                self.first_sg.setdefault(key[0], surface)
        out = []
        for surface, key, cls, tags, gen in raw:
            lemma = key[0]
            if cls in ("pos", "pp"):
                if key not in derived:
                    self.dropped["derived without lemma"] += 1
                    continue
                lemma = derived[key]
            r = self.reading(surface, lemma, cls, tags, gen)
            if r is not None:
                out.append(r)
        return out

    def reading(self, surface, lemma, cls, tags, gen):
        name = cls in ("np", "pos")
        ok = _NAME_OK if name else _WORD_OK
        if not ok.match(surface) or not ok.match(lemma):
            self.dropped["spelling"] += 1
            return None
        for m_lemma, m_cls, m_tag in _MISTAGS:
            if lemma == m_lemma and cls == m_cls and (m_tag is None or m_tag in tags):
                self.dropped["mis-tag"] += 1
                return None
        if cls == "prn" and lemma == "svoj" and surface == "svoj" and "f" in tags:
            surface = "svoja"  # the source writes the feminine nominative without its -a
        if cls == "vblex" and lemma == "jesti" and ("pres" in tags or "imp" in tags):
            surface = _JESTI.get(surface, surface)
        if cls == "vblex" and "pres" in tags and "neg" not in tags and \
                (("p2" in tags and ("du" in tags or "pl" in tags)) or ("p3" in tags and "du" in tags)):
            if not _athematic(lemma):
                if surface.endswith(("ste", "sta")):
                    surface = surface[:-3] + surface[-2:]
            elif gen and self.first_sg.get(lemma, "").endswith(("vem", "dam", "jem", "grem")):
                # Only the generated form is rebuilt: a -te variant the
                # analyser alone knows (podate) stays accepted.
                surface = self.first_sg[lemma][:-1] + ("ste" if "pl" in tags else "sta")
        if cls == "vblex" and (("inf" in tags and surface != lemma) or ("supn" in tags and surface != lemma[:-1])):
            self.dropped["infinitive or supine unlike the lemma"] += 1
            return None
        if cls == "vblex" and "pres" in tags and "p3" in tags and "sg" in tags and surface.endswith("aa") \
                and "aa" not in lemma:
            surface = surface[:-1]  # podčrtaa, strinjaa: the third person is podčrta, strinja
        if cls == "vblex" and "aa" in surface and "aa" not in lemma:
            self.dropped["doubled vowel"] += 1
            return None
        key = (cls, tuple(tags))
        if key not in self.cache:
            self.cache[key] = map_tags(cls, tags, self.rules, self.unknown).ljust(TAG_LENGTH, "-")
        tag = list(self.cache[key])
        if tag[0] == "-":
            self.dropped["unmapped class " + cls] += 1
            return None
        sense = ""
        if cls == "prn" and lemma == "prpers":
            lemma = _PERSONAL.get(next((t for t in tags if t in _PERSONAL), ""), "")
            if not lemma:
                self.dropped["pronoun without person"] += 1
                return None
        if cls == "vblex" and lemma == "biti":
            sense = " (bijem)"
        if cls == "pr":
            sense = " (" + tag[3] + ")"
        if cls == "adj":
            tag[1] = _adjective_type(lemma)
        if tag[0] == "P" and "sg" in tags and "acc" in tags and _masculine(tags):
            # The masculine singular accusative equals the genitive when
            # the noun is animate, the nominative when it is not.
            if surface.endswith("ega"):
                tag[6], tag[8] = "-", "d"
            else:
                tag[8] = "n"
        if "ela" in tags:
            gen = False
        flags = 0
        if lemma[:1].isupper():
            letters = [c for c in lemma if c.isalpha()]
            if len(letters) > 1 and all(c.isupper() for c in letters):
                flags = 2
            elif any(c.isupper() for c in lemma[1:] if c.isalpha()):
                flags = 4
            else:
                flags = 1
        return surface, lemma, sense, "".join(tag).rstrip("-"), flags, gen


def read_tsv(path):
    """Lines of a forms TSV (comments and empty lines skipped), split on tabs."""
    rows = []
    for number, p in tab_lines(path):
        if len(p) < 3:
            raise MappingError(f"{path}:{number}: expected form, entry and tag")
        rows.append(p)
    return rows


def _common_suffix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[-1 - n] == b[-1 - n]:
        n += 1
    return n


_ASPECT = 14  # a verb tag's aspect letter: d perfective, n imperfective
_NOUN_KINDS = ("o", "i", "m", "n")  # a noun tag's type letter: common, first name, surname, place


_VOWELS = set("aeiou")


def _fleeting(old_stem, new_stem, suffix, form):
    """True when `form` of a model drops the vowel that ends the model's
    stem before the final consonant both lemmas share (Koper: Kopra, its stem
    Kope before r), and the new lemma has a vowel there too, another one
    (Zadar: Zada): a vowel shared would be part of the common suffix."""
    return (bool(suffix) and old_stem[-1:] in _VOWELS and new_stem[-1:] in _VOWELS
            and not form.startswith(old_stem) and form.startswith(old_stem[:-1] + suffix))


def inflect(row, entries):
    """The forms of an extension lemma, copied from its model's table.

    `row` is (lemma, class letter, gender letter or "-", model lemma); a
    verb's gender field may instead give its aspect (d or n). The
    model is an imported lemma of the same class whose forms change the same
    way; the new forms replace the model's stem (the part before the ending
    both lemmas share) with the new lemma's stem. A noun's optional fifth
    field is the noun type its tags get (m surname, i first name, n place):
    a surname in -ec declines like the common noun Slovenec, and no
    imported surname of that ending stands for it."""
    lemma, cls, gender, model = row[:4]
    kind = row[4] if cls == "S" and len(row) > 4 and row[4] in _NOUN_KINDS else None
    lines = entries.get(f"{model}+{cls}")
    if not lines:
        return None
    aspect = None
    if cls == "G" and gender in ("d", "n"):
        # A verb's third field may give its aspect where the only model of
        # its conjugation has the other (našteti, perfective, like šteti).
        aspect, gender = gender, "-"
    if gender != "-":
        at = {"S": 2, "P": 3}.get(cls)
        first = next(iter(lines))[1]
        if at is not None and (len(first) <= at or first[at] != gender):
            return None
    n = _common_suffix(lemma, model)
    old_stem, new_stem = model[:len(model) - n], lemma[:len(lemma) - n]
    made = []
    own_flags = _flags(lemma)  # a name's forms are written with its capital, a common word's in small letters
    for (form, tag), (flags, gen) in lines.items():
        attrs = ([f"fl={own_flags}"] if own_flags else []) + ([] if gen else ["gen=0"])
        if kind and len(tag) > 1:
            tag = tag[0] + kind + tag[2:]
        if _fleeting(old_stem, new_stem, model[len(old_stem):], form):
            # The model's fleeting vowel falls (Koper, Kopra): the new
            # lemma's vowel in the same place falls too, whichever vowel it
            # is (Zadar, Zadra; Karlovac, Karlovca like Gradec, Gradca).
            made.append([new_stem[:-1] + form[len(old_stem) - 1:], f"{lemma}+{cls}", tag] + attrs)
            continue
        # Superlatives and elatives put naj- or pre- before the stem.
        if old_stem:
            prefix = next((p for p in ("", "naj", "pre") if form.startswith(p + old_stem)), None)
        else:
            # A model that ends the new lemma whole (premišljen of
            # nepremišljen) leaves no stem to find: its forms take the new
            # lemma's prefix whole, after naj- or pre- of a superlative.
            prefix = next((p for p in ("naj", "pre") if form.startswith(p + model[:3])
                           and not form.startswith(model[:3])), "")
        if prefix is None:
            continue
        if aspect and len(tag) > _ASPECT:
            tag = tag[:_ASPECT] + aspect + tag[_ASPECT + 1:]
        made.append([prefix + new_stem + form[len(prefix) + len(old_stem):], f"{lemma}+{cls}", tag] + attrs)
    if len(made) < len(lines):
        print(f"lexdata: extension lemma {lemma}: model {model} gives {len(made)} of its {len(lines)} forms",
              file=sys.stderr)
    # Generated forms first, as for imported entries: the first reading of
    # a form is then a generated one (mamin as nominative before accusative).
    return sorted(made, key=lambda row: "gen=0" in row[3:])


_CASES = "irdtmo"  # nom gen dat acc loc ins, in the engine's letters


def _noun_tag(kind, gender, number, case):
    """A noun tag: masculine singular accusatives name their animacy
    (inanimate here: acronyms and names of things)."""
    agree = number
    animacy = "n" if gender == "m" and number == "e" and case == "t" else "-"
    return f"S{kind}{gender}{number}{case}--{animacy}{agree}"


def _flags(lemma):
    """Entry flags by how a listed entry is written: 1 capitalised, 2 all
    capitals, 4 mixed (macOS too), 0 small letters only."""
    letters = [c for c in lemma if c.isalpha()]
    if not any(c.isupper() for c in letters):
        return 0
    if len(letters) > 1 and all(c.isupper() for c in letters):
        return 2
    return 4 if any(c.isupper() for c in letters[1:]) else 1


def _row(form, entry, tag, flags):
    return [form, entry, tag] + ([f"fl={flags}"] if flags else [])


# Endings a masculine acronym takes after its hyphen, by the stem it adds
# ("URL-ja" after a name read with a final vowel, "SQL-a" otherwise):
# (number, case) -> ending for the singular, dual and plural.
_HYPHEN_ENDINGS = {
    "ja": [("e", "r", "ja"), ("e", "d", "ju"), ("e", "m", "ju"), ("e", "o", "jem"),
           ("d", "i", "ja"), ("d", "r", "jev"), ("d", "d", "jema"), ("d", "t", "ja"), ("d", "m", "jih"),
           ("d", "o", "jema"),
           ("m", "i", "ji"), ("m", "r", "jev"), ("m", "d", "jem"), ("m", "t", "je"), ("m", "m", "jih"),
           ("m", "o", "ji")],
    "a": [("e", "r", "a"), ("e", "d", "u"), ("e", "m", "u"), ("e", "o", "om"),
          ("d", "i", "a"), ("d", "r", "ov"), ("d", "d", "oma"), ("d", "t", "a"), ("d", "m", "ih"),
          ("d", "o", "oma"),
          ("m", "i", "i"), ("m", "r", "ov"), ("m", "d", "om"), ("m", "t", "e"), ("m", "m", "ih"),
          ("m", "o", "i")],
}


def _list_lines(path, fields):
    """Lines of one of our word lists with exactly `fields` fields."""
    for number, p in tab_lines(path):
        if len(p) != fields:
            raise MappingError(f"{path}:{number}: expected {fields} fields")
        yield number, p


def acronym_readings(path):
    """Acronyms: `acronym <TAB> gender <TAB> endings`. The acronym itself is
    read in the six singular cases unchanged, or in the six plural cases
    when the gender is followed by "m" (a plural name: "zm" for ZDA, "ZDA
    so"); a masculine singular one also has the forms Slovenian writes with
    a hyphen, by its endings ("ja", "a", both as "ja,a", or "-" for none)."""
    rows = []
    for number, (acronym, gender, endings) in _list_lines(path, 3):
        gender, plural = gender[:1], gender[1:]
        if gender not in ("m", "z", "s") or plural not in ("", "m") or not acronym:
            raise MappingError(f"{path}:{number}: bad gender or empty acronym")
        entry, flags = f"{acronym}+S", _flags(acronym)
        for case in _CASES:
            rows.append(_row(acronym, entry, _noun_tag("d", gender, plural or "e", case), flags))
        if endings == "-":
            continue
        for kind in endings.split(","):
            if kind not in _HYPHEN_ENDINGS or gender != "m" or plural:
                raise MappingError(f"{path}:{number}: bad endings {kind}")
            for num, case, ending in _HYPHEN_ENDINGS[kind]:
                rows.append(_row(f"{acronym}-{ending}", entry, _noun_tag("d", gender, num, case), flags))
    return rows


def name_readings(path):
    """Proper names: `name <TAB> gender <TAB> forms`, the forms being the six
    singular cases (nominative, genitive, dative, accusative, locative,
    instrumental) separated by commas, or "-" for a name Slovenian leaves
    uninflected. An uninflected name stands unchanged in any case, and before
    a noun it qualifies that noun ("drugih LibreOffice dokumentov"), so it is
    read in every case, number and gender, its own gender first: no
    neighbour disagrees with it."""
    rows = []
    for number, (name, gender, forms) in _list_lines(path, 3):
        cases = [name] * 6 if forms == "-" else forms.split(",")
        if gender not in ("m", "z", "s") or len(cases) != 6 or cases[0] != name or not all(cases):
            raise MappingError(f"{path}:{number}: bad gender or not six forms beginning with the name")
        entry, flags = f"{name}+S", _flags(name)
        if forms == "-":
            for g in [gender] + [g for g in ("m", "z", "s") if g != gender]:
                for num in "edm":
                    for case in _CASES:
                        rows.append(_row(name, entry, _noun_tag("d", g, num, case), flags))
            continue
        for form, case in zip(cases, _CASES):
            rows.append(_row(form, entry, _noun_tag("d", gender, "e", case), flags))
    return rows


def letter_readings(path, known):
    """Letters: one a line. Each is read as a letter (class O). A small
    letter that already is a word (a, v, s ...) keeps only its own readings;
    a capital gets the letter reading beside its others (V the unit)."""
    rows = []
    for number, (letter,) in _list_lines(path, 1):
        if len(letter) != 1 or not letter.isalpha():
            raise MappingError(f"{path}:{number}: not one letter")
        if letter.islower() and letter in known:
            continue
        if f"{letter}+O" in known:
            continue
        rows.append(_row(letter, f"{letter}+O", "O", _flags(letter)))
    return rows


# Prepositions whose form changes with the next word's sound. The supplement
# gives each with its variant letter (z/s, k/h), which the s/z and k/h rule
# reads; the source also has "s", "h" as prepositions of their own, without
# that letter, which would keep the rule from ever judging them.
_VARIANT_PREPOSITIONS = ("s", "z", "k", "h")


def unlettered_preposition(entry):
    """True for an imported preposition entry of s, z, k or h ("s (r)+D")."""
    text, _, cls = entry.rpartition("+")
    return cls == "D" and text.split(" (")[0] in _VARIANT_PREPOSITIONS


def preposition_text(entry):
    """The preposition of a preposition entry ("pri (m)+D" -> "pri"), else None."""
    text, _, cls = entry.rpartition("+")
    return text.split(" (")[0] if cls == "D" else None


def remodel(extension_list, entries):
    """Extension rows naming a lemma the source already has, but with a wrong
    paradigm, replace its imported table by the
    model's forms. A verb keeps its own aspect (letter 14). A name row whose
    type field names a kind the imported entry has no reading of (the
    surname Potočnik of an entry read only as a place) adds the model's
    forms of that kind beside the imported readings, which stay. Returns
    the replaced entries' new rows; the imported tables are removed."""
    made_all, replaced = [], []
    for row in extension_list:
        entry = f"{row[0]}+{row[1]}"
        if entry not in entries:
            continue
        made = inflect(row, entries)
        if made is None:
            continue
        if row[1] == "S" and len(row) > 4 and row[4] in _NOUN_KINDS \
                and all(tag[1:2] != row[4] for _, tag in entries[entry]):
            kept = [[form, entry, tag] + ([f"fl={flags}"] if flags else []) + ([] if gen else ["gen=0"])
                    for (form, tag), (flags, gen) in entries[entry].items()]
            made = kept + made
        own = next(iter(entries[entry]))[1]
        if row[1] == "G" and len(own) > 14:
            for r in made:
                t = r[2].ljust(TAG_LENGTH, "-")
                r[2] = (t[:14] + own[14] + t[15:]).rstrip("-")
        made_all.extend(made)
        replaced.append(entry)
    for entry in replaced:
        print(f"lexdata: extension lemma {entry}: imported forms replaced by its model's", file=sys.stderr)
        del entries[entry]
    return made_all


_SOFT = set("cčšžjćđ")  # consonants after which a possessive ends in -ev


def _c_read_as_k(lemma):
    """True when a name's c before its ending is read as k, as in names of
    the Romance and Western languages: a final c after a vowel (Chirac,
    Balzac, Luc), a c before a final o or u (Enrico, Rocco), and -ca after a
    vowel other than i or after r (Gianluca, Petrarca); Slavic names in
    -ica and in a consonant and -ca have a c sound (Kusturica, Škufca), and
    so do those in a consonant and c (Zajc). A possessive keeps -ov after a
    c read as k (Chiracov, Enricov) and takes -čev after a c sound."""
    if lemma.endswith("c"):
        return lemma[-2:-1] in _VOWELS
    if lemma[-2:-1] != "c":
        return False
    if lemma[-1] in "ou":
        return True
    return lemma[-1] == "a" and lemma[-3:-2] in (_VOWELS - {"i"}) | {"r"}


def _possessive_of(model, entries):
    """The imported possessive adjective of a model name (Šturm: Šturmov,
    Župančič: Župančičev, Mlakar: Mlakarjev, Drnovšek: Drnovškov, Marko:
    Markov, Jure: Juretov, Eva: Evin), or None."""
    candidates = [model + "ov", model + "ev", model + "jev", model + "tov"]
    if model[-1:] in _VOWELS:
        candidates += [model[:-1] + "ov", model[:-1] + "in"]
    if model[-2:-1] == "e":
        # a fleeting e (Drnovšek: Drnovškov); Franc is not Fran's
        candidates.append(model[:-2] + model[-1:] + "ov")
    for lemma in candidates:
        lines = entries.get(f"{lemma}+P")
        if lines and next(iter(lines))[1][:2] == "Ps":
            return lemma
    return None


def possessive_rows(extension_list, entries):
    """Extension rows for the possessive adjectives of the listed persons'
    names (Kocijančič: Kocijančičev, Podgoršek: Podgorškov, Maja: Majin): a
    name of a person (its model's readings, or its own type field, name a
    first name or surname) takes its model's possessive, the model's stem
    replaced by its own as its forms are; a surname declined like a common
    noun in -ec takes -čev on its genitive's stem (Katanec: Katančev). A possessive that a common word
    already spells in small letters (Starcev, the genitive plural of starec;
    Živin of živina) is left out: its capitalised forms would give a word at
    a sentence's start a reading it does not have there."""
    common = {form for lines in entries.values() for form, _ in lines if form[:1].islower()}
    rows = []
    for row in extension_list:
        if row[1] != "S" or not row[0][:1].isupper():
            continue
        lemma, model = row[0], row[3]
        lines = entries.get(f"{model}+S")
        if not lines:
            continue
        kinds = {tag[1:2] for _, tag in lines}
        if not (kinds & {"i", "m"} or (len(row) > 4 and row[4] in ("i", "m"))):
            continue
        n = _common_suffix(lemma, model)
        old_stem, new_stem = model[:len(model) - n], lemma[:len(lemma) - n]
        model_possessive = _possessive_of(model, entries)
        if model_possessive is None:
            # A surname declined like a common noun in -ec (Katanec like
            # Slovenec, which has no possessive): the genitive's stem with
            # its c softened before -ev (Katanca: Katančev).
            genitive = next((form for form, tag in lines if tag[2:5] == "mer"), "")
            if not genitive.startswith(old_stem) or not genitive.endswith("ca"):
                continue
            model_possessive = "Župančičev" if "Župančičev+P" in entries else "Matejev"
            possessive = new_stem + genitive[len(old_stem):-2] + "čev"
            if possessive.lower() not in common:
                rows.append((possessive, "P", "-", model_possessive))
            continue
        if not model_possessive.startswith(old_stem):
            continue
        possessive = new_stem + model_possessive[len(old_stem):]
        if possessive.endswith("ov") and possessive[-3:-2] in _SOFT and not _c_read_as_k(lemma):
            # -ev after a soft consonant, whatever the model's stem ends in
            # (Andrija: Andrijev, Škufca: Škufčev, like Luka: Lukov).
            possessive = possessive[:-2] + "ev"
            model_possessive = next((p for p in ("Župančičev", "Matejev") if f"{p}+P" in entries),
                                    model_possessive[:-2] + "ev")
        if possessive.endswith("cev") or (possessive.endswith("cin") and possessive[-4:-3] not in _VOWELS | {"c", "s"}):
            # c softens to č before -ev (Zajc: Zajčev, Ignac: Ignačev) and
            # before -in after a consonant (Manca: Mančin; a woman's name in
            # -ica keeps it, since foreign ones read it as k: Monicin).
            possessive = possessive[:-3] + "č" + possessive[-2:]
        if possessive.lower() in common:
            continue
        rows.append((possessive, "P", "-", model_possessive))
    return rows


def drop_unsoftened_possessives(entries):
    """Mends the imported possessives of names that keep a c the standard
    softens to č: a man's name in a consonant and c (Francev, Lovrencev) is
    removed, and the regular one in -čev takes its place
    (imported_possessive_rows); a woman's name in -ca (Mojcin, Jožicin: the
    imported names are Slovenian and South Slavic, read with a c sound) is
    respelt in -čin. Returns the removed or respelt entries."""
    def named(entry, lines, ending, name):
        return entry.endswith(ending) and f"{name}+S" in entries and next(iter(lines))[1][:2] == "Ps"
    dropped = [entry for entry, lines in entries.items()
               if named(entry, lines, "cev+P", entry[:-4]) and entry[-6:-5] not in _VOWELS]
    for entry in dropped:
        del entries[entry]
    respelt = [entry for entry, lines in entries.items() if named(entry, lines, "cin+P", entry[:-4] + "a")]
    for entry in respelt:
        old, new = entry[:-2], entry[:-5] + "čin"
        if f"{new}+P" not in entries:
            entries[f"{new}+P"] = OrderedDict(((new + form[len(old):], tag), value)
                                              for (form, tag), value in entries[entry].items()
                                              if form.startswith(old))
        del entries[entry]
    return dropped + respelt


def imported_possessive_rows(entries):
    """Rows for the possessive adjectives that imported men's first names and
    surnames lack, formed on the genitive's stem by the regular rule: -ev
    after a soft consonant (Pregelj: Pregljev, Đinđić: Đinđićev), and a c
    after a consonant softened to č (Zajc: Zajčev, Lovrenc: Lovrenčev). A
    name in a vowel and c is left out, since foreign names there are read
    with k (Chirac: Chiracov beside Komac: Komačev), and so is a surname
    declined as an adjective (Stravinski, Stravinskega), which has none. A
    possessive that a common word spells in small letters is left out, as
    for the listed names."""
    common = {form for lines in entries.values() for form, _ in lines if form[:1].islower()}
    soft_model = "Župančičev" if "Župančičev+P" in entries else "Matejev"
    rows = []
    for entry, lines in entries.items():
        lemma = entry[:-2]
        if not entry.endswith("+S") or not lemma.isalpha() or not lemma[:1].isupper() \
                or not lemma[1:].islower() or _possessive_of(lemma, entries) is not None:
            continue
        tags = [tag for _, tag in lines if len(tag) > 4]
        if not tags or not {tag[1] for tag in tags} & {"i", "m"} or all(tag[2] != "m" for tag in tags):
            continue
        genitive = next((form for form, tag in lines if tag[2:5] == "mer" and form[:1].isupper()), "")
        if not genitive.endswith("a") or genitive.endswith("ega"):
            continue
        stem = genitive[:-1]
        if stem.endswith("c"):
            if stem[-2:-1] in "aeiouy":
                continue
            stem = stem[:-1] + "č"
        possessive, model = (stem + "ev", soft_model) if stem[-1] in _SOFT else (stem + "ov", "Prešernov")
        if possessive.lower() in common or f"{possessive}+P" in entries:
            continue
        rows.append((possessive, "P", "-", model))
    return rows


def inflect_rows(rows, entries, what):
    """The readings of the lemma rows a formation made, each inflected on its
    model; says on stderr how many lemmas the formation gave."""
    made = []
    for row in rows:
        made.extend(inflect(row, entries) or [])
    print(f"lexdata: {what} {len(rows)}", file=sys.stderr)
    return made


def present_participles(entries, extension, owned):
    """The readings of the present participle adjectives of the imported
    and extension verbs that the lexicon lacks (participles.py)."""
    verb_forms = defaultdict(list)
    for entry, lines in entries.items():
        if entry.endswith("+G"):
            verb_forms[entry].extend((form, tag, gen) for (form, tag), (_, gen) in lines.items())
    for row in extension:
        if row[1].endswith("+G"):
            verb_forms[row[1]].append((row[0], row[2], "gen=0" not in row[3:]))
    known = set(entries) | owned | {row[1] for row in extension}
    return inflect_rows(participle_rows(verb_forms, known), entries, "present participles")


def verbal_nouns(entries, extension, listed):
    """The readings of the verbal nouns in -anje that the lexicon lacks
    (verbalnouns.py); `listed` are the rows of our forms lists."""
    verbs = {}
    for entry, lines in entries.items():
        if entry.endswith("+G"):
            for form, tag in lines:
                if tag.startswith("Gpn"):
                    verbs.setdefault(entry, tag)
    for row in extension:
        if row[1].endswith("+G") and row[2].startswith("Gpn"):
            verbs.setdefault(row[1], row[2])
    known = {form for lines in entries.values() for form, _ in lines} | {e.rsplit("+", 1)[0] for e in entries}
    known |= {row[0] for row in extension} | {row[1].rsplit("+", 1)[0] for row in extension}
    known |= {row[0] for row in listed}
    return inflect_rows(verbal_noun_rows(verbs, known), entries, "verbal nouns in -anje")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--morf", required=True, help="analyser, lt-print -H output")
    ap.add_argument("--gen", required=True, help="generator, lt-print -H output")
    ap.add_argument("--tags", required=True, help="tag mapping table")
    ap.add_argument("--supplement", action="append", default=[], help="hand-made forms TSV (first)")
    ap.add_argument("--extension", action="append", default=[],
                    help="lemmas the source lacks: lemma, class, gender, model lemma")
    ap.add_argument("--acronyms", action="append", default=[], help="acronyms: acronym, gender, endings")
    ap.add_argument("--names", action="append", default=[], help="proper names: name, gender, case forms")
    ap.add_argument("--letters", action="append", default=[], help="letters, one a line")
    ap.add_argument("--last", action="append", default=[],
                    help="forms TSV whose readings come after every other reading of their forms")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--units", help="where to write the multi-word units (lexc --units)")
    args = ap.parse_args()

    try:
        rules = load_rules(args.tags)
        supplement = [row for path in args.supplement for row in read_tsv(path)]
        extension_list = [row for path in args.extension for row in read_tsv(path)]
        last = [row for path in args.last for row in read_tsv(path)]
    except (OSError, MappingError) as e:
        print(f"lexdata: {e}", file=sys.stderr)
        return 1
    owned = {row[1] for row in supplement}
    # A preposition the supplement lists takes the cases the supplement gives
    # it and no other: the source adds cases standard Slovenian does not use
    # ("pri" with the dative, "mimo" with the accusative), and such a reading
    # keeps the case after the preposition from being judged.
    owned_prepositions = {preposition_text(e) for e in owned} - {None}

    imp = Importer(rules)
    entries = OrderedDict()  # entry text -> OrderedDict of (form, tag) -> (flags, gen)
    for form, lemma, sense, tag, flags, gen in imp.readings(args.morf, args.gen):
        entry = f"{cardinal_lemma(lemma, tag)}{sense}+{tag[0]}"
        if entry in owned:
            continue
        if unlettered_preposition(entry):
            imp.dropped["preposition without its variant letter"] += 1
            continue
        if preposition_text(entry) in owned_prepositions:
            imp.dropped["preposition case the supplement does not give"] += 1
            continue
        lines = entries.setdefault(entry, OrderedDict())
        key = (form, tag)
        if key in lines:
            old_flags, old_gen = lines[key]
            lines[key] = (old_flags, old_gen or gen)
        else:
            lines[key] = (flags, gen)

    remodelled = remodel(extension_list, entries)
    unsoftened = drop_unsoftened_possessives(entries)
    print(f"lexdata: imported possessives with an unsoftened c mended {len(unsoftened)}", file=sys.stderr)
    imported = set(entries)
    extension = list(remodelled)
    remodelled_entries = {r[1] for r in remodelled}
    listed_entries = {f"{row[0]}+{row[1]}" for row in extension_list}
    possessives = list(OrderedDict.fromkeys(
        row for row in possessive_rows(extension_list, entries)
        if f"{row[0]}+P" not in listed_entries and f"{row[0]}+P" not in entries))
    print(f"lexdata: possessives of listed names {len(possessives)}", file=sys.stderr)
    own_possessives = [row for row in imported_possessive_rows(entries) if f"{row[0]}+P" not in listed_entries]
    print(f"lexdata: possessives of imported names {len(own_possessives)}", file=sys.stderr)
    possessives += own_possessives
    for row in extension_list + possessives:
        if f"{row[0]}+{row[1]}" in remodelled_entries:
            continue
        made = inflect(row, entries)
        if made is None:
            print(f"lexdata: extension lemma {row[0]}: model {row[3]}+{row[1]} not imported or of "
                  f"another gender", file=sys.stderr)
            continue
        extension.extend(made)
    extension = [row for row in extension if row[1] not in imported and row[1] not in owned]
    extension.extend(present_participles(entries, extension, owned))
    source_rows = [(form, entry, tag, gen)
                   for entry, lines in entries.items() for (form, tag), (_, gen) in lines.items()]
    extension_rows = [(row[0], row[1], row[2], "gen=0" not in row[3:]) for row in extension]
    adverbs = comparative_adverb_rows(source_rows + listed_qualitative(extension_rows), source_rows + extension_rows)
    print(f"lexdata: comparative adverbs in -eje {len(adverbs)}", file=sys.stderr)
    extension.extend(adverbs)
    extension.extend(verbal_nouns(entries, extension, supplement + last))
    try:
        listed = {"acronyms": [r for path in args.acronyms for r in acronym_readings(path)],
                  "names": [r for path in args.names for r in name_readings(path)]}
        known = imported | owned | {row[0] for row in supplement} | {row[0] for row in extension}
        known |= {form for lines in entries.values() for form, _ in lines}
        for rows in listed.values():
            known |= {row[0] for row in rows} | {row[1] for row in rows}
        listed["letters"] = [r for path in args.letters for r in letter_readings(path, known)]
    except (OSError, MappingError) as e:
        print(f"lexdata: {e}", file=sys.stderr)
        return 1
    for group, rows in listed.items():
        # A listed entry the import or the supplement already has keeps
        # their readings alone.
        clash = sorted({row[1] for row in rows if row[1] in imported or row[1] in owned})
        for entry in clash:
            print(f"lexdata: {group}: {entry} is already an entry; listed readings skipped", file=sys.stderr)
        listed[group] = [row for row in rows if row[1] not in clash]
    ordered = sorted(entries, key=lambda e: (_CLASS_ORDER.get(e.rsplit("+", 1)[1][:1], 99),
                                             entries[e][next(iter(entries[e]))][0] != 0))
    rows = list(supplement)
    for entry in ordered:
        lines = entries[entry]
        # Generated forms first: the first form of a tag is the one the
        # lexicon generates. Then, for a form with several readings of the
        # entry, the commoner one first (reading_rank).
        for preferred in (True, False):
            for (form, tag), (flags, gen) in sorted(lines.items(), key=lambda item: reading_rank(item[0][1])):
                if gen != preferred:
                    continue
                attrs = []
                if flags:
                    attrs.append(f"fl={flags}")
                if not gen:
                    attrs.append("gen=0")
                rows.append([form, entry, tag] + attrs)
    rows.extend(extension)
    for group in listed.values():
        rows.extend(group)
    rows.extend(last)
    with open(args.output + ".tmp", "w", encoding="utf-8") as out:
        out.write("# Generated by tools/lexdata: supplement, imported morphology, extension.\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    unit_lines, left_out = build_units(rows)
    if args.units:
        with open(args.units + ".tmp", "w", encoding="utf-8") as out:
            out.write("# Generated by tools/lexdata: multi-word units of the entries with blanks.\n")
            for line in unit_lines:
                out.write(line + "\n")
        os.replace(args.units + ".tmp", args.units)
    os.replace(args.output + ".tmp", args.output)

    lemmas = lambda names: len({e.rsplit("+", 1)[0].split(" (")[0] + "+" + e.rsplit("+", 1)[1] for e in names})
    print(f"lexdata: imported lemmas {lemmas(imported)}, readings "
          f"{sum(len(v) for v in entries.values())}", file=sys.stderr)
    print(f"lexdata: supplement lemmas {lemmas(owned)}, readings {len(supplement)}", file=sys.stderr)
    ext_entries = {row[1] for row in extension} - imported - owned
    print(f"lexdata: extension lemmas {lemmas(ext_entries)}, readings "
          f"{sum(1 for r in extension if r[1] in ext_entries)}", file=sys.stderr)
    for group, rows in listed.items():
        print(f"lexdata: {group} {len({row[1] for row in rows})}, readings {len(rows)}", file=sys.stderr)
    print(f"lexdata: units {len(unit_lines)}, entries with blanks left without one {len(left_out)}",
          file=sys.stderr)
    for why in left_out:
        print(f"lexdata: no unit for {why}", file=sys.stderr)
    for reason, n in sorted(imp.dropped.items()):
        print(f"lexdata: dropped {n} ({reason})", file=sys.stderr)
    for rule, touched in sorted(imp.touched.items()):
        shown = ", ".join(sorted(touched)[:12]) + (", ..." if len(touched) > 12 else "")
        print(f"lexdata: mended {len(touched)} lemmas ({rule}): {shown}", file=sys.stderr)
    for (cls, tag), n in sorted(imp.unknown.items()):
        print(f"lexdata: unmapped tag <{tag}> of class {cls}: {n}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
