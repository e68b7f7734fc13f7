#!/usr/bin/env python3
"""Turns our verb valency list (data/sl/valency.txt) into the lexicon
compiler's government lines (lexc --government; docs/VALENCY.md).

    valency.py --forms forms.tsv [--units units.tsv] -o government.tsv
               [--senses descriptions.tsv --forms-out forms_v.tsv
                [--classes nounclasses.txt --special special.tsv]] SOURCE

Every entry named (a verb "LEMMA+G", a preposition "p (c)+D", a
conjunction) must be an entry of forms.tsv, and an entry that starts
multi-word units (units.tsv) cannot also get a record. Every rejected line
is reported as "valency: FILE:LINE: reason"; when there is any, nothing is
written and the exit code is 1.

A valency record belongs to a sense of its verb: the parser takes a verb's
record only from a reading that names a description (the verb's sense). Our
lexicon has no sense inventory, so with --senses every verb with a record gets
one neutral description of its own (no properties, no relations, the lemma as
its text), written to that file for lexc --descriptions, and --forms-out is
forms.tsv with that description named on each reading of the verb.

Persons and things: a role of a record may want a person or a thing
("@oseba", "@stvar"; "@oseba~", "@stvar~" for a weak preference). The verb's
sense then relates that role to the class description (code 8 x (role - 1)
+ 97, weak + 99). With --classes (given once per list), the two class descriptions ("oseba",
property bit 16; "stvar", bit 32) are written beside the senses, named on
every reading of the nouns that the class lists give, and --special names
them as the data file's special ids 10 and 11. The lists' sections "na" and
"v" name place names by the preposition they take: their readings name
"krajNa" or "krajV", related under code 42 to the descriptions whose texts
the checker's place-preposition rule compares. --replacements names the
replaceable words (data/sl/replacements.txt): each listed entry's readings
get, first, a description whose text ends in the class bits the checker
reads and whose lemmas are the replacements. --word-flags names the
flagged words (data/sl/wordflags.txt): each listed entry's lines get its
extra flags (bits 3-4 of fl=).

--usage names the verb frames advised against in favour of another frame
of the same verb (data/sl/usage.txt). Each becomes a sense entry of its own
("seznaniti (o)+G") with every form of the verb, read after the verb's own
readings; its record is the advised-against frame and its second value the
verb's entry. Its readings name a description of the line's class whose one
lemma is a derived lemma (written to --lemmas-out for lexc --lemmas): the
correct frame, its places numbered as the advised-against frame's, so that
the checker can rebuild the sentence place by place.
"""

import argparse
import os
import re
import sys

# Slot kinds of the record.
SUBJECT = 1
KINDS = {"PR1": 2, "PR2": 3, "PR3": 4, "PR4": 5, "PRI": 9, "NED": 14, "FAZ": 32, "NAM": 15,
         "DA": 30, "GOV": 28, "VPR": 39}
PREPOSITION = 13      # the preposition of the PRI slot before it
PAIR = 37             # first part of a paired conjunction

# Slot flags.
OPTIONAL = 0x1
PRONOUN = 0x2         # the member must be a personal pronoun ("PR3:zaimek")
SPEAKER = 0x1000000
ADDRESSEE = 0x2000000

# Frame flags.
FRAME_SE = 0x8
FRAME_SI = 0x10
FRAME_CLAUSE = 0x20   # the verb takes a complement clause
CLAUSES = {"DA", "GOV", "VPR"}

# Role digits by the slot's function; a second slot of the same function
# takes the first free digit from 7 on.
ROLES = {"PR1": 2, "PR4": 2, "PR2": 2, "DA": 2, "GOV": 2, "PR3": 3, "PRI": 4,
         "NED": 6, "FAZ": 6, "NAM": 6, "VPR": 7}

MAX_SLOTS = 10
CASES = "rdtmo"

# Noun classes: description name, property bits, special id.
CLASSES = {"oseba": (16, 10), "stvar": (32, 11)}
MARK_STRONG = 97      # relation code of role d: 8 x (d - 1) + this
MARK_WEAK = 99

# Place names by the preposition they take ("na Bledu", "v Ljubljani"): the
# section, the description named on the place's readings, and the
# description it relates to under code 42 (its text is what the checker
# compares).
PLACE_RELATION = 42
PLACES = {"na": ("krajNa", "naKam", "na (kam)%a{0:0:0}"), "v": ("krajV", "vMestu", "v (mestu)%j{0:0:0}")}
# Sections that exclude each other: a noun is in at most one of each group.
GROUPS = (("oseba", "stvar"), ("na", "v"))

