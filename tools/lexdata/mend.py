"""Mends patterned defects of the imported morphology before its tags are
mapped: forms built from a wrong stem or a wrong paradigm, entries that
merge two lemmas or two verbs, and forms the source spells wrongly where
the right spelling follows from the lemma.

Each rule works over the analyser's readings as (surface, (lemma, kind),
class, source tags, generated) and counts the lemmas it touches, so that
the import's report shows how far each one reaches.
"""

import os
from collections import defaultdict

_GENDER_GROUP = {"m": "m", "ma": "m", "mi": "m", "f": "f", "nt": "nt"}

# Masculine nouns whose locative in -eh on the stem of their -ih form is
# still written: "v gosteh".
_LOCATIVE_EH = {"gost"}

# Verbs in -ati with an -i- present (ležim, bežim) that are really two
# verbs of one spelling, each with its own present: stati "to stand"
# (stojim) and stati "to cost" (stanem).
_TWO_PRESENTS = {"stati"}

# Present forms the source adds on a wrong stem beside the right present
# (oddem beside odidem, deem beside dejem, zarasem beside zarastem), by
# lemma and that stem.
_WRONG_PRESENT = {"oditi": "odd", "dejati": "dee", "zarasti": "zarase"}

# Verbs whose present the source builds on the wrong stem (piti: pim, piš,
# pi), with a prefixed verb of the same conjugation whose present is right
# (popiti: popijem): the present is taken from it without the prefix, and
# of the verb's own present only the forms on the right stem stay (pijo).
_PRESENT_FROM = {"piti": "popiti"}


def _gender(tags):
    return next((_GENDER_GROUP[t] for t in tags if t in _GENDER_GROUP), None)


def _verb_lemma(key, cls):
    return cls == "vblex" and key[1] == ""


def _aspect(tags):
    return next((t for t in tags if t in ("perf", "imperf")), None)


def _other_aspect(aspect):
    return {"perf": "imperf", "imperf": "perf"}.get(aspect)


def _number(tags):
    return next((t for t in tags if t in ("sg", "du", "pl")), None)


def _case(tags):
    return next((t for t in tags if t in ("nom", "gen", "dat", "acc", "loc", "ins")), None)


def split_aspects(raw, touched):
    """A verb lemma whose readings of one aspect have an infinitive that is
    not the lemma merges two verbs (moči "can" and močiti "to wet": močim,
    močil under moči). The readings of that aspect get their infinitive as
    their lemma."""
    infinitive = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and "inf" in tags:
            infinitive[(key[0], _aspect(tags))].add(surface)
    rename = {k: next(iter(forms)) for k, forms in infinitive.items()
              if len(forms) == 1 and k[0] not in forms and (k[0], _other_aspect(k[1])) in infinitive}
    out = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and (key[0], _aspect(tags)) in rename:
            touched["verb of two aspects split"].add(key[0])
            key = (rename[(key[0], _aspect(tags))], "")
        out.append((surface, key, cls, tags, gen))
    return out


def infinitives(raw, touched):
    """An infinitive is the lemma and a supine the lemma without its final
    i; the source misspells some (izti for izgnati, premiiti for premisliti,
    peć for peč). Each is mended to the spelling its lemma gives, so that a
    verb whose only infinitive was misspelt still has one."""
    out = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls):
            lemma = key[0]
            want = lemma if "inf" in tags else lemma[:-1] if "supn" in tags else surface
            if want != surface:
                touched["infinitive or supine respelt from the lemma"].add(lemma)
                surface = want
        out.append((surface, key, cls, tags, gen))
    return out


