"""The comparative and superlative adverbs of adjectives compared in -ejši.

An adjective compared with -ejši (preprost: preprostejši, hiter: hitrejši)
makes its comparative adverb in -eje on the same stem (preprosteje,
hitreje) and its superlative with naj- (najpreprosteje). The adverb's lemma
is the adjective's neuter singular nominative (preprosto). The source has
the adverbs of some such adjectives with their comparison, of others
without it or not at all; the missing comparative and superlative are made
here. Only the source's own adjectives count and the listed ones of the
qualitative endings -ičen, -ljiv, -iven (listed_qualitative), and of them
only those whose superlative is naj- before the comparative (najtočnejši):
a listed adjective of another ending takes its comparison from its model
whatever it is, and the source gives some
relational adjectives (krizen, referenčen) a comparison whose superlative
is the comparative again, which marks it as no real one. Adjectives of
purpose made from verbs (prehranjevalen, omejevalen, brusilen) are
relational even where the source compares them, and adjectives compared
with -ši (lepši: lepše) are left as they are.
"""

from collections import defaultdict


_RELATIONAL = ("valen", "ilen")

# Endings of listed adjectives that are qualitative (kaotičen, pesimističen,
# berljiv, sramežljiv, destruktiven, impresiven): their neuter is also the
# adverb (kaotično, berljivo). The adjectives of our lists take their
# comparison from their model whatever they are, so only these endings let
# a listed adjective have its adverb made; relational ones in -ski, -ni,
# -ten (kriten, morebiten) and participles in -en, -an stay without.
_QUALITATIVE = ("ičen", "ljiv", "iven")


def listed_qualitative(rows):
    """The rows (form, entry, tag, generated) of listed adjectives whose
    lemma ends in a qualitative ending, for comparative_adverb_rows."""
    return [r for r in rows if r[1].endswith("+P") and r[1][:-2].endswith(_QUALITATIVE)]


def _adjective_forms(rows):
    """(positive neuter singular nominative, comparative masculine singular
    nominatives) of each adjective entry, from its generated forms; only
    the comparatives whose superlative is naj- before them."""
    neuter, comparative, superlative = {}, defaultdict(set), defaultdict(set)
    for form, entry, tag, generated in rows:
        if not entry.endswith("+P") or not tag.startswith("Pk") or not generated \
                or entry[:-2].endswith(_RELATIONAL):
            continue
        if tag[2:6] == "osei":
            neuter.setdefault(entry, form)
        elif tag[2:6] == "pmei":
            comparative[entry].add(form)
        elif tag[2:6] == "smei":
            superlative[entry].add(form)
    return {entry: (neuter[entry], {c for c in forms if "naj" + c in superlative[entry]})
            for entry, forms in comparative.items() if entry in neuter}


def comparative_adverb_rows(imported, adverbs):
    """Rows (form, entry, tag) of the comparative and superlative adverbs the
    lexicon lacks. `imported` are (form, entry, tag, generated) of the
    source's entries, `adverbs` the same of every adverb entry."""
    compared = defaultdict(set)  # adverb entry -> its degrees (o, p, s)
    for _, entry, tag, _ in adverbs:
        if entry.endswith("+R") and tag.startswith("Rn") and len(tag) > 2:
            compared[entry].add(tag[2])
    made = []
    for entry, (neuter, comparatives) in sorted(_adjective_forms(imported).items()):
        stems = sorted(c[:-4] for c in comparatives if c.endswith("ejši"))
        if len(stems) != 1 or not neuter.endswith(("o", "e")):
            continue
        adverb = f"{neuter}+R"
        if "o" not in compared[adverb] and not neuter.endswith("eno"):
            # The adverb itself, where the source has none of a compared
            # adjective (spokojen: spokojno). A neuter in -eno is left out:
            # the source gives it to adjectives whose adverb drops the e
            # (ugoden: ugodno) as well as to participles (zapleten).
            made.append([neuter, adverb, "Rno"])
            compared[adverb].add("o")
        if "p" in compared[adverb]:
            continue
        made.append([stems[0] + "eje", adverb, "Rnp"])
        if "s" not in compared[adverb]:
            made.append(["naj" + stems[0] + "eje", adverb, "Rns"])
        compared[adverb] |= {"p", "s"}
    return made