# Replaceable words: the class and the bits the checker reads after the last
# '{' of the description's text.
REPLACEMENT_CLASSES = {"odsvetovana": 0x1, "vulgarna": 0x20, "pogovorna": 0x2, "starinska": 0x40, "tujka": 0x8000,
                       "neprimerna": 0x400000}
# The extra flags of an entry (bits 3-4 of lexc's fl=) by the class of a
# flagged word: the checker marks a word of the class as suspicious (error
# 3), not recommended (31) or a likely slip for another word (32).
FLAG_CLASSES = {"sumljiva": 1, "nepriporocljiva": 2, "zatipkana": 3}

_USAGE_SENSE = re.compile(r"^(\S+) \(([^()\s]+)\)$")
_LINE = re.compile(r"^(\S+(?: \([^)]*\))?)(?:\s+(.*))?$")
_PREP = re.compile(r"^([^\s+/]+)\+([a-z])$")


class Error(Exception):
    pass


def _description(name, text, bits=0, lemmas="-", related="-"):
    """A lexc description line: NAME BYTE TYPE CLASS FLAGS FOURTH FIFTH
    LEMMAS RELATED TEXT."""
    return f"{name}\t0\t0\t-\t{bits}\t0\t0\t{lemmas}\t{related}\t{text}"


def _slot(role, kind, flags=0, word="0", tag="0"):
    return f"{role}|{kind}|{flags:#x}|{word}|{tag}"


def _mark(raw, role, marks):
    """Adds the person or thing mark of item raw (after '@') for role."""
    _, at, mark = raw.partition("@")
    if not at:
        return
    weak = mark.endswith("~")
    name = mark[:-1] if weak else mark
    if name not in CLASSES:
        raise Error(f"'{raw}': a role wants @oseba or @stvar (with '~' for a weak preference)")
    if any(r == role for r, _, _ in marks):
        raise Error(f"'{raw}': role {role} is marked twice")
    marks.append((role, name, MARK_WEAK if weak else MARK_STRONG))


def relations(marks):
    """The related-description list of a sense with these role marks."""
    return ",".join(f"{8 * (role - 1) + code}|d:{name}" for role, name, code in marks) or "-"


def verb_record(lemma, items, entries, marks=None):
    """The government line of one verb; raises Error. The role marks go to
    marks as (role digit, class, relation code)."""
    entry = lemma + "+G"
    if entry not in entries:
        raise Error(f"unknown verb entry '{entry}'")
    if marks is None:
        marks = []
    frame = 0
    slots = []
    used = {1}
    speech = "GOV" in (i.split("@", 1)[0].rstrip("?") for i in items)
    subject_flags = SPEAKER if speech else 0
    seen = set()
    for raw in items:
        if raw.startswith("@"):
            _mark(raw, 1, marks)
            continue
        raw, at, mark = raw.partition("@")
        optional = raw.endswith("?")
        item = raw[:-1] if optional else raw
        if item in ("se", "si"):
            if optional:
                raise Error(f"'{raw}': a reflexive is never optional in a record (leave it out)")
            if frame & (FRAME_SE | FRAME_SI):
                raise Error("more than one reflexive")
            frame |= FRAME_SE if item == "se" else FRAME_SI
            continue
        name, _, arg = item.partition(":")
        if name not in KINDS:
            raise Error(f"unknown item '{raw}'")
        if name == "PRI" and not arg:
            raise Error(f"'{raw}': PRI needs prepositions, as PRI:z+o")
        if name != "PRI" and arg and (name, arg) != ("PR3", "zaimek"):
            raise Error(f"'{raw}': only PRI takes an argument, and PR3 ':zaimek'")
        if item in seen:
            raise Error(f"'{raw}' twice")
        seen.add(item)
        role = ROLES[name]
        if role in used:
            role = next((r for r in range(role + 1 if name == "PRI" else 7, 10) if r not in used), None)
            if role is None:
                raise Error(f"'{raw}': no role digit left")
        used.add(role)
        if at:
            _mark(at + mark, role, marks)
        flags = OPTIONAL if optional else 0
        if arg == "zaimek":
            flags |= PRONOUN
        if name == "PR3" and speech:
            flags |= ADDRESSEE
        if name in CLAUSES:
            frame |= FRAME_CLAUSE
        slots.append(_slot(role, KINDS[name], flags))
        if name == "PRI":
            for prep in arg.split("/"):
                m = _PREP.match(prep)
                if not m or m.group(2) not in CASES:
                    raise Error(f"'{raw}': a preposition is written p+c, c one of {CASES}")
                pentry = f"{m.group(1)} ({m.group(2)})+D"
                if pentry not in entries:
                    raise Error(f"unknown preposition entry '{pentry}'")
                slots.append(_slot(role, PREPOSITION, OPTIONAL, "e:" + pentry))
    slots.insert(0, _slot(1, SUBJECT, subject_flags))
    if len(slots) > MAX_SLOTS:
        raise Error(f"{len(slots)} slots (each preposition counts): at most {MAX_SLOTS}")
    return [entry, f"{frame:#x}", "e:" + entry] + slots


