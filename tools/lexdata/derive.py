#!/usr/bin/env python3
"""Proposes lemmas made by regular word formation from lemmas the lexicon
has, each accepted on evidence that its own forms are in use.

    derive.py FORMS_TSV EVIDENCE... [--listed LIST]... [-o PROPOSALS]

FORMS_TSV is the import's output (the built lexicon's forms); EVIDENCE are
word lists or texts, read as in grow.py: only as evidence that a form is in
use, never accepted as words. The formations (the first two inflected like
the lemma they are made from, the others like the model named):

- ne- before an adjective (premišljen: nepremišljen), with its forms;
- a verbal prefix before a verb in -iti, -eti, -niti, -či, -sti, before a
  perfective verb or before an imperfective in -ati whose prefixed verbs
  are no imperfectives of prefixed perfectives (lomiti: zlomiti, staviti:
  pristaviti, sesti: zasesti, korakati: zakorakati; not tekati: odtekati,
  the imperfective of odteči); the new verb is perfective;
- -ost after the stem of an adjective in -en, -ljiv, -ski (drugačen:
  drugačnost, utemeljen: utemeljenost), a feminine noun;
- -nje after a verb in -ati (citirati: citiranje, izkrcati: izkrcanje), a
  neuter noun inflected like pisanje, and -itev after the stem of a verb
  in -iti (zaokrožiti: zaokrožitev), inflected like rešitev;
- the adjective in -ljiv of a verb, on its stem (ponoviti: ponovljiv,
  vprašati: vprašljiv), inflected like zanesljiv;
- the possessive adjective in -ov, -ev of a masculine noun or name
  (slikar: slikarjev, Trubar: Trubarjev), made from its genitive, when the
  evidence has forms of it with an ending no noun has (-ega, -emu, -imi,
  -ima); inflected like Prešernov;
- the present participle of an imperfective verb, from its third person
  plural (delajo: delajoč, obvladujejo: obvladujoč, govorijo: govoreč), on
  the same evidence; inflected like vladajoč;
- an adjective in -ski, -ški, -čki, -ljiv or with a fleeting e in -čen,
  -ten, -len, -ven, -den (balkonski, oprijemljiv, forenzičen,
  forenzična), when the evidence has its forms, among them the
  genitive in -ega that no noun has; inflected like slovenski, zanesljiv,
  pomemben.

- a verb in -irati (integrirati, reciklirati), found by any of its verbal
  forms in the evidence; inflected like citirati, of both aspects;
- the feminine in -ka of a masculine noun naming a person (novinar:
  novinarka, obiskovalec: obiskovalka, Italijan: Italijanka); inflected
  like študentka;
- the imperfective in -ati of a prefixed perfective verb in -iti
  (izklopiti: izklapljati, opustiti: opuščati); inflected like delati;
- a compound of a noun or adjective with a prefix or first part that
  leaves its inflection as it is (soodvisnost, mikroprocesor,
  biorazgradljiv, tričlanski); inflected like the base, or like the
  base's model when the base is one of our lists;
- the passive participle of a verb, by its infinitive and present (kuhati:
  kuhan, skloniti: sklonjen, zaliti: zalit), inflected like delan,
  pozabljen, odbit; an unprefixed verb's needs an adjective's own form in
  use (stati: stan, stana are a noun's), and one with a j the word lacks is
  a misspelling (zaželjen);
- the verbal noun in -enje of an -i- verb on that participle's stem
  (lomiti: lomljenje, uresničiti: uresničenje), inflected like pisanje;
- the relational adjective in -ski of a common noun or place name (zaliv:
  zalivski, Solkan: solkanski, zastopnik: zastopniški), inflected like
  slovenski, and the adjective in -en of a common noun's genitive stem
  (obup: obupen, setev: setven), inflected like finančen, which has no
  comparison (no žleznejši); on a stem in -h or a short one each needs an
  adjective's own form in use (varuška, platna are nouns' forms);
- the possessive adjective of a man's first name or surname, from its
  genitive (Jurčiča: Jurčičev);
- a verb in -niti or -eti found by two past participles and a present
  that settles its conjugation (stegnil, stegnila, stegne: like dvigniti;
  bremenil, bremenila, bremenim: like spremeniti; blestel, blestela,
  blestijo: like sedeti), perfective when prefixed or conjugated -nem;
- an adjective of an ending that makes only adjectives (-ičen, -alen,
  -iven, -ozen, -ijski: liturgičen, abdominalen; -ski with a form no
  feminine noun has: kromosomski) on three of its forms, inflected like
  finančen or slovenski;
- a noun whose ending settles its paradigm (-ost, -anje, -enje, -izem,
  -stvo, -išče, -ščina, -ija: poslušnost, izčrpavanje, nihilizem), its
  lemma and one more form in use, inflected like možnost, pisanje,
  turizem, bogastvo, izhodišče, slovenščina, kategorija, ulica, and the
  verbal nouns in -tje and instruments in -alnik, -ilnik (zavzetje,
  brusilnik), inflected like obdobje and hladilnik;
- the diminutive in -ček, -iček of a masculine noun (stroj: strojček, grm:
  grmiček), inflected like dogodek, or like deček when the noun names only
  a being (angel: angelček).

A model must be an imported lemma (the import copies no other): --listed
names our lists (extension.tsv, induced.tsv, ...) whose lemmas are not.

A candidate is proposed when the evidence has its lemma (but for
adjectives, possessives, participles and compounds; a verb in -irati or a
prefixed verb without its infinitive needs two forms more) and at least
MIN distinct forms of it that the lexicon does not know yet, and it is no
lemma already. A prefixed verb and the imperfective of one need the
infinitive or a past participle among those forms; a prefixed verb without
its infinitive needs one form more, not two, when two of its forms are past
participles.

Output, most attested first: lemma, class, gender or aspect, model lemma,
attested new forms, the attested forms; the first four fields are a row
of data/sl/induced.tsv. Rows go into data/sl/ only after a reviewed random
sample holds (see the lexicon's notes in docs/ARCHITECTURE.md).
"""

import argparse
import os
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grow  # noqa: E402


