"""The verbal noun in -anje of every imperfective verb in -ati.

Slovenian makes a neuter noun in -nje from the stem of any imperfective
verb in -ati (delati: delanje, pisati: pisanje, kupovati: kupovanje,
citirati: citiranje), inflected like pisanje. The morphology has the
nouns of many such verbs but not of all; the missing ones are made here,
unless the lexicon already has the noun's lemma as a word of any entry.

Left out: perfective verbs (which make none), verbs of both aspects but
those in -irati, -ovati, -evati (whose imperfective use is the common one),
and entries with a sense in brackets.
"""

MODEL = "pisanje"

# Letter 14 of a verb's tag is its aspect.
_ASPECT = 14
_BOTH_ASPECTS = ("irati", "ovati", "evati")


def verbal_noun_rows(verbs, known):
    """Extension rows (lemma, class, gender, model) of the missing verbal
    nouns. `verbs` maps a verb entry ("delati+G") to its infinitive's tag,
    `known` is the set of every form and lemma the lexicon has."""
    rows = []
    for entry, tag in sorted(verbs.items()):
        lemma = entry[:-2]
        if not entry.endswith("+G") or " " in lemma or not lemma.endswith("ati") or len(lemma) < 5:
            continue
        aspect = tag.ljust(_ASPECT + 1, "-")[_ASPECT]
        if aspect != "n" and not (aspect == "v" and lemma.endswith(_BOTH_ASPECTS)):
            continue
        noun = lemma[:-2] + "nje"
        if noun in known:
            continue
        known.add(noun)
        rows.append((noun, "S", "s", MODEL))
    return rows