def dual_accusative(raw, touched):
    """A masculine or neuter noun's dual accusative is its dual nominative
    (dva stolpca, za dva stolpca; dve okni, za dve okni). The source builds
    some from the stem without the fleeting vowel's consonant (stolpa,
    pala for stolpca, palca) or with a wrong ending (avtorjih, oken): such
    a dual accusative is replaced by the lemma's dual nominatives. A
    neuter dual nominative in the plural genitive's form (oken beside
    okni) goes first."""
    accusative, genitive = defaultdict(set), defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and _gender(tags) == "nt":
            if "du" in tags and "acc" in tags:
                accusative[key].add(surface)
            if "pl" in tags and "gen" in tags:
                genitive[key].add(surface)
    kept = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if cls == "n" and "du" in tags and "nom" in tags and _gender(tags) == "nt" and accusative[key] \
                and surface in genitive[key] and surface not in accusative[key]:
            touched["neuter dual nominative in the genitive's form"].add(key[0])
            continue
        kept.append(row)
    raw = kept
    nominative = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and "du" in tags and "nom" in tags and _gender(tags) in ("m", "nt"):
            nominative[key].add(surface)
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if cls == "n" and "du" in tags and "acc" in tags and _gender(tags) in ("m", "nt") and nominative[key] \
                and surface not in nominative[key]:
            touched["dual accusative unlike the nominative"].add(key[0])
            out.extend((form, key, cls, tags, gen) for form in sorted(nominative[key]))
            continue
        out.append(row)
    return out


def oblique_cases(raw, touched):
    """A masculine or neuter noun's dual locative is its plural locative
    and its dual dative its dual instrumental (o dveh profesorjih, z
    dvema članoma); the source gives some of them the dual nominative's
    form (profesorja, člana, imeni), which is replaced by the right one.
    A masculine plural instrumental that is a plural locative (gostih,
    izpitih) goes where another instrumental is there (gosti, izpiti)."""
    forms = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and _gender(tags) in ("m", "nt"):
            forms[(key, _number(tags), _case(tags))].add(surface)
    mend_as = {"loc": ("pl", "loc"), "dat": ("du", "ins")}
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if cls != "n" or _gender(tags) not in ("m", "nt"):
            out.append(row)
            continue
        number, case = _number(tags), _case(tags)
        if number == "du" and case in mend_as:
            right = forms[(key,) + mend_as[case]]
            if right and surface in forms[(key, "du", "nom")] and surface not in right:
                touched["dual dative or locative in the nominative's form"].add(key[0])
                out.extend((form, key, cls, tags, gen) for form in sorted(right))
                continue
        if number == "pl" and case == "ins" and _gender(tags) == "m" and surface in forms[(key, "pl", "loc")] \
                and forms[(key, "pl", "ins")] - forms[(key, "pl", "loc")]:
            touched["masculine plural instrumental in the locative's form"].add(key[0])
            continue
        out.append(row)
    return out


def locative_eh(raw, touched):
    """A masculine noun's dual and plural locative end in -ih (koncih); the
    source gives some a second form in -eh on the same stem (konceh,
    izpiteh), which goes. An -eh on another stem than the -ih form's is an
    old, still written form (dneh beside dnevih, rogeh beside rogovih) and
    stays, and so does "v gosteh"."""
    ih = set()
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and "loc" in tags and _gender(tags) == "m" and surface.endswith("ih"):
            ih.add((key, "du" in tags, surface[:-2]))
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if cls == "n" and "loc" in tags and _gender(tags) == "m" and surface.endswith("eh") \
                and key[0] not in _LOCATIVE_EH and (key, "du" in tags, surface[:-2]) in ih:
            touched["masculine locative in -eh"].add(key[0])
            continue
        out.append(row)
    return out


def feminine_locative(raw, touched):
    """A feminine plural-only name in -e has its locative in -ah (v
    Jesenicah, v Alpah, v Benetkah); the source gives the nominative's
    form as the locative. The locative is made from the nominative, unless
    the lemma has an -ah locative already."""
    nominative, ah = defaultdict(set), set()
    for surface, key, cls, tags, gen in raw:
        if cls in ("n", "np") and _gender(tags) == "f" and _number(tags) == "pl":
            if _case(tags) == "nom":
                nominative[key].add(surface)
            elif _case(tags) == "loc" and surface.endswith("ah"):
                ah.add(key)
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if cls in ("n", "np") and _gender(tags) == "f" and _number(tags) == "pl" and _case(tags) == "loc" \
                and surface.endswith("e") and surface in nominative[key] and key not in ah:
            touched["feminine plural locative in the nominative's form"].add(key[0])
            row = (surface[:-1] + "ah", key, cls, tags, gen)
        out.append(row)
    return out