# The fewest attested new forms of each formation.
_MIN = {"ne": 2, "prefix": 2, "ost": 2, "nje": 2, "itev": 2, "adjective": 4, "possessive": 2, "participle": 2,
        "irati": 4, "feminine": 3, "imperfective": 2, "compound": 2, "passive": 2, "relational": 2,
        "denominal": 2, "name possessive": 2, "ljiv": 2, "participle verb": 3,
        "suffix adjective": 3, "ending noun": 2, "diminutive": 2}
_POSSESSIVE_ENDINGS = ("", "a", "o", "e", "i", "ega", "emu", "em", "im", "ih", "imi", "ima")
_ADJECTIVE_ONLY = ("ega", "emu", "imi", "ima")
_NJE_ENDINGS = ("e", "a", "u", "em", "ema", "i", "", "ih")
# Nouns in -itev (rešitev, rešitve) after the stem and its v.
_ITEV_ENDINGS = ("e", "i", "ijo", "ama", "am", "ah", "ami")
_ITEV_MODEL = "rešitev"
# Diminutives in -ček, -iček of a masculine noun (zavoj: zavojček, grm:
# grmiček), inflected like dogodek or, when the noun names only a being
# (every accusative of it is its genitive), like deček.
_DIMINUTIVE_ENDINGS = ("ček", "čka", "čku", "čkom", "čki", "čkov", "čke", "čkih", "čkoma")
_DIMINUTIVE_MODELS = ("dogodek", "deček")
_LJIV_MODEL = "zanesljiv"
# Adjectives known by their endings alone: how the stem before the endings
# ends, how many letters of it go and what comes after in the lemma (the
# fleeting e of forenzičen, forenzična), and the model.
_ADJECTIVES = (("sk", 0, "i", "slovenski"), ("šk", 0, "i", "slovenski"), ("čk", 0, "i", "slovenski"),
               ("ljiv", 0, "", "zanesljiv"), ("čn", 1, "en", "pomemben"), ("tn", 1, "en", "pomemben"),
               ("ln", 1, "en", "pomemben"), ("vn", 1, "en", "pomemben"), ("dn", 1, "en", "pomemben"))
# Nouns known by their ending alone (-ost like možnost, -anje and -enje
# like pisanje, -izem, -stvo, -išče, -ščina, -ija, -ica, the verbal nouns
# in -tje like obdobje, the instruments in -alnik, -ilnik like hladilnik):
# the ending, the model, the endings of its forms and those of which one
# must be in use. Shorter lemmas are as often pieces of longer words (nost,
# vanje). Nouns in -nik, -ček at large name persons as often as things,
# whose accusatives differ, and are left out.
# A feminine in -ija needs a form no masculine in -ij has (kolokvij,
# kolokvija, kolokvije): -ijo, -ijam, -ijah, -ijami; so does one in -ica
# (stric, strica: a masculine's forms).
_ENDING_NOUNS = (("ost", "možnost", ("ost", "osti", "ostjo", "ostma", "ostmi", "ostih", "ostim"), ()),
                 ("anje", "pisanje", ("anje", "anja", "anju", "anjem", "anjema", "anjih"), ()),
                 ("enje", "pisanje", ("enje", "enja", "enju", "enjem", "enjema", "enjih"), ()),
                 ("izem", "turizem", ("izem", "izma", "izmu", "izmom", "izmi", "izmov"), ()),
                 ("stvo", "bogastvo", ("stvo", "stva", "stvu", "stvom", "stev", "stvih"), ()),
                 ("išče", "izhodišče", ("išče", "išča", "išču", "iščem", "išč", "iščih", "iščema"), ()),
                 ("ščina", "slovenščina", ("ščina", "ščine", "ščini", "ščino"), ()),
                 ("ija", "kategorija", ("ija", "ije", "iji", "ijo", "ijam", "ijah", "ijami"),
                  ("ijo", "ijam", "ijah", "ijami")),
                 ("ica", "ulica", ("ica", "ice", "ici", "ico", "icam", "icah", "icami"),
                  ("icam", "icah", "icami")),
                 ("tje", "obdobje", ("tje", "tja", "tju", "tjem", "tij", "tjih", "tjema"), ()),
                 ("alnik", "hladilnik", ("alnik", "alnika", "alniku", "alnikom", "alniki", "alnikov", "alnike",
                                         "alnikih"), ()),
                 ("ilnik", "hladilnik", ("ilnik", "ilnika", "ilniku", "ilnikom", "ilniki", "ilnikov", "ilnike",
                                         "ilnikih"), ()))
_ENDING_NOUN_LEAST = 7
_LETTERS = "abcčdefghijklmnoprsštuvzž"
# Endings of the adjectives' stem that no noun or verb has before an
# adjective's ending (liturgičn-, abdominaln-, ekspresivn-, voluminozn-,
# retencijsk-), with what ends the lemma: a fleeting e (liturgičen) or -i.
# Such an adjective is taken on fewer forms than the others; it has no
# comparison (most are relational; the model has none).
# -ski, -ški, -čki (kromosomski) are that only with a form no feminine noun
# in -ska has (princeska, princeske, princeski, princesko), and with no
# form of a masculine in -ek in use (vključki, vključkih, vključkov).
_SUFFIX_ADJECTIVES = (("ičn", "en", False), ("aln", "en", False), ("ivn", "en", False), ("ozn", "en", False),
                      ("ijsk", "i", False), ("sk", "i", True), ("šk", "i", True), ("čk", "i", True))
_OBLIQUE = ("ega", "emu", "em", "im", "ih", "imi", "ima")
_MASCULINE_ONLY = ("ov", "om", "u")
_SUFFIX_ADJECTIVE_LEAST = 8
# A lemma this short whose genitive ends this many longer attested ones is
# more likely a piece of them (cijski of -acijski, -icijski) than a word.
_PIECE_LENGTH = 7
_PIECE_OF = 3
_ADJECTIVE_ENDINGS = ("a", "o", "e", "i", "ega", "emu", "em", "im", "ih", "imi", "ima")
_PREFIXES = ("pre", "pri", "po", "na", "za", "iz", "raz", "od", "do", "ob", "pod", "nad", "pred", "pro",
             "vz", "s", "z", "v", "u", "o")