def pair_record(text, entries):
    parts = [p.strip() for p in text.split("|")]
    if len(parts) != 2 or not all(parts):
        raise Error("a pair is written 'pair: FIRST-ENTRY | SECOND-ENTRY'")
    for p in parts:
        if p not in entries:
            raise Error(f"unknown conjunction entry '{p}'")
    first, second = parts
    return [first, "0x0", "e:" + first, _slot(0, PAIR, 0, "e:" + second)]


def convert(lines, entries, starts=frozenset(), name="valency.txt", marks=None):
    """(government rows, error messages) of the source lines; the role marks
    of each verb entry go to the dict marks."""
    rows, errors, owners = [], [], {}
    for n, line in enumerate(lines, 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        try:
            if text.startswith("pair:"):
                row = pair_record(text[5:], entries)
            else:
                m = _LINE.match(text)
                if not m:
                    raise Error("a line is LEMMA ITEM...")
                lemma, rest = m.group(1), m.group(2) or ""
                if "+" in lemma:
                    raise Error(f"'{lemma}': write the lemma without '+G'")
                verb_marks = []
                row = verb_record(lemma, rest.split(), entries, verb_marks)
                if marks is not None and verb_marks:
                    marks[row[0]] = verb_marks
            if row[0] in owners:
                raise Error(f"'{row[0]}' already has a record (line {owners[row[0]]})")
            if row[0] in starts:
                raise Error(f"'{row[0]}' starts multi-word units; it cannot also have a record")
            owners[row[0]] = n
            rows.append(row)
        except Error as e:
            errors.append(f"valency: {name}:{n}: {e}")
    return rows, errors


def read_classes(lines, entries, name="nounclasses.txt", classes=None):
    """({noun entry: [sections]}, error messages) of a noun class list: the
    person and thing classes and the place names by their preposition. The
    entries are added to classes when it is given."""
    classes = {} if classes is None else classes
    errors, current = [], None
    for n, line in enumerate(lines, 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        if text.startswith("["):
            current = text.strip("[]")
            if current not in CLASSES and current not in PLACES:
                errors.append(f"valency: {name}:{n}: unknown class '{text}'")
                current = None
            continue
        if current is None:
            errors.append(f"valency: {name}:{n}: lemmas before a class heading")
            continue
        group = next(g for g in GROUPS if current in g)
        for lemma in text.split():
            entry = lemma + "+S"
            have = classes.setdefault(entry, []) if entry in entries else None
            if have is None:
                errors.append(f"valency: {name}:{n}: unknown noun entry '{entry}'")
            elif any(c in group and c != current for c in have):
                errors.append(f"valency: {name}:{n}: '{lemma}' is in both {' and '.join(group)}")
            elif current not in have:
                have.append(current)
    return classes, errors


def _tab_rows(lines, name):
    """(where, stripped columns) of each line of a tab-separated list that is
    neither blank nor a comment; where names the file and line for errors."""
    for n, line in enumerate(lines, 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        yield f"valency: {name}:{n}: ", [c.strip() for c in line.split("\t")]


def read_replacements(lines, entries, name="replacements.txt"):
    """([(entry, class, [replacement entries])], error messages) of the list
    of replaceable words."""
    rows, errors, seen = [], [], set()
    for where, cols in _tab_rows(lines, name):
        if len(cols) != 3 or not all(cols):
            errors.append(where + "a line is ENTRY <TAB> CLASS <TAB> REPLACEMENT[, ...]")
            continue
        entry, cls, replacements = cols[0], cols[1], [r.strip() for r in cols[2].split(",")]
        bad = [e for e in [entry] + replacements if e not in entries]
        if cls not in REPLACEMENT_CLASSES:
            errors.append(where + f"unknown class '{cls}'")
        elif bad:
            errors.append(where + f"unknown entry '{bad[0]}'")
        elif entry in seen:
            errors.append(where + f"'{entry}' listed twice")
        elif entry in replacements:
            errors.append(where + f"'{entry}' replaced by itself")
        else:
            seen.add(entry)
            rows.append((entry, cls, replacements))
    return rows, errors


def read_word_flags(lines, entries, name="wordflags.txt", replaced=frozenset()):
    """({entry: extra flag value}, error messages) of the list of flagged
    words. A replaceable word is not flagged: the checker reads the extra
    flags only of a word whose readings name no replacement."""
    flags, errors = {}, []
    for where, cols in _tab_rows(lines, name):
        if len(cols) != 2 or not all(cols):
            errors.append(where + "a line is ENTRY <TAB> CLASS")
        elif cols[1] not in FLAG_CLASSES:
            errors.append(where + f"unknown class '{cols[1]}'")
        elif cols[0] not in entries:
            errors.append(where + f"unknown entry '{cols[0]}'")
        elif cols[0] in flags:
            errors.append(where + f"'{cols[0]}' listed twice")
        elif cols[0] in replaced:
            errors.append(where + f"'{cols[0]}' is a replaceable word")
        else:
            flags[cols[0]] = FLAG_CLASSES[cols[1]]
    return flags, errors


def read_usage(lines, entries, owners=frozenset(), name="usage.txt"):
    """([(sense entry, class, verb entry, advised-against items, correct
    items)], error messages) of the list of usages in a sentence. owners are
    the entries that already have a record."""
    rows, errors, seen = [], [], set()
    for where, cols in _tab_rows(lines, name):
        if len(cols) != 4 or not all(cols):
            errors.append(where + "a line is VERB (SENSE) <TAB> CLASS <TAB> ITEMS <TAB> CORRECT ITEMS")
            continue
        m = _USAGE_SENSE.match(cols[0])
        if not m:
            errors.append(where + f"'{cols[0]}': write the verb and its sense, as 'seznaniti (o)'")
            continue
        sense, verb = cols[0] + "+G", m.group(1) + "+G"
        if cols[1] not in REPLACEMENT_CLASSES:
            errors.append(where + f"unknown class '{cols[1]}'")
        elif verb not in entries:
            errors.append(where + f"unknown verb entry '{verb}'")
        elif sense in entries or sense in owners or sense in seen:
            errors.append(where + f"'{sense}' is already an entry")
        elif cols[2].split() == cols[3].split():
            errors.append(where + "the two frames are the same")
        else:
            seen.add(sense)
            rows.append((sense, cols[1], verb, cols[2].split(), cols[3].split()))
    return rows, errors


def _item_roles(slots):
    """The role digit of each item of a record's slots (the subject and the
    prepositions of a PRI item left out)."""
    return [int(s.split("|")[0]) for s in slots[1:] if s.split("|")[1] != str(PREPOSITION)]


def usage_records(rows, entries):
    """(government rows of the sense entries, lexc lemma lines of the
    derived lemmas, lexc description lines, {verb entry: [(sense entry,
    description name)]}, error messages) of the list. The correct frame's
    items take the place digits of the advised-against frame's items in
    order, so both frames must have as many items."""
    government, lemmas, descriptions, senses_of, errors = [], [], [], {}, []
    for i, (sense, cls, verb, advised, correct) in enumerate(rows, 1):
        lemma = verb[:-2]
        try:
            own = verb_record(lemma, advised, entries)
            right = verb_record(lemma, correct, entries)
        except Error as e:
            errors.append(f"valency: usage '{sense}': {e}")
            continue
        old, new = _item_roles(own[3:]), _item_roles(right[3:])
        if len(old) != len(new):
            errors.append(f"valency: usage '{sense}': the frames have {len(old)} and {len(new)} items")
            continue
        # The checker tells the frame by the member its preposition opens,
        # and rebuilds members only: the reflexive stays as written.
        if not any(s.split("|")[1] == str(PREPOSITION) for s in own[3:]):
            errors.append(f"valency: usage '{sense}': the advised-against frame needs a preposition (PRI:p+c)")
            continue
        if int(own[1], 16) & (FRAME_SE | FRAME_SI) != int(right[1], 16) & (FRAME_SE | FRAME_SI):
            errors.append(f"valency: usage '{sense}': the frames differ in the reflexive")
            continue
        digits = dict(zip(new, old))
        slots = [right[3]] + ["|".join([str(digits[int(s.split("|")[0])])] + s.split("|")[1:]) for s in right[4:]]
        description, derived = f"raba{i}", f"pravilnaRaba{i}"
        government.append([sense, own[1], "e:" + verb] + own[3:])
        lemmas.append("\t".join(["izpeljana", derived, lemma, "G", right[1], "l:" + verb] + slots))
        descriptions.append(_description(description, f"{lemma}{{{REPLACEMENT_CLASSES[cls]:x}:0:0}}",
                                         lemmas="l:" + derived))
        senses_of.setdefault(verb, []).append((sense, description))
    return government, lemmas, descriptions, senses_of, errors


def with_extra_flags(cols, value):
    """A forms line's columns with the entry's extra flags set to value
    (bits 3-4 of fl=; bits 0-2 kept)."""
    for i in range(3, len(cols)):
        if cols[i].startswith("fl="):
            cols[i] = f"fl={(int(cols[i][3:]) & 7) | (value << 3)}"
            return cols
    return cols + [f"fl={value << 3}"]


def replacement_descriptions(rows):
    """({entry: description name}, lexc description lines) of the list."""
    names, lines = {}, []
    for i, (entry, cls, replacements) in enumerate(rows, 1):
        name = f"zamenjava{i}"
        names[entry] = name
        lemmas = ",".join("l:" + r for r in replacements)
        text = f"{replacements[0].split('+', 1)[0].split(' (', 1)[0]}{{{REPLACEMENT_CLASSES[cls]:x}:0:0}}"
        lines.append(_description(name, text, lemmas=lemmas))
    return names, lines


def class_descriptions():
    """The lexc description lines of the classes and place relations."""
    lines = [_description(n, n, bits=bits) for n, (bits, _) in CLASSES.items()]
    for name, target, text in PLACES.values():
        lines.append(_description(target, text))
        lines.append(_description(name, name, related=f"{PLACE_RELATION}|d:{target}"))
    return lines


def description_of(section):
    return PLACES[section][0] if section in PLACES else section


def read_entries(forms):
    entries = set()
    with open(forms, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) >= 3:
                entries.add(cols[1])
    return entries


def read_starts(units):
    starts = set()
    if units:
        with open(units, encoding="utf-8") as f:
            for line in f:
                cols = line.rstrip("\n").split("\t")
                if len(cols) >= 2 and not line.startswith("#"):
                    starts.add(cols[0])
    return starts


def senses(rows):
    """{verb entry: description name} of the verbs with a record."""
    return {r[0]: f"smisel{i}" for i, r in enumerate((r for r in rows if r[0].endswith("+G")), 1)}


def write_senses(names, descriptions, forms_in, forms_out, marks=None, classes=None, replacements=None,
                 word_flags=None, usage=None):
    """The sense descriptions (neutral but for their role marks), the class
    descriptions when classes are given, the replaceable words' descriptions,
    and forms.tsv with a verb's sense or a noun's class named on each of its
    readings, after a replaceable word's description (the checker reads a
    word's descriptions from the first), and a flagged word's extra flags on
    each of its lines. usage is (description lines, {verb entry: [(sense
    entry, description name)]}): each line of such a verb is followed by one
    of each sense, naming only the sense's description."""
    usage_lines, senses_of = usage or ([], {})
    marks = marks or {}
    word_flags = word_flags or {}
    first, replacement_lines = replacement_descriptions(replacements or [])
    with open(descriptions + ".tmp", "w", encoding="utf-8") as f:
        f.write("# Generated by tools/lexdata/valency.py: one sense per verb with a record"
                " and the noun classes.\n")
        if classes is not None:
            for line in class_descriptions():
                f.write(line + "\n")
        for entry, name in names.items():
            f.write(_description(name, entry.split("+", 1)[0], related=relations(marks.get(entry, []))) + "\n")
        for line in replacement_lines + usage_lines:
            f.write(line + "\n")
    named = {e: ",".join(description_of(c) for c in cs) for e, cs in (classes or {}).items() if cs}
    named.update(names)
    with open(forms_in, encoding="utf-8") as src, open(forms_out + ".tmp", "w", encoding="utf-8") as dst:
        for line in src:
            cols = line.rstrip("\n").split("\t")
            reading = len(cols) >= 3 and not line.startswith("#")
            name = named.get(cols[1]) if reading else None
            before = first.get(cols[1]) if reading else None
            if name is not None or before is not None:
                for i in range(3, len(cols)):
                    if cols[i].startswith("d="):
                        listed = cols[i][2:].split(",")
                        cols[i] = "d=" + ",".join(([before] if before else []) + listed + ([name] if name else []))
                        break
                else:
                    cols.append("d=" + ",".join(n for n in (before, name) if n))
                line = "\t".join(cols) + "\n"
            if reading and cols[1] in word_flags:
                line = "\t".join(with_extra_flags(cols, word_flags[cols[1]])) + "\n"
            dst.write(line)
            for sense, description in senses_of.get(cols[1], []) if reading else []:
                rest = [c for c in cols[3:] if not c.startswith("d=")]
                dst.write("\t".join(cols[:1] + [sense] + cols[2:3] + rest + ["d=" + description]) + "\n")
    os.replace(descriptions + ".tmp", descriptions)
    os.replace(forms_out + ".tmp", forms_out)


def write_special(path):
    """The special-id list naming the class descriptions."""
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        for name, (_, position) in CLASSES.items():
            f.write(f"{position}\td:{name}\n")
    os.replace(path + ".tmp", path)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--forms", required=True)
    ap.add_argument("--units")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--senses")
    ap.add_argument("--forms-out")
    ap.add_argument("--classes", action="append", default=[])
    ap.add_argument("--special")
    ap.add_argument("--replacements")
    ap.add_argument("--word-flags")
    ap.add_argument("--usage")
    ap.add_argument("--lemmas-out")
    ap.add_argument("source")
    a = ap.parse_args(argv)
    if bool(a.classes) != bool(a.special) or (a.classes and not (a.senses and a.forms_out)):
        ap.error("--classes and --special go together, with --senses and --forms-out")
    if a.usage and not (a.lemmas_out and a.senses and a.forms_out):
        ap.error("--usage goes with --lemmas-out, --senses and --forms-out")
    entries = read_entries(a.forms)
    marks = {}
    with open(a.source, encoding="utf-8") as f:
        rows, errors = convert(f.read().splitlines(), entries, read_starts(a.units), os.path.basename(a.source),
                               marks)
    classes = None
    for path in a.classes:
        with open(path, encoding="utf-8") as f:
            classes, class_errors = read_classes(f.read().splitlines(), entries, os.path.basename(path), classes)
        errors += class_errors
    replacements = None
    if a.replacements:
        with open(a.replacements, encoding="utf-8") as f:
            replacements, replacement_errors = read_replacements(f.read().splitlines(), entries,
                                                                 os.path.basename(a.replacements))
        errors += replacement_errors
    word_flags = None
    if a.word_flags:
        with open(a.word_flags, encoding="utf-8") as f:
            word_flags, flag_errors = read_word_flags(f.read().splitlines(), entries, os.path.basename(a.word_flags),
                                                      {r[0] for r in replacements or []})
        errors += flag_errors
    usage, usage_entries, lemma_lines = None, set(), []
    if a.usage:
        with open(a.usage, encoding="utf-8") as f:
            usage_rows, usage_errors = read_usage(f.read().splitlines(), entries, {r[0] for r in rows},
                                                  os.path.basename(a.usage))
        government, lemma_lines, usage_descriptions, senses_of, record_errors = usage_records(usage_rows, entries)
        errors += usage_errors + record_errors
        rows += government
        usage, usage_entries = (usage_descriptions, senses_of), {g[0] for g in government}
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"valency: {len(errors)} rejected line(s); nothing written", file=sys.stderr)
        return 1
    tmp = a.output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("# Generated by tools/lexdata/valency.py from data/sl/valency.txt.\n")
        for r in rows:
            f.write("\t".join(r) + "\n")
    os.replace(tmp, a.output)
    if a.senses and a.forms_out:
        write_senses(senses(r for r in rows if r[0] not in usage_entries), a.senses,
                     a.forms, a.forms_out, marks, classes, replacements, word_flags, usage)
    if a.lemmas_out:
        with open(a.lemmas_out + ".tmp", "w", encoding="utf-8") as f:
            f.write("# Generated by tools/lexdata/valency.py: the correct frames of the usages in a sentence.\n")
            for line in lemma_lines:
                f.write(line + "\n")
        os.replace(a.lemmas_out + ".tmp", a.lemmas_out)
    if a.special:
        write_special(a.special)
    verbs = sum(1 for r in rows if r[0].endswith("+G"))
    print(f"valency: {verbs} verbs ({len(marks)} with person or thing roles), {len(rows) - verbs} paired conjunctions"
          + (f", {len(classes)} nouns of a class" if classes is not None else ""), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
