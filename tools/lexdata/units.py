"""Multi-word units of the Slovenian lexicon.

An entry whose lemma has blanks ("davek na dohodek", "srednje velik",
"tako da") is looked up by the tagger as a unit: the first word's entry
holds unit records that name each word's entry, its initial-capital rule
and the tag pattern its reading must fit (tools/lexc/README.md, --units).
The words' patterns share agreement variables (digits) with the unit's tag
pattern, so the inflected head word ("davka", "davku") gives the unit its
number and case, and an agreeing adjective ("slepe ulice") must agree.

Each unit is checked before it is written: over the readings of its words,
every written form of the entry must give exactly that form's tags, and no
other combination of the words' forms may give a reading. A unit that fails
is reported and left out; its joined forms stay in the lexicon either way.
"""

from collections import OrderedDict

TAG_LENGTH = 19
VARIABLES = 10

# Positions of gender, number, case and animacy that a modifier shares
# with its head, by (modifier class, head class): modifier position ->
# head position (docs/TAGS.md).
_AGREEMENT = {
    ("P", "S"): {3: 2, 4: 3, 5: 4, 8: 7},
    ("P", "P"): {3: 3, 4: 4, 5: 5, 8: 8},
    ("Z", "S"): {3: 2, 4: 3, 5: 4},
    ("K", "S"): {2: 2, 3: 3, 4: 4},
}


def _pad(tag):
    return tag.ljust(TAG_LENGTH, "-")[:TAG_LENGTH]


def _lemma(entry):
    return entry.rsplit("+", 1)[0].split(" (")[0]


def _class(entry):
    return entry.rsplit("+", 1)[1][:1]


def fits(tag, pattern, v):
    """The lexicon's tag unification: a letter of the pattern must equal the
    tag's unless either is '-'; a digit binds the variable it names to the
    tag's letter, which must then equal every later binding. Changes `v`."""
    for t, p in zip(tag, pattern):
        if p.isdigit():
            k = int(p)
            if t != "-" and v[k] != "-" and t != v[k]:
                return False
            if t != "-":
                v[k] = t
        elif p != "-" and t != "-" and p != t:
            return False
    return True


def unit_tags(word_readings, patterns, unit_pattern):
    """The unit tags the tagger makes from one reading list per word."""
    out = set()

    def walk(k, v):
        if k == len(patterns):
            out.add("".join(v[int(c)] if c.isdigit() else c for c in unit_pattern))
            return
        for tag in word_readings[k]:
            w = list(v)
            if fits(tag, patterns[k], w):
                walk(k + 1, w)

    walk(0, ["-"] * VARIABLES)
    return out