# A base this short is more often a piece of another word than a verb
# (iti, vzeti) and its prefixed verbs change their stem.
_SHORTEST_BASE = 5
# Suffixes of adjectives that make regular nouns in -ost.
_OST_FROM = ("en", "ljiv", "ičen", "iven", "ski")
# Verbs in -irati (citirati, organizirati) conjugate alike and are mostly of
# both aspects: their table is the model's, both aspects included.
_IRATI_MODEL = "citirati"
_IRATI_LEAST = 8  # letters: shorter lemmas in -irati are rarely such verbs (širati)
# Forms of an -irati verb that no noun or adjective in -ir, -ira has: one
# of them must be in use (papira, papiram are no verb's).
_IRATI_VERBAL = ("irajo", "iral", "irala", "iralo", "irali", "irale", "irajte")
# Verbs found by their past participles, the present settling the
# conjugation: the infinitive's ending, the participles, and per
# conjugation the present's endings and the model. -niti: -nem, -nejo like
# dvigniti or -nim, -nijo like spremeniti (-ni is either's imperative);
# -eti: -im, -ijo like sedeti (-em after -eti is another verb's: umreti).
_PARTICIPLE_VERBS = (("niti", ("nil", "nila", "nilo", "nili", "nile"),
                      {"e": (("nem", "neš", "ne", "nemo", "nete", "nejo"), "dvigniti"),
                       "i": (("nim", "niš", "nimo", "nijo"), "spremeniti")}),
                     ("eti", ("el", "ela", "elo", "eli", "ele"),
                      {"i": (("im", "iš", "imo", "ijo"), "sedeti")}))
# Shorter lemmas are as often pieces or nouns' forms (vinil, vinila).
_PARTICIPLE_VERB_LEAST = 7
# The imperfective of a prefixed perfective verb in -iti, in -ati with the
# consonant before -iti softened (izklopiti: izklapljati, sprožiti:
# sprožati, odgovoriti: odgovarjati; preseliti: preseljevati is left out)
# and the o of the root often made a: tried with and without it.
_SOFTENED = (("st", "šč"), ("p", "plj"), ("b", "blj"), ("m", "mlj"), ("v", "vlj"), ("f", "flj"), ("t", "č"),
             ("d", "j"), ("s", "š"), ("z", "ž"), ("r", "rj"), ("n", "nj"), ("l", "lj"))
_IMPERFECTIVE_MODEL = "delati"
# Imperfectives in -ovati, -evati conjugate like these (prepisujem,
# izboljšujem); -evati comes after a soft consonant.
_OVATI_MODEL = "sodelovati"
_EVATI_MODEL = "spraševati"
_SOFT = ("c", "č", "š", "ž", "j", "lj", "nj", "rj")
# The feminine of a masculine noun naming a person, by the masculine's
# ending: what of it goes and what comes instead (novinar: novinarka,
# obiskovalec: obiskovalka, Italijan: Italijanka, Belgijec: Belgijka,
# pripadnik: pripadnica, prijatelj: prijateljica), and
# the model (an imported common noun: a capitalised lemma's forms take its
# capital all the same, as Slovenec's do).
_FEMININE = (("ar", 0, "ka"), ("lec", 2, "ka"), ("vec", 2, "ka"), ("jec", 2, "ka"), ("nec", 2, "ka"),
             ("an", 0, "ka"), ("ist", 0, "ka"), ("ent", 0, "ka"), ("ant", 0, "ka"), ("nik", 1, "ca"),
             ("telj", 0, "ica"))
_FEMININE_MODEL = "študentka"
_FEMININE_ENDINGS = ("a", "e", "i", "o", "", "am", "ah", "ami", "ama")

# Prefixes and first parts of compounds that leave the inflection of the
# noun or adjective after them as it is (soodvisnost, mikroprocesor,
# biorazgradljiv, zunanjepolitičen, tričlanski, severnoameriški,
# petčlanski, brezpogojen); verbal prefixes are not
# among them (s + vila is no word of vila). pre- makes an adjective's
# elative (prekratek).
_COMPOUND_PREFIXES = ("so", "pred", "nad", "pod", "med", "proti", "mikro", "makro", "bio", "avto", "elektro",
                      "eko", "super", "ultra", "mini", "multi", "poli", "anti", "post", "psevdo", "kvazi", "pol",
                      "samo", "vele", "nizko", "visoko", "dvo", "tri", "štiri", "več", "eno", "notranje", "zunanje",
                      "državno", "mednarodno", "splošno", "hiper", "hipo", "inter", "trans", "tele", "radio", "foto",
                      "video", "neo", "pra", "mega", "nano", "ne", "severno", "južno", "vzhodno", "zahodno",
                      "srednje", "staro", "novo", "dolgo", "kratko", "temno", "svetlo", "rdeče", "zeleno", "modro",
                      "rumeno", "črno", "belo", "sivo", "rjavo", "pet", "šest", "sedem", "osem", "devet", "deset",
                      "sto", "mnogo", "malo", "vse", "celo", "enako", "družbeno", "gospodarsko", "kulturno",
                      "zgodovinsko", "znanstveno", "tehnično", "politično", "medicinsko", "pravno", "poljudno",
                      "kontra", "meta", "para", "proto", "sub", "ekstra", "izven", "brez")
_ADJECTIVE_PREFIXES = ("pre",)
# The shortest base of a compound: shorter ones are more often a piece of an
# unrelated word (pra + vila).
_COMPOUND_BASE = 4
# How many forms of an adjectival compound must be in use, unless one has an
# ending no noun has.
_COMPOUND_ADJECTIVE = 3

# The passive participle of a verb, an adjective of its own (kuhati:
# kuhan, skloniti: sklonjen, obogatiti: obogačen, zaliti: zalit): the
# consonant before -iti or -eti softened as in the imperfectives above, and
# misliti: mišljen besides. Models: imported participles with no qualifying
# readings, by the participle's ending.
_PASSIVE_SOFTENED = (("sl", "šlj"),) + _SOFTENED
_PASSIVE_MODELS = {"an": "delan", "en": "pozabljen", "t": "odbit"}
# Relational adjectives of a noun or place name: how the stem (the lemma
# without its final vowel) ends, what of it goes, and what comes instead of
# -ski (zastopnik: zastopniški, Pariz: pariški, Kras: kraški, Lah: laški).
_RELATIONAL = (("k", 1, "ški"), ("c", 1, "ški"), ("č", 1, "ški"), ("h", 1, "ški"), ("s", 1, "ški"),
               ("z", 1, "ški"), ("š", 1, "ški"), ("ž", 1, "ški"))