def split_genders(raw, touched):
    """A noun lemma whose forms come in two genders, one of which does not
    have the lemma as its singular nominative, merges two words (pilot and
    pilotka). The forms of that gender get their own lemma: their singular
    nominative."""
    nominatives = defaultdict(set)
    genders = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and key[1] == "":
            g = _gender(tags)
            genders[key].add(g)
            if "sg" in tags and "nom" in tags:
                nominatives[(key, g)].add(surface)
    rename = {}
    for key, gs in genders.items():
        if len(gs) < 2:
            continue
        for g in gs:
            noms = nominatives[(key, g)]
            if len(noms) == 1 and key[0] not in noms:
                rename[(key, g)] = (next(iter(noms)), key[1])
    out = []
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and (key, _gender(tags)) in rename:
            touched["noun of two genders split"].add(key[0])
            key = rename[(key, _gender(tags))]
        out.append((surface, key, cls, tags, gen))
    return out


def i_present(raw, touched):
    """A verb in -ati whose present is built on -i- (ležim, bežim) has no
    other present; the source adds a second, wrong one (ležam, ležljem,
    bežanem) with its imperative (ležaj, bežani), which goes. stati keeps
    both of its verbs' presents. A -jem verb in -jati loses the -jim
    present the source adds (smejim)."""
    first = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and gen and "pres" in tags and "p1" in tags and "sg" in tags:
            first[key[0]].add(surface)
    mixed = {lemma: lemma[:-3] + "i" for lemma, forms in first.items()
             if lemma.endswith("ati") and lemma not in _TWO_PRESENTS and lemma[:-3] + "im" in forms
             and len(forms) > 1}
    # The other way round, a verb in -jati with a -jem present (smejem,
    # presejem) has no -jim present (smejim, presejim).
    thematic = {lemma: lemma[:-3] + "i" for lemma, forms in first.items()
                if lemma.endswith("jati") and lemma[:-3] + "em" in forms}
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if _verb_lemma(key, cls) and ("pres" in tags or "imp" in tags) and "neg" not in tags:
            if key[0] in mixed and not surface.startswith(mixed[key[0]]):
                touched["second present of an -i- verb in -ati"].add(key[0])
                continue
            if key[0] in thematic and "pres" in tags and surface.startswith(thematic[key[0]]):
                touched["-i- present of a -jem verb in -jati"].add(key[0])
                continue
        out.append(row)
    return out


def wrong_present(raw, touched):
    """The present forms of _WRONG_PRESENT go. Where they were the
    generated ones (zarasem), the right forms the analyser alone knew
    (zarastem) are generated instead."""
    kept = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if _verb_lemma(key, cls) and "pres" in tags and surface.startswith(_WRONG_PRESENT.get(key[0], "\0")):
            touched["present on a wrong stem"].add(key[0])
            continue
        kept.append(row)
    generated = {(key[0], tuple(tags)) for surface, key, cls, tags, gen in kept
                 if gen and _verb_lemma(key, cls) and key[0] in _WRONG_PRESENT}
    out = []
    for surface, key, cls, tags, gen in kept:
        if _verb_lemma(key, cls) and key[0] in _WRONG_PRESENT and "pres" in tags \
                and (key[0], tuple(tags)) not in generated:
            gen = True
        out.append((surface, key, cls, tags, gen))
    return out