class Units:
    """Builds the unit lines from the rows of the forms TSV, in their order."""

    def __init__(self, rows):
        self.by_form = OrderedDict()    # form in small letters -> [(entry, tag)]
        self.forms = OrderedDict()      # entry -> OrderedDict(form -> [tag])
        for row in rows:
            form, entry, tag = row[0], row[1], _pad(row[2])
            self.by_form.setdefault(form.lower(), []).append((entry, tag))
            self.forms.setdefault(entry, OrderedDict()).setdefault(form, []).append(tag)
        self.skipped = []

    def _readings(self, word, entry):
        return [t for e, t in self.by_form.get(word.lower(), ()) if e == entry]

    def _fixed_entry(self, word):
        """The entry a fixed word is read with: the one whose lemma is the
        word itself (in the same letters first), else the first entry that
        has the form."""
        found = [e for e, _ in self.by_form.get(word.lower(), ()) if " " not in _lemma(e)]
        # A lemma written as the word is first ("medtem", not the name
        # "Medtem", whose capital form a small-letter word never reads).
        for same in (lambda e: _lemma(e) == word, lambda e: _lemma(e).lower() == word.lower()):
            for e in found:
                if same(e):
                    return e
        return found[0] if found else None

    def _inflected_entries(self, lemma_word, strings):
        """Entries of one word that have every one of the word's forms, the
        one whose lemma is the word of the entry's lemma first."""
        found = None
        for s in strings:
            here = [e for e, _ in self.by_form.get(s.lower(), ()) if " " not in _lemma(e)]
            found = here if found is None else [e for e in found if e in here]
        found = list(OrderedDict.fromkeys(found or ()))
        return sorted(found, key=lambda e: _lemma(e).lower() != lemma_word.lower())

    def build(self):
        lines = []
        for entry, forms in self.forms.items():
            if " " not in _lemma(entry) or not any(" " in f for f in forms):
                continue
            made = self._unit(entry, forms)
            if isinstance(made, str) and len(forms) > 1 and self._unrelated(entry, forms):
                # Forms that are not inflections of one another (the two
                # halves of "ne le ... ampak tudi" under one entry): a unit
                # of fixed words for each.
                units = [self._unit(entry, OrderedDict([(f, t)])) for f, t in forms.items()]
                failed = [u for u in units if isinstance(u, str)]
                made = failed[0] if failed else [line for u in units for line in u]
            if isinstance(made, str):
                self.skipped.append(f"{entry}: {made}")
            else:
                lines.extend(made)
        return lines

    @staticmethod
    def _unrelated(entry, forms):
        """True when the forms share no word at any place: each is a fixed
        expression of its own, not an inflection of the lemma."""
        split = [f.lower().split() for f in forms]
        if len({len(w) for w in split}) != 1:
            return False
        return all(len({w[k] for w in split}) == len(split) for k in range(len(split[0])))

    def _unit(self, entry, forms):
        words = _lemma(entry).split()
        n = len(words)
        split = OrderedDict((f, f.split()) for f in forms)
        if any(len(w) != n for w in split.values()):
            return "forms with another word count"
        joined = {tuple(w.lower() for w in split[f]): {_pad(t) for t in tags} for f, tags in forms.items()}
        strings = [list(OrderedDict.fromkeys(w[k] for w in split.values())) for k in range(n)]
        tags = [t for ts in joined.values() for t in ts]
        varying = [p for p in range(1, TAG_LENGTH) if len({t[p] for t in tags}) > 1]
        if len(varying) > VARIABLES:
            return "too many varying tag positions"
        digit = {p: str(i) for i, p in enumerate(varying)}
        unit_pattern = "".join(digit.get(p, tags[0][p]) for p in range(TAG_LENGTH))

        entries, patterns = [None] * n, [None] * n
        for k in range(n):
            if len(strings[k]) == 1:
                entries[k] = self._fixed_entry(strings[k][0])
                if entries[k] is None:
                    return f"no entry for the word {strings[k][0]}"
                patterns[k] = _class(entries[k])
        inflected = [k for k in range(n) if entries[k] is None]
        # The head: an inflected word whose own readings carry the letters
        # in which the entry's tags differ.
        # Modifiers: an inflected word that agrees with the head.
        for k in inflected:
            candidates = self._inflected_entries(words[k], strings[k])
            if not candidates:
                return f"no entry for the inflected word {words[k]}"
            entries[k] = candidates[0]
            agree = _AGREEMENT.get((_class(entries[k]), _class(entry)), {})
            p = ["-"] * TAG_LENGTH
            p[0] = _class(entries[k])
            for mine, theirs in agree.items():
                p[mine] = digit.get(theirs, tags[0][theirs])
            patterns[k] = "".join(p)
        # The head: an inflected word of the entry's class whose own
        # readings carry the letters in which the entry's tags differ; its
        # pattern also holds the letters they share, unless its readings
        # write those otherwise (a pronoun's nominal 's').
        loose = _class(entry) + "".join(digit.get(p, "-") for p in range(1, TAG_LENGTH))
        problem = "no inflected word carries the entry's tags" if inflected else ""
        found = not inflected
        for k in inflected:
            modifier = (entries[k], patterns[k])
            for e in self._inflected_entries(words[k], strings[k]):
                if _class(e) != _class(entry):
                    continue
                for pattern in (_class(entry) + unit_pattern[1:], loose):
                    entries[k], patterns[k] = e, pattern
                    problem = self._check(joined, strings, entries, patterns, unit_pattern)
                    if not problem:
                        found = True
                        break
                if found:
                    break
            if found:
                break
            entries[k], patterns[k] = modifier
        if not found:
            return problem
        problem = self._check(joined, strings, entries, patterns, unit_pattern)
        if problem:
            return problem
        first = next(iter(split.values()))
        parts = [f"{entries[k]}|{1 if first[k][:1].isupper() else 0}|{patterns[k].rstrip('-') or '-'}"
                 for k in range(n)]
        return ["\t".join([entries[0], entry, unit_pattern.rstrip("-") or "-", "-"] + parts)]

    def _check(self, joined, strings, entries, patterns, unit_pattern):
        """Empty when the unit reads exactly the entry's forms, else why not."""
        combos = [()]
        for k, s in enumerate(strings):
            combos = [c + (w.lower(),) for c in combos for w in s]
        for combo in combos:
            readings = [self._readings(w, entries[k]) for k, w in enumerate(combo)]
            got = unit_tags(readings, patterns, unit_pattern)
            want = joined.get(combo, set())
            # A written form may read more than the source listed when the
            # head's own readings allow it (the definite "srednje veliki");
            # any other combination of the words' forms reads nothing.
            if not want <= got or (not want and got):
                return f"\"{' '.join(combo)}\" would read {sorted(got)} instead of {sorted(want)}"
        return ""


def build_units(rows):
    """(unit lines, reasons of the units left out) for the rows of a forms TSV."""
    u = Units(rows)
    return u.build(), u.skipped