# Adjectives in -en of a noun, on its genitive's stem (obup: obupen,
# setev: setven, retorika: retoričen, radost: radosten); k and c before
# the ending become č.
_DENOMINAL_SOFTENED = (("k", "č"), ("c", "č"))
# A relational adjective has no comparison (žlezen: no žleznejši): the
# model has none either.
_DENOMINAL_MODEL = "finančen"
_RELATIONAL_MODEL = "slovenski"
# A noun whose stem is this short makes a relational adjective of another
# word as often as its own (les: leski).
_RELATIONAL_STEM = 3
# A noun's genitive stem shorter than this makes forms in -na, -no that are
# as often another noun's: its adjective in -en needs one of its own forms.
_DENOMINAL_STEM = 5

# Verbs whose prefixed verbs conjugate otherwise (dreti, derem: podreti,
# podrem; počiti, počim: spočiti, spočijem; gniti, gnijem: ogniti, ognem;
# stati, stojim: prestati, prestanem) or are those of a verb of the same
# infinitive (pasti, padem or pasem).
_OTHER_WHEN_PREFIXED = {"dreti", "počiti", "gniti", "pasti", "stati"}
# A prefixed verb or an imperfective made from one is taken on two forms
# only when one of them is its infinitive or its past participle (-l, -la,
# ...), the forms a verb is most used in: a present alone may be another
# verb's (slovi, slovijo are sloveti's, no s + loviti).
_PAST_PARTICIPLE = ("l", "la", "lo", "li", "le")
_VERB_HEAD_FORMS = ("ti", "či") + _PAST_PARTICIPLE
# Past participles are a verb's own forms (zakorakal, zakorakala): a
# prefixed verb with this many of them in use needs one form less.
_PAST_PARTICIPLES = 2
# An imperfective verb in -ati takes a prefix as a perfective (pisati:
# prepisati, korakati: zakorakati) unless its prefixed verbs are the
# imperfectives of prefixed perfectives: -ajati, -vati (dajati: prodajati,
# kupovati: nakupovati), a base that starts with a prefix itself
# (odgovarjati), or a prefixed verb whose prefix the lexicon has on a
# perfective of the same root (odteči: odtekati, izstopiti: izstopati,
# prejeti: prejemati), or whose other prefixed verbs are imperfective.
_SECONDARY_ENDINGS = ("ajati", "vati")
# The last consonant of an -ati verb's stem and the infinitive ending of a
# perfective on its root without it (tekati: teči, segati: seči, padati:
# pasti, jemati: jeti).
_ROOT_INFINITIVES = (("k", "či"), ("g", "či"), ("d", "sti"), ("m", "ti"))


def _listed_model(lemma, listed):
    """The model a formation on `lemma` copies: the lemma itself when it is
    imported, the model our list gives it when `listed` maps it, else None.
    The base's model must end as it does for its stem to be found."""
    if lemma not in listed:
        return lemma
    model = listed.get(lemma) if hasattr(listed, "get") else None
    return model if model and model.endswith(lemma[-2:]) else None


def imperfectives(lemma):
    """The lemmas in -ati an imperfective of a perfective verb in -iti may
    have: the consonant before -iti softened or not, the root's last o
    made a or not (izklopiti: izklapljati, sprožiti: sprožati)."""
    stem = lemma[:-3]
    # A consonant that softens always does (dodeliti: dodeljevati; dodelati
    # is another verb).
    stems = {next((stem[:len(stem) - len(old)] + new for old, new in _SOFTENED if stem.endswith(old)), stem)}
    for s in list(stems):
        o = s.rfind("o")
        if o >= 0:
            stems.add(s[:o] + "a" + s[o + 1:])
    return sorted(s + "ati" for s in stems)


def passives(lemma, present):
    """The passive participles a verb may have, from its infinitive and
    third person singular present: -ati: -an (kuhati: kuhan), -iti and
    -eti with a present in -i or -ne: the consonant softened and -en
    (skloniti: sklonjen, videti: viden), a present in -ije or -uje on -iti,
    -uti: -t (zaliti, zalije: zalit; vsuti: vsut)."""
    if lemma.endswith("ati"):
        return [lemma[:-2] + "n"]
    if not present:
        return []
    if lemma.endswith(("iti", "uti")) and present.endswith(("ije", "uje")):
        return [lemma[:-2] + "t"]
    if lemma.endswith(("iti", "eti")) and present.endswith(("i", "ne")):
        stem = lemma[:-3]
        stem = next((stem[:len(stem) - len(old)] + new for old, new in _PASSIVE_SOFTENED if stem.endswith(old)),
                    stem)
        return [stem + "en"]
    return []


def _takes_perfective_prefix(lemma, aspects):
    """Whether the imperfective `lemma` in -ati makes perfectives with a
    prefix: no secondary imperfective's ending, no prefix of its own, and
    none of its prefixed verbs the lexicon has imperfective."""
    if not lemma.endswith("ati") or lemma.endswith(_SECONDARY_ENDINGS):
        return False
    if any(lemma.startswith(p) and len(p) > 1 and len(lemma) - len(p) >= _SHORTEST_BASE - 1 for p in _PREFIXES):
        return False
    return all(aspects.get(p + lemma, "d") != "n" for p in _PREFIXES)


def _paired_perfective(prefix, lemma, aspects):
    """Whether the lexicon has a perfective with `prefix` on the stem of
    the -ati verb `lemma` (iz + stopiti of stopati) or on the root of an
    infinitive its stem alternates with (od + teči of tekati, po + seči of
    segati, od + pasti of padati, pre + jeti of jemati), whose
    imperfective prefix + lemma would be. `aspects`: the lexicon's verbs
    and their aspect letters."""
    stem = lemma[:-3]
    made = [prefix + stem + "iti", prefix + stem + "eti"]
    made += [prefix + stem[:-1] + infinitive for end, infinitive in _ROOT_INFINITIVES if stem.endswith(end)]
    return any(aspects.get(v, "n") != "n" for v in made)


