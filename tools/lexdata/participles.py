"""The present participle adjective of every imperfective verb.

Slovenian makes an adjective in -č from the third person plural present of
any imperfective verb (delajo: delajoč, kupujejo: kupujoč, pišejo: pišoč,
govorijo: govoreč, vedo: vedoč). The morphology has the uninflected
adverb of many (prihajajoč) but the adjective of few (prihajajoči,
prihajajočega), so each verb's adjective is made here, inflected like the
imported vladajoč, unless the lexicon has that adjective already.

Left out, since their participle does not follow from the present:
perfective verbs (which make none), verbs in -či (pečejo: pekoč, tečejo:
tekoč), morati, verbs in -eti with the present in -ejo of their own stem
(razumejo), and the listed verbs of an irregular participle (hočejo: hoteč).
A verb in -iti whose imperfective the lexicon has (dostaviti: dostavljati,
pustiti: puščati) counts as perfective whatever aspect its readings give,
and so does a verb of both aspects but one in -irati, -ovati, -evati.
"""

MODEL = "vladajoč"

# Verbs whose participle is not made from the third person plural, or
# which make none (the modal morati).
_IRREGULAR = {"hoteti", "iti", "morati"}

# Letter 14 of a verb's tag is its aspect; letters 0-5 of the third person
# plural present of a main verb are these.
_ASPECT = 14
_THIRD_PLURAL = "Gppstm"
# Verbs of both aspects that make the participle all the same (citirati:
# citirajoč, žrtvovati: žrtvujoč).
_BOTH_ASPECTS = ("irati", "ovati", "evati")


# The consonant change before the -ati of an imperfective made from a verb in
# -iti (staviti: stavljati, pustiti: puščati).
_IOTATION = (("st", "šč"), ("zd", "žj"), ("p", "plj"), ("b", "blj"), ("m", "mlj"), ("v", "vlj"),
             ("f", "flj"), ("t", "č"), ("d", "j"), ("s", "š"), ("z", "ž"), ("k", "č"), ("c", "č"),
             ("g", "ž"), ("h", "š"), ("n", "nj"), ("l", "lj"), ("r", "rj"))


def imperfective_pairs(infinitive):
    """The imperfectives in -ati a perfective verb in -iti would have."""
    if not infinitive.endswith("iti") or len(infinitive) < 5:
        return []
    stem = infinitive[:-3]
    pairs = [stem + "evati", stem + "ovati"]
    for old, new in _IOTATION:
        if stem.endswith(old):
            pairs.append(stem[:-len(old)] + new + "ati")
            break
    return pairs


def participle(infinitive, third_plural):
    """The present participle lemma of a verb from its third person plural
    present, or None when it does not follow from that form."""
    if infinitive in _IRREGULAR or infinitive.endswith("či"):
        return None
    form = third_plural
    if form.endswith("ijo") and len(form) > 4:
        return form[:-3] + "eč"  # govorijo: govoreč, stojijo: stoječ
    if form.endswith("jejo") and len(form) > 5:
        return form[:-3] + "oč"  # kupujejo: kupujoč, pijejo: pijoč
    if form.endswith("ejo") and len(form) > 4 and form[-4] not in "aeiou" and form != infinitive[:-2] + "jo":
        return form[:-3] + "oč"  # pišejo: pišoč, nesejo: nesoč, not umejo
    if form.endswith(("ajo", "do")) and len(form) > 3:
        return form + "č"  # delajo: delajoč, gredo: gredoč
    return None


def participle_rows(verb_forms, known_entries):
    """Extension rows (lemma, "P", "-", MODEL) of the participles of the
    imperfective verbs. `verb_forms` maps a verb's entry (lemma+G) to its
    (form, tag, generated) triples; entries in `known_entries` (lemma+P)
    get no second adjective."""
    rows = {}
    for entry, forms in verb_forms.items():
        lemma = entry.rsplit("+", 1)[0]
        if " " in lemma or not lemma.islower():
            continue
        if any(f"{pair}+G" in verb_forms for pair in imperfective_pairs(lemma)):
            continue
        aspects = {tag[_ASPECT] for _, tag, _ in forms if len(tag) > _ASPECT}
        if aspects == {"d", "n"} and not lemma.endswith(_BOTH_ASPECTS):
            continue  # raziti, ločiti: the perfective reading makes none
        plurals = [form for form, tag, gen in forms
                   if gen and tag.startswith(_THIRD_PLURAL) and len(tag) > _ASPECT and tag[_ASPECT] == "n"]
        # Of two presents (stojijo and stanejo of stati, kašljajo and
        # kašljejo) the one in -ijo or -ajo is the participle's.
        plurals = [form for form in plurals if form.endswith(("ijo", "ajo"))] or plurals
        for form in plurals:
            made = participle(lemma, form)
            if made and f"{made}+P" not in known_entries:
                rows.setdefault(made, (made, "P", "-", MODEL))
    return list(rows.values())