def present_from(raw, touched):
    """The present of the verbs of _PRESENT_FROM, replaced by their model's
    present without the model's prefix."""
    models = {}
    for lemma, model in _PRESENT_FROM.items():
        prefix = model[:len(model) - len(lemma)]
        models[model] = (lemma, prefix)
    made = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in models and "pres" in tags and "neg" not in tags:
            lemma, prefix = models[key[0]]
            if surface.startswith(prefix):
                made.append((lemma, surface[len(prefix):], tags, gen))
    aspect = {}
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in _PRESENT_FROM:
            aspect.setdefault(key[0], _aspect(tags))
    stems = {}  # the present stem without its thematic e: pij
    for lemma, surface, tags, gen in made:
        stems[lemma] = os.path.commonprefix([stems.get(lemma, surface), surface])
    stems = {lemma: stem[:-1] for lemma, stem in stems.items() if len(stem) > 1}
    out = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in _PRESENT_FROM and "pres" in tags and "neg" not in tags:
            if not surface.startswith(stems.get(key[0], "\0")):
                continue
            gen = False  # accepted, but the model's form is the one generated
        out.append((surface, key, cls, tags, gen))
    for lemma, surface, tags, gen in made:
        if lemma not in aspect:
            continue
        touched["present taken from a prefixed verb"].add(lemma)
        tags = [aspect[lemma] if t in ("perf", "imperf") else t for t in tags]
        out.append((surface, (lemma, ""), "vblex", tags, gen))
    return out


# Masculine nouns whose feminine forms the source merges into them although
# the feminine is another word (minister: ministrica, not "ministra"): those
# forms are dropped, not split off as a lemma of their own.
_NO_FEMININE = {"minister"}

# Presents the source builds with a wrong stem vowel (darem for derem,
# after treti: tarem), by lemma: (wrong start, right start).
_PRESENT_VOWEL = {"dreti": ("dar", "der")}

# Verbs with a second standard third person plural present beside the one
# the source gives (jesti: jedo and jejo); the second is accepted but not
# generated. By lemma: (the source's form, the second form).
_SECOND_PLURAL = {"jesti": ("jedejo", "jejo")}


def no_feminine(raw, touched):
    out = []
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and key[1] == "" and key[0] in _NO_FEMININE and "f" in tags:
            touched["feminine forms of a masculine noun dropped"].add(key[0])
            continue
        out.append((surface, key, cls, tags, gen))
    return out


def plural_neuter(raw, touched):
    """A noun lemma in -a whose readings are all feminine plural is a neuter
    plural-only noun (vrata, usta): a feminine plural nominative never ends
    in -a. Its readings become neuter."""
    plural_feminine = defaultdict(lambda: True)
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and key[1] == "":
            plural_feminine[key] &= "f" in tags and "pl" in tags
    neuter = {key for key, only in plural_feminine.items() if only and key[0].endswith("a")}
    out = []
    for surface, key, cls, tags, gen in raw:
        if cls == "n" and key in neuter:
            touched["plural-only noun in -a made neuter"].add(key[0])
            tags = ["nt" if t == "f" else t for t in tags]
        out.append((surface, key, cls, tags, gen))
    return out


def present_vowel(raw, touched):
    out = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in _PRESENT_VOWEL and "pres" in tags:
            wrong, right = _PRESENT_VOWEL[key[0]]
            if surface.startswith(wrong):
                touched["present with a wrong stem vowel"].add(key[0])
                surface = right + surface[len(wrong):]
        out.append((surface, key, cls, tags, gen))
    return out


def second_plural(raw, touched):
    out = list(raw)
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in _SECOND_PLURAL and "pres" in tags and "neg" not in tags:
            form, second = _SECOND_PLURAL[key[0]]
            if surface == form:
                touched["second third person plural present"].add(key[0])
                out.append((second, key, cls, tags, False))
    return out