def secondary_imperfective(lemma):
    """The imperfective in -ovati, -evati of a prefixed perfective in -ati
    or -iti: -ati on its stem (prepisati: prepisovati), -evati after a soft
    consonant (izboljšati: izboljševati), -iti with the consonant softened
    and -evati (preseliti: preseljevati, vgraditi: vgrajevati)."""
    stem = lemma[:-3]
    if lemma.endswith("iti"):
        stem = next((stem[:len(stem) - len(old)] + new for old, new in _SOFTENED if stem.endswith(old)), stem)
        return stem + "evati"
    return stem + ("evati" if stem.endswith(_SOFT) else "ovati")


def model_endings(entries, model, suffix):
    """The endings after the stem of the imported `model` verb's forms,
    the stem being the lemma without its last `suffix` letters."""
    lines = entries.get(model + "+G")
    return {f[len(model) - suffix:] for f in generated(lines) if f.startswith(model[:-suffix])} if lines else set()


def generated(lines):
    return {form for form, _, gen in lines if gen}


def propose(entries, known, seen, listed=frozenset()):
    """`listed`: lemmas of our own lists, which are no models (the import
    copies only imported tables); a mapping gives each its model, which a
    compound of it takes."""
    lemmas = {e.rsplit("+", 1)[0] for e in entries}
    rows = {}
    aspects = {}  # verb lemma -> its aspect letter
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if cls == "G":
            aspects[lemma] = next((t[14] for _, t, _ in lines if len(t) > 14), "-")

    def offer(lemma, cls, gender, model, forms, kind, own=False):
        if lemma in rows or (lemma in lemmas and kind != "possessive"):
            return
        if not lemma.islower() and not (kind in ("possessive", "feminine", "name possessive") and lemma[1:].islower()):
            return
        if (own or kind in ("possessive", "participle")) and \
                not any(f.endswith(_ADJECTIVE_ONLY) and f in seen for f in forms):
            return  # -ov, -ova are also a noun's forms (stana, smeška): an adjective's own must be in use
        if kind == "passive" and any(lemma[:i] + lemma[i + 1:] in known or lemma[:i] + lemma[i + 1:] in seen
                                     for i in range(1, len(lemma)) if lemma[i] == "j" and lemma[i - 1] in "ln"):
            return  # zaželjen: the participle without the j (zaželen) is the word
        if kind not in ("adjective", "suffix adjective", "possessive", "participle", "irati", "participle verb",
                        "compound", "prefix", "passive", "relational", "denominal", "name possessive",
                        "ljiv") and lemma not in seen:
            return  # an adjective's lemma is rarer than its other forms
        attested = sorted(f for f in forms if f not in known and f in seen)
        if kind in ("prefix", "imperfective") and not any(f.endswith(_VERB_HEAD_FORMS) for f in attested):
            return
        # A verb whose infinitive is not in use needs two forms more, a
        # prefixed one with two past participles among them one more.
        more = 0
        if kind in ("irati", "prefix") and lemma not in seen:
            participles = sum(f.endswith(_PAST_PARTICIPLE) for f in attested)
            more = 1 if kind == "prefix" and participles >= _PAST_PARTICIPLES else 2
        if len(attested) >= _MIN[kind] + more:
            rows[lemma] = (lemma, cls, gender, model, attested)

    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if not lemma.isalpha() or not lemma.islower():
            continue
        forms = generated(lines)
        if len(forms) < 5:
            continue
        if cls == "P" and not lemma.startswith("ne") and len(lemma) >= 4:
            positive = {f for f in forms if f.startswith(lemma[:3])}
            if lemma not in listed:
                offer("ne" + lemma, "P", "-", lemma, {"ne" + f for f in positive}, "ne")
            if lemma.endswith(_OST_FROM):
                feminine = [f for f, t, g in lines if g and t[:6] == "Pdozei"]
                if len(feminine) == 1 and feminine[0].endswith("a"):
                    stem = feminine[0][:-1]
                    if lemma.endswith("ski"):
                        stem = lemma[:-1]  # človeški: človeškost
                    offer(stem + "ost", "S", "z", "možnost",
                          {stem + e for e in ("ost", "osti", "ostjo", "ostma", "ostmi", "ostih", "ostim")}, "ost")
        elif cls == "S" and len(lemma) >= 3:
            # The possessive adjective of a masculine noun or name, from its
            # genitive: Trubarja: Trubarjev, posameznika: posameznikov.
            genitive = [f for f, t, g in lines if g and t[2:5] == "mer"]
            accusative = [t for _, t, g in lines if g and t[2:5] == "met"]
            if accusative and len(accusative[0]) > 7 and accusative[0][7] == "d":
                # A masculine noun naming a person: its feminine in -ka.
                for suffix, cut, add in _FEMININE:
                    if lemma.endswith(suffix) and len(lemma) - cut >= 4:
                        stem = lemma[:len(lemma) - cut] + add[:-1]
                        offer(stem + "a", "S", "z", _FEMININE_MODEL, {stem + e for e in _FEMININE_ENDINGS}, "feminine")
                        break
            if len(genitive) == 1 and genitive[0].endswith("a") and genitive[0][:2] == lemma[:2]:
                stem = genitive[0][:-1]
                made = stem + ("ev" if stem.endswith(("c", "č", "š", "ž", "j")) else "ov")
                if made + "+P" not in entries:
                    offer(made, "P", "-", "Prešernov", {made + e for e in _POSSESSIVE_ENDINGS}, "possessive")
        elif cls == "G" and len(lemma) >= _SHORTEST_BASE:
            aspect = aspects[lemma]
            plural = [f for f, t, g in lines if g and t[:9] == "Gppstm--n"]
            if aspect == "n" and len(plural) == 1:
                # The present participle: delajo: delajoč, obvladujejo:
                # obvladujoč, govorijo: govoreč.
                f = plural[0]
                made = f + "č" if f.endswith("ajo") else f[:-3] + "oč" if f.endswith("ejo") else \
                    f[:-3] + "eč" if f.endswith("ijo") else None
                if made and made + "+P" not in entries:
                    offer(made, "P", "-", "vladajoč", {made + e for e in _POSSESSIVE_ENDINGS}, "participle")
            present = next((f for f, t, g in lines if g and t[:9] == "Gppste--n"), None)
            for made in passives(lemma, present):
                model = _PASSIVE_MODELS["an" if made.endswith("an") else "en" if made.endswith("en") else "t"]
                # A prefixed verb's or an -irati, -ovati verb's participle is
                # in use as an adjective; a plain verb's is often no word
                # (stati: stan, metati: metan are nouns), so it needs an
                # adjective's own form in use.
                plain = not lemma.endswith(("irati", "ovati", "evati")) and \
                    not (lemma.startswith(_PREFIXES) and len(lemma) >= _SHORTEST_BASE + 2)
                if made + "+P" not in entries and model + "+P" in entries:
                    offer(made, "P", "-", model, {made + e for e in _POSSESSIVE_ENDINGS}, "passive", plain)
            if lemma.endswith(("iti", "eti")):
                # The verbal noun of an -i- verb, on its passive
                # participle's stem: govoriti: govorjenje, uresničiti:
                # uresničenje.
                for made in passives(lemma, present):
                    if made.endswith("en"):
                        stem = made + "j"
                        offer(stem + "e", "S", "s", "pisanje", {stem + e for e in _NJE_ENDINGS}, "nje")
            if lemma.endswith("ati"):
                stem = lemma[:-2] + "nj"  # delati: delanje, izkrcati: izkrcanje
                offer(stem + "e", "S", "s", "pisanje", {stem + e for e in _NJE_ENDINGS}, "nje")
            if lemma.endswith(("iti", "eti", "ati")):
                # The adjective in -ljiv of a verb: ponoviti: ponovljiv,
                # vprašati: vprašljiv.
                made = lemma[:-3] + "ljiv"
                offer(made, "P", "-", _LJIV_MODEL, {made} | {made + e for e in _ADJECTIVE_ENDINGS}, "ljiv")
            if lemma.endswith("iti"):
                # The noun in -itev of a verb in -iti: zaokrožiti: zaokrožitev.
                stem = lemma[:-3] + "itv"
                offer(stem[:-1] + "ev", "S", "z", _ITEV_MODEL, {stem[:-1] + "ev"} | {stem + e for e in _ITEV_ENDINGS},
                      "itev")
            if aspect == "d" and lemma.endswith("iti") and not lemma.endswith("niti") and lemma.startswith(_PREFIXES):
                endings = model_endings(entries, _IMPERFECTIVE_MODEL, 3)
                for made in imperfectives(lemma):
                    offer(made, "G", "n", _IMPERFECTIVE_MODEL, {made[:-3] + e for e in endings}, "imperfective")
            if aspect == "d" and lemma.endswith(("ati", "iti")) and not lemma.endswith(("niti", "vati")) and \
                    lemma.startswith(_PREFIXES):
                # The imperfective in -ovati, -evati: prepisati: prepisovati,
                # izboljšati: izboljševati, preseliti: preseljevati.
                made = secondary_imperfective(lemma)
                model = _EVATI_MODEL if made.endswith("evati") else _OVATI_MODEL
                endings = model_endings(entries, model, 5)
                offer(made, "G", "n", model, {made[:-5] + e for e in endings}, "imperfective")
            plain_ati = aspect == "n" and _takes_perfective_prefix(lemma, aspects)
            if not (aspect == "d" or plain_ati or lemma.endswith(("iti", "eti", "niti", "či", "sti"))):
                continue
            if lemma in _OTHER_WHEN_PREFIXED or lemma.startswith(_PREFIXES) and lemma.endswith(("ovati", "evati")):
                continue
            # A base of our lists lends its model, which conjugates it
            # (boleti like sedeti: preboleti like sedeti too).
            model = _listed_model(lemma, listed)
            if model is None:
                continue
            if any(f.endswith("šel") for f in forms):
                continue  # raziti, razšel: a verb of iti, whose prefixed verbs are others (odraziti, odrazil)
            for p in _PREFIXES:
                if lemma.startswith(p):
                    continue  # pre + prebiti, po + pomeriti: not made twice
                if lemma.endswith("iti") and p + lemma[:-3] + "ati" in lemmas:
                    continue  # s + mejiti: smeji, smejim are forms of smejati
                if lemma.endswith("iti") and not lemma.endswith("niti") and p + lemma[:-3] + "+S" in entries:
                    continue  # iz + voditi: izvodi is the noun izvod's, and so may the verb be
                if plain_ati and _paired_perfective(p, lemma, aspects):
                    continue  # od + tekati: odtekati is odteči's imperfective
                offer(p + lemma, "G", "d", model, {p + f for f in forms}, "prefix")
    # The possessive adjective of a man's first name or surname, from its
    # genitive (Jurčič, Jurčiča: Jurčičev; Mohor, Mohorja: Mohorjev), two of
    # its forms in use.
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if cls != "S" or not lemma.isalpha() or not lemma[:1].isupper() or not lemma[1:].islower():
            continue
        first = next((t for _, t, g in lines if g), "")
        if len(first) < 3 or first[1] not in "im" or first[2] != "m":
            continue
        genitive = [f for f, t, g in lines if g and t[2:5] == "mer"]
        if len(genitive) != 1 or not genitive[0].endswith("a") or genitive[0][:2] != lemma[:2]:
            continue
        stem = genitive[0][:-1]
        made = stem + ("ev" if stem.endswith(("c", "č", "š", "ž", "j")) else "ov")
        if made + "+P" not in entries:
            offer(made, "P", "-", "Prešernov", {made + e for e in _POSSESSIVE_ENDINGS}, "name possessive")
    # Adjectives of a common noun or a place name: the relational one in -ski
    # (zaliv: zalivski, Solkan: solkanski, kavcija: kavcijski) and, of a
    # common noun, the one in -en on its genitive's stem (obup: obupen).
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if cls != "S" or not lemma.isalpha() or not lemma[1:].islower() or lemma in listed:
            continue
        first = next((t for _, t, g in lines if g), "")
        place = lemma[:1].isupper()
        if len(first) < 5 or first[1] != ("n" if place else "o"):
            continue
        base = lemma.lower()
        stem = base[:-1] if base.endswith(("a", "o", "e")) and not base.endswith("je") else base
        if len(stem) >= _RELATIONAL_STEM + 1:
            made = next((stem[:len(stem) - cut] + add for end, cut, add in _RELATIONAL if stem.endswith(end)),
                        stem + "ski")
            # Of a stem in -h, -ška, -ške are as often a noun's forms (varuh:
            # varuška, smeh: smeška of smešek): it needs an adjective's own
            # form in use.
            offer(made, "P", "-", _RELATIONAL_MODEL, {made[:-1] + e for e in ("i",) + _ADJECTIVE_ENDINGS},
                  "relational", stem.endswith("h"))
        genitive = [f for f, t, g in lines if g and t[3:5] == "er"]
        if place or len(genitive) != 1 or genitive[0][:3] != lemma[:3] or not genitive[0].endswith(("a", "e", "i")):
            continue
        stem = genitive[0][:-1]
        if len(stem) < _RELATIONAL_STEM + 1 or stem[-1] in "aeiou":
            continue
        stem = next((stem[:-1] + new for old, new in _DENOMINAL_SOFTENED if stem.endswith(old)), stem)
        # On a short stem -na, -no are as often a noun's forms (platno,
        # sreda): it needs an adjective's own form in use.
        offer(stem + "en", "P", "-", _DENOMINAL_MODEL, {stem + "en"} | {stem + "n" + e for e in _ADJECTIVE_ENDINGS},
              "denominal", len(stem) < _DENOMINAL_STEM)
    # Compounds of a noun or adjective the lexicon has: a prefix before one of
    # its forms, each unknown, at least two in use; the compound takes the
    # base's model.
    bases = defaultdict(set)
    for entry, lines in entries.items():
        lemma, cls = entry.rsplit("+", 1)
        if cls in ("S", "P") and lemma.isalpha() and lemma.islower() and len(lemma) >= _COMPOUND_BASE:
            for f in generated(lines):
                bases[f].add(entry)
    found = defaultdict(set)
    for w in seen:
        if not w.islower() or w in known:
            continue
        for p in _COMPOUND_PREFIXES + _ADJECTIVE_PREFIXES:
            if w.startswith(p) and len(w) - len(p) >= _COMPOUND_BASE:
                for entry in bases.get(w[len(p):], ()):
                    if p in _COMPOUND_PREFIXES or entry.endswith("+P"):
                        found[(p, entry)].add(w)
    for (p, entry), forms in sorted(found.items()):
        lemma, cls = entry.rsplit("+", 1)
        model = _listed_model(lemma, listed)
        if model is None:
            continue
        if p in _ADJECTIVE_PREFIXES and any(len(t) > 2 and t[2] in "ps" for _, t, g in entries[entry] if g):
            continue  # prekratek: an elative has no comparative (krajši) to copy
        if cls == "S" and (p + lemma not in seen or lemma.endswith("a") and forms <= {p + lemma, p + lemma[:-1]}):
            continue  # nadtlak, nadtlaka: a masculine's forms, not those of a feminine "nadtlaka"
        if cls == "P" and len(forms) < _COMPOUND_ADJECTIVE and not any(f.endswith(_ADJECTIVE_ONLY) for f in forms):
            continue  # sosvet, sosveta: a noun's forms, not an adjective's
        gender = next((t[2] for _, t, g in entries[entry] if g and len(t) > 2), "-") if cls == "S" else "-"
        offer(p + lemma, cls, gender, model, {p + f for f in generated(entries[entry])}, "compound")

    # Verbs in -irati that the evidence has, with forms of the model's table.
    endings = model_endings(entries, _IRATI_MODEL, 5)
    if endings:
        longest = sorted(endings, key=len, reverse=True)
        verbs = set()
        for w in seen:
            if w.islower() and w not in known and w.endswith(_IRATI_VERBAL):
                e = next(e for e in longest if w.endswith(e))
                verbs.add(w[:len(w) - len(e)] + "irati")
        for w in sorted(verbs):
            # An -irati verb on the root of a Slovenian verb (sekati:
            # sekirati) is a colloquial hybrid, not the borrowing the
            # model stands for.
            if len(w) >= _IRATI_LEAST and not grow.caron_twin(w, known, seen) and w[:-5] + "ati+G" not in entries:
                offer(w, "G", "-", _IRATI_MODEL, {w[:-5] + e for e in endings}, "irati")
    # Verbs in -niti, -eti that the evidence has: two past participles and a
    # present that tells the conjugation.
    for ending, participles, conjugations in _PARTICIPLE_VERBS:
        stems = defaultdict(set)
        for w in seen:
            if w.islower() and w not in known and w.endswith(participles):
                stems[w[:len(w) - len(next(p for p in participles if w.endswith(p)))]].add(w)
        for stem, attested in sorted(stems.items()):
            lemma = stem + ending
            if len(attested) < 2 or len(lemma) < _PARTICIPLE_VERB_LEAST or \
                    any(stem + p + "+S" in entries for p in participles) or grow.caron_twin(lemma, known, seen):
                continue  # vinil, polnilo: a noun's forms
            found = [c for c, (ends, _) in conjugations.items() if any(stem + e in seen for e in ends)]
            if len(found) != 1 or conjugations[found[0]][1] + "+G" not in entries:
                continue
            model = conjugations[found[0]][1]
            # A prefixed verb is perfective, as are the -nem verbs of one
            # motion (dvigniti); an unprefixed -im verb is imperfective. A
            # one-letter prefix needs a longer root after it (o + slabeti,
            # not s + trmeti).
            prefixed = any(stem.startswith(p) and len(stem) - len(p) >= (3 if len(p) > 1 else 4) for p in _PREFIXES)
            aspect = "d" if prefixed or found[0] == "e" else "n"
            offer(lemma, "G", aspect, model, {stem + e for e in model_endings(entries, model, len(ending))},
                  "participle verb")
    # Adjectives that the evidence has with their own endings: found by
    # their genitive (forenzičnega), whose stem gives the lemma.
    genitives = {w for w in seen if w.islower() and w.endswith("ega") and len(w) >= 8}
    ends = defaultdict(set)  # a short genitive -> the longer ones ending in it
    for w in seen:
        if w.endswith("ega"):
            for n in range(8, min(len(w), _PIECE_LENGTH + 2)):
                if w[-n:] in genitives:
                    ends[w[-n:]].add(w)
    for w in genitives:
        stem = w[:-3]
        for suffix, cut, add, model in _ADJECTIVES:
            if not stem.endswith(suffix):
                continue
            lemma = stem[:len(stem) - cut] + add
            if lemma in known or lemma in lemmas or lemma in rows or grow.caron_twin(lemma, known, seen):
                break
            if cut and stem[:-1] + "ena" in seen:
                break  # a participle that keeps its e (naučen, naučena)
            if add == "i" and stem in seen:
                break  # plosk, ploskega: the lemma is no -ski adjective
            if len(lemma) <= _PIECE_LENGTH and len(ends.get(w, ())) >= _PIECE_OF:
                break  # cijskega, janskega: a piece of longer adjectives
            forms = {stem + e for e in _ADJECTIVE_ENDINGS} | {lemma}
            offer(lemma, "P", "-", model, forms, "adjective")
            break
    # Nouns in -ost and verbal nouns in -anje, -enje that the evidence has
    # with another of their forms (poslušnost, poslušnosti; izčrpavanje,
    # izčrpavanja), their adjective or verb unknown: the ending settles
    # the paradigm.
    ends = defaultdict(int)  # an ending of a longer word the evidence or the lexicon has -> how many
    for w in set(known) | set(seen):
        if w.islower() and w.endswith(tuple(e for e, _, _, _ in _ENDING_NOUNS)):
            for i in range(1, len(w) - _ENDING_NOUN_LEAST + 1):
                ends[w[i:]] += 1
    for w in sorted(seen):
        if not w.islower() or w in known or len(w) < _ENDING_NOUN_LEAST:
            continue
        model, stem, endings, own = next(((m, w[:len(w) - len(end)], e, o) for end, m, e, o in _ENDING_NOUNS
                                          if w.endswith(end)), (None, None, None, None))
        if model is None or model + "+S" not in entries or ends.get(w, 0) >= _PIECE_OF - 1:
            continue  # tovanje of potovanje, glasovanje: a piece of longer words
        if w[:1].upper() + w[1:] in known or (own and not any(stem + e in seen for e in own)):
            continue  # italija: a name written small; kolokvija: a masculine's form
        if grow.caron_twin(w, known, seen) or any(w[:i] + c + w[i:] in known for i in range(len(w))
                                                  for c in _LETTERS):
            continue  # pomankljivost, inistrstvo: pomanjkljivost, ministrstvo misspelt
        if any(w[:-1] + e in seen for e in _ADJECTIVE_ONLY):
            continue  # puranje, puranjega: an adjective's forms
        gender = next((t[2] for _, t, g in entries[model + "+S"] if g and len(t) > 2), "-")
        offer(w, "S", gender, model, {stem + e for e in endings}, "ending noun")
    # Diminutives of masculine nouns: the base's animacy chooses the model.
    for entry, lines in entries.items():
        base, cls = entry.rsplit("+", 1)
        if cls != "S" or not base.isalpha() or not base.islower() or len(base) < 3 or \
                not any(len(t) > 2 and t[2] == "m" for _, t, _ in lines):
            continue
        accusatives = [t for _, t, _ in lines if t.startswith("Somet")]
        animate = bool(accusatives) and all(t[7:8] == "d" for t in accusatives)  # sod, soda: a thing too
        model = _DIMINUTIVE_MODELS[animate]
        if model + "+S" not in entries:
            continue
        for link in ("", "i"):
            stem = base + link
            offer(stem + "ček", "S", "m", model, {stem + e for e in _DIMINUTIVE_ENDINGS}, "diminutive")
    # Adjectives of the endings that make only adjectives (-ičen, -alen,
    # -iven, -ozen, -ijski, -ski with an oblique form): three of their forms
    # in use, the genitive not needed.
    groups = defaultdict(set)
    for w in seen:
        if w.islower() and w not in known:
            for e in _ADJECTIVE_ENDINGS:
                if w.endswith(e) and w[:len(w) - len(e)].endswith(tuple(s for s, _, _ in _SUFFIX_ADJECTIVES)):
                    groups[w[:len(w) - len(e)]].add(w)
    for stem, forms in sorted(groups.items()):
        add, own = next((a, o) for s, a, o in _SUFFIX_ADJECTIVES if stem.endswith(s))
        if own and (not any(f.endswith(_OBLIQUE) for f in forms) or any(stem + e in seen for e in _MASCULINE_ONLY)):
            continue
        lemma = stem[:len(stem) - (1 if add == "en" else 0)] + add
        if len(lemma) < _SUFFIX_ADJECTIVE_LEAST or lemma in known or lemma in lemmas or \
                grow.caron_twin(lemma, known, seen) or \
                sum(1 for other in groups if other != stem and other.endswith(stem)) >= _PIECE_OF:
            continue  # cialn of -cialen, -ncialen: a piece of longer ones
        if add == "en" and stem[:-1] + "ena" in seen:
            continue  # a participle that keeps its e (forenzičena)
        model = _DENOMINAL_MODEL if add == "en" else _RELATIONAL_MODEL
        offer(lemma, "P", "-", model, forms | {lemma}, "suffix adjective")
    return sorted(rows.values(), key=lambda r: (-sum(seen[f] for f in r[4]), r[0]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("forms")
    ap.add_argument("evidence", nargs="+")
    ap.add_argument("--listed", action="append", default=[],
                    help="a list of data/sl whose lemmas (first field) are no models")
    ap.add_argument("-o", "--output", default="-")
    args = ap.parse_args()
    entries, known = grow.read_forms(args.forms)
    seen = grow.read_evidence(args.evidence)
    listed = {}
    for path in args.listed:
        with open(path, encoding="utf-8") as f:
            for line in f:
                p = line.rstrip("\n").split("\t")
                if not line.startswith("#") and len(p) >= 4:
                    listed[p[0]] = p[3]
    rows = propose(entries, known, seen, listed)
    out = sys.stdout if args.output == "-" else open(args.output, "w", encoding="utf-8")
    for lemma, cls, gender, model, attested in rows:
        out.write(f"{lemma}\t{cls}\t{gender}\t{model}\t{len(attested)}\t{','.join(attested)}\n")
    print(f"derive: {len(rows)} lemmas proposed", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