def neuter_genitive(raw, touched):
    """Masculine and neuter adjectives share their singular genitive in
    -ega (hitrejšega); the source spells the neuter one of some comparatives
    and superlatives without its e (hitrejšga). That spelling goes, and
    where no neuter genitive is left the masculine form is read as neuter
    too."""
    def rest(key, tags):
        return key, tuple("*" if _gender([t]) else t for t in tags)
    def neuter_genitive_reading(cls, tags):
        return cls == "adj" and _gender(tags) == "nt" and "sg" in tags and "gen" in tags
    masculine = defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if cls == "adj" and _gender(tags) == "m" and "sg" in tags and "gen" in tags:
            masculine[rest(key, tags)].add((surface, gen))
    neuter = set()
    out = []
    for surface, key, cls, tags, gen in raw:
        if neuter_genitive_reading(cls, tags):
            if not surface.endswith("ega") and rest(key, tags) in masculine:
                touched["neuter singular genitive without its e"].add(key[0])
                continue
            neuter.add(rest(key, tags))
        out.append((surface, key, cls, tags, gen))
    for (key, tags), forms in masculine.items():
        if (key, tags) in neuter:
            continue
        touched["neuter singular genitive without its e"].add(key[0])
        for surface, gen in sorted(forms):
            out.append((surface, key, "adj", ["nt" if t == "*" else t for t in tags], gen))
    return out


def masculine_accusative(raw, touched):
    """A masculine singular accusative of an adjective, a participle or an
    adjectival pronoun is its nominative (of a thing) or its genitive (of a
    being). The source builds some on a cut stem (drugač, tolikš for
    drugačen, tolikšen) or with the ending doubled (presojenen for
    presojen): such an accusative is replaced by the nominatives of the
    same definiteness. Where the source has a definite accusative but no
    definite nominative (presojeni), the nominative is added in its form."""
    classes = ("adj", "prn", "pp")

    def definiteness(tags):
        return next((t for t in tags if t in ("ind", "def")), None)

    def masculine_singular(cls, tags, case):
        return cls in classes and "m" in tags and "sg" in tags and case in tags

    nominative, genitive = defaultdict(set), defaultdict(set)
    for surface, key, cls, tags, gen in raw:
        if masculine_singular(cls, tags, "nom"):
            nominative[key, definiteness(tags)].add((surface, gen))
        if masculine_singular(cls, tags, "gen"):
            genitive[key].add(surface)
    out = []
    for row in raw:
        surface, key, cls, tags, gen = row
        if masculine_singular(cls, tags, "acc"):
            forms = nominative.get((key, definiteness(tags)))
            if forms is not None and genitive[key] and surface not in {f for f, _ in forms} \
                    and surface not in genitive[key]:
                touched["masculine accusative unlike the nominative and the genitive"].add(key[0])
                for form, g in sorted(forms):
                    out.append((form, key, cls, tags, g))
                continue
            if forms is None and definiteness(tags) == "def" and (key, "ind") in nominative:
                touched["definite nominative from the definite accusative"].add(key[0])
                out.append((surface, key, cls, ["nom" if t == "acc" else t for t in tags], gen))
                nominative[key, "def"] = {(surface, gen)}
        out.append(row)
    return out


def _respelt_stem(lemma, surface):
    """The form a verb in -eči or -bsti, -psti has on its own stem where the
    source built it on another verb's paradigm, or None when it is right.
    Only vreči (vržem, vrgel, vrzi) and žeči (žgem, žgal) drop the e of -eči
    before the consonant of their present and past: a verb in -seči built
    like vreči (presžem, presgel) gets the e of seči back
    (presežem, presegel). A verb in -bsti, -psti keeps its b or p before
    the ending (tepsti: tepem); one built like plesti (grebtem, grebtel)
    loses the t (grebem, grebel)."""
    if lemma.endswith("eči") and not lemma.endswith(("vreči", "žeči")):
        stem = lemma[:-3]
        if surface.startswith(stem) and surface[len(stem):len(stem) + 1] in ("ž", "g", "z"):
            return stem + "e" + surface[len(stem):]
    elif lemma[-4:-3] in ("b", "p") and lemma.endswith("sti"):
        stem = lemma[:-3]
        if surface.startswith(stem + "t"):
            return stem + surface[len(stem) + 1:]
    return None


def foreign_paradigm(raw, touched):
    """The forms of a verb in -eči or -bsti, -psti that the source built on
    another verb's paradigm (_respelt_stem), its passive participle
    included, are respelt on the verb's own stem."""
    out = []
    for surface, key, cls, tags, gen in raw:
        if cls in ("vblex", "pp") and key[1] in ("", "pp"):
            right = _respelt_stem(key[0], surface)
            if right is not None:
                touched["verb on another verb's paradigm"].add(key[0])
                surface = right
        out.append((surface, key, cls, tags, gen))
    return out


def labial_present(raw, touched):
    """A verb in -pati, -bati, -mati, -vati with an -em present softens the
    labial with an l before the j (kopati: kopljem, kaplje; dremati:
    dremljem). The source writes the second present of kopati and its
    prefixed verbs without it (kopem, kope): such present forms get their
    lj."""
    out = []
    for surface, key, cls, tags, gen in raw:
        lemma = key[0]
        if _verb_lemma(key, cls) and "pres" in tags and lemma.endswith(("pati", "bati", "mati", "vati")):
            stem = lemma[:-3]
            if surface.startswith(stem + "e"):
                touched["present without the l of a softened labial"].add(lemma)
                surface = stem + "lj" + surface[len(stem):]
        out.append((surface, key, cls, tags, gen))
    return out


# Imperfective verbs the source marks perfective: a base verb (kazati, whose
# perfective is pokazati) and imperfectives derived from perfectives
# (povzročiti: povzročati, nagraditi: nagrajevati).
_IMPERFECTIVE = {"kazati", "povzročati", "ponujati", "vstavljati", "nagrajevati", "oglaševati", "ocenjevati"}


def wrong_aspect(raw, touched):
    """The listed verbs' readings get the imperfective aspect."""
    out = []
    for surface, key, cls, tags, gen in raw:
        if _verb_lemma(key, cls) and key[0] in _IMPERFECTIVE and "perf" in tags:
            touched["imperfective marked perfective"].add(key[0])
            tags = ["imperf" if t == "perf" else t for t in tags]
        out.append((surface, key, cls, tags, gen))
    return out


# Lemmas the source spells wrongly, with the right spelling: the j of
# življenje is kept in its adjectives (doživljenjski), and the t of Atlantik
# in its adjective (severnoatlantski); the adverbs alike.
_RESPELT_LEMMAS = {"doživljenski": "doživljenjski", "doživljensko": "doživljenjsko",
                   "severnoatlanski": "severnoatlantski", "severnoatlansko": "severnoatlantsko"}


def respelt_lemmas(raw, touched):
    """The listed lemmas and every form on their stem are respelt: the
    wrong spelling is a misspelling the checker must report."""
    out = []
    for surface, key, cls, tags, gen in raw:
        right = _RESPELT_LEMMAS.get(key[0])
        if right is not None:
            touched["lemma spelt wrongly"].add(key[0])
            wrong_stem, right_stem = key[0][:-1], right[:-1]
            if surface.startswith(wrong_stem):
                surface = right_stem + surface[len(wrong_stem):]
            key = (right,) + tuple(key[1:])
        out.append((surface, key, cls, tags, gen))
    return out


_RULES = (respelt_lemmas, split_aspects, wrong_aspect, infinitives, foreign_paradigm, dual_accusative, oblique_cases, locative_eh,
          feminine_locative, no_feminine, split_genders, plural_neuter, i_present, wrong_present, present_from,
          present_vowel, labial_present, second_plural, neuter_genitive, masculine_accusative)


def mend(raw, touched):
    """All rules in turn; `touched` maps each rule's description to the
    lemmas it changed."""
    for rule in _RULES:
        raw = rule(raw, touched)
    return raw
