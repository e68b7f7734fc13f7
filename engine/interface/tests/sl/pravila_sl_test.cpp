// The rules over the real Slovenian lexicon, checked through the whole engine
// as the web service checks a paragraph: correct sentences that must stay
// silent for a rule beside erroneous ones that the rule must still catch.
// The lexicon folder comes from TAVRIN_SL_LEXICON; without it the tests skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/interface/ltx.h"
#include "tests/support/besedilo_utf8.h"

namespace {

class PraviliSL : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* mapa = std::getenv("TAVRIN_SL_LEXICON");
    if (mapa == nullptr || *mapa == 0) return;
    std::string pot(mapa);
    if (pot.back() != '/') pot += '/';
    const std::u16string potU(pot.begin(), pot.end());
    if (LTXVzpostavi(nullptr, potU.c_str(), nullptr, nullptr, 1) != 0) return;
    vzpostavljeno = true;
    if (LTXOdpriPravopisnik(&pravopisnik, &JEZIKOVNIPAR_SLSL) < 0) pravopisnik = nullptr;
    if (pravopisnik) LTXNastaviNacin(pravopisnik, 1);
    // A sentence's parse gets far more time than any of these sentences
    // needs, so that a loaded or instrumented build checks the same parses
    // as a fast one (the parse's own step bounds still hold).
    if (pravopisnik) LTXNastaviMejeObjekta(pravopisnik, UINT64_MAX, 0, 0, 60000);
  }
  static void TearDownTestSuite() {
    if (pravopisnik) LTXSprostiModul(pravopisnik);
    pravopisnik = nullptr;
    if (vzpostavljeno) LTXZakljuci();
    vzpostavljeno = false;
  }
  void SetUp() override {
    const char* mapa = std::getenv("TAVRIN_SL_LEXICON");
    if (mapa == nullptr || *mapa == 0) GTEST_SKIP() << "TAVRIN_SL_LEXICON is not set";
    ASSERT_TRUE(vzpostavljeno) << "the engine does not set up over " << mapa;
    ASSERT_NE(pravopisnik, nullptr) << "the checker does not open";
  }

  // The words (UTF-8, blank-separated, in order) that a match of the type
  // covers in the sentence, "" when there is none.
  static std::string Zadetki(const std::string& stavek, int32_t vrsta) {
    const std::u16string t = Utf8VU16(stavek);
    T_LTXREZULTATI rezultati;
    rezultati.Vzpostavi();
    T_LTXODSTAVEK odstavek;
    odstavek.besedilo = t.c_str();
    odstavek.konec = t.size();
    LTXPonastaviKontekst(pravopisnik);
    EXPECT_GE(LTXPreveriOdstavek(pravopisnik, &rezultati, &odstavek), 0) << stavek;
    std::string s;
    for (uint64_t e = 0; e < rezultati.steviloNapak; ++e) {
      const T_LTXREZNAPAKA& n = rezultati.napake[e];
      if (n.vrstaNapake != vrsta || n.prvaBeseda >= n.konecBesed || n.konecBesed > rezultati.steviloBesed) continue;
      const uint64_t od = rezultati.besede[n.prvaBeseda].zacetek, do_ = rezultati.besede[n.konecBesed - 1].konec;
      if (od >= do_ || do_ > t.size()) continue;
      const std::u16string del = t.substr(od, do_ - od);
      if (!s.empty()) s += ' ';
      s += Utf8(del);
    }
    rezultati.Sprosti();
    return s;
  }

  static std::string Utf8(const std::u16string& w) {
    std::string a(w.size() * 3 + 1, '\0');
    const int n = plat::WideCharToMultiByte(plat::CP_UTF8, 0, w.data(), static_cast<int>(w.size()), a.data(),
                                            static_cast<int>(a.size()), nullptr, nullptr);
    a.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return a;
  }

  struct Primer {
    const char* stavek;
    int32_t vrsta;
    const char* zadetki;  // the words matched, "" none
  };
  static void Preveri(const std::vector<Primer>& primeri) {
    for (const Primer& p : primeri) EXPECT_EQ(Zadetki(p.stavek, p.vrsta), p.zadetki) << p.stavek;
  }

  static inline bool vzpostavljeno = false;
  static inline RLTXPravopisnik* pravopisnik = nullptr;
};

// A pronoun or adverb that the clause split reads as opening a clause but
// that has no verb of its own, follows a coordinating conjunction, or
// stands after the clitics of the clause it belongs to, asks for no comma.
TEST_F(PraviliSL, CommaBetweenClausesOnlyBeforeARealClause) {
  Preveri({
      {"Vprašal bi, ali je v družini kdo policaj in tako dalje.", 85, ""},
      {"In če je drugim vodilo čim večji dobiček, mora biti nam tudi čim uspešnejši razvoj mesta.", 85, ""},
      {"Otroci se razjezijo, če se kdo vmešava v igro.", 85, ""},
      {"Komisija je odstopila, ali pa je kdo vprašanje poskušal zlorabiti.", 85, ""},
      {"Pomagajo razumeti, kaj si želijo oziroma katere stvari se jim zdijo pomembne.", 85, ""},
      {"Bil sem prvi, sem še kar drezala in spraševala.", 85, ""},
      {"Izberite vrsto podatkov, glede na katero bo preverjen kontrolnik.", 85, ""},
      {"Število polj, če so sploh bili kateri izbrani, je v oklepajih.", 85, ""},
      {"Povedal je, da ne ve kdo je prišel.", 85, "kdo"},
      {"Vprašal sem ga koga je videl.", 85, "koga"},
      {"Vprašala ga je komu je dal knjigo.", 85, "komu"},
      {"Mislim, da ne vem katero knjigo je kupil.", 85, "katero"},
  });
}

// No comma goes between a conjunction and its clause, nor after a label
// (a capitalised verb inside the sentence) that a clause border follows; a
// clause after a subordinate clause still wants one.
TEST_F(PraviliSL, CommaBetweenClausesWithoutAConjunction) {
  Preveri({
      {"Ko uporabljate naprave zunanje shrambe, kot so USB ključki, jih varno odstranite.", 110, ""},
      {"Meni Vstavi vsebuje ukaze za vstavljanje novih elementov.", 110, ""},
      {"V polje Išči vnesite besedilo, ki ga iščete.", 110, ""},
      {"Ker tega ne morete razveljaviti boste morali potrditi izbris.", 110, "boste"},
  });
}

// The particle "naj" with no verb before it opens no clause, and no comma
// goes between conjunctions in contact; a subordinator after a word still
// wants one.
TEST_F(PraviliSL, CommaCandidatesOfParticlesAndConjunctionsInContact) {
  Preveri({
      {"S tem naj bi bila zagotovljena objektivnost.", 5, ""},
      {"Ob tem naj omenimo še eno stvar.", 5, ""},
      {"Bolj ko je posameznik odvisen od izgubljene osebe, bolj bo žaloval.", 5, ""},
      {"Določa, da lahko uporabite besedilo v kateri koli celici kot oznako stolpca.", 5, ""},
      {"Določa, da lahko uporabite besedilo v kateri koli celici kot oznako stolpca.", 85, ""},
      {"To je knjiga ki naj bi jo prebral.", 5, "ki"},
      // A preposition with the relative "kateri" opens a parsed relative
      // clause: the comma is the one at the clause border.
      {"To je hiša v kateri živim.", 85, "v"},
      {"Ostal sem doma ker sem bil bolan.", 5, "ker"},
      // A noun phrase may follow a clause particle, but not one that is a
      // conjunction there: "da" still opens the clause whose comma is
      // missing, and "ali" still joins the verbs of a list.
      {"Prav je da ljudje o tem ne razmišljamo.", 5, "da"},
      {"Dejstvo pa je da vsebnost strupa v vodi upada.", 5, "da"},
      {"Zmehča, zamegli ali razostri sliko.", 74, ""},
  });
}

// Two first names before the surname are a double first name; a surname
// before a first name is still one in the wrong order.
TEST_F(PraviliSL, DoubleFirstNameBeforeASurname) {
  Preveri({
      {"Škof Anton Martin Slomšek je ustanovil bratovščino.", 16, ""},
      {"Včeraj je prišel Novak Janez.", 16, "Novak"},
  });
}

// An adjective before a noun of another gender that can only be its dative
// complement is not judged with it; a noun that could head it, or one of
// its gender, still is.
TEST_F(PraviliSL, AdjectiveWithADativeComplement) {
  Preveri({
      {"Material je odporen proti vlagi in mrčesu podoben volni.", 14, ""},
      {"V programu se funkcionalnost zvesto registru imenuje razmik vrstic.", 14, ""},
      {"Vidim lepa hiši.", 14, "lepa"},
      {"Kupil sem nova računalnik.", 14, "nova"},
  });
}

// An acronym read as a word and declined as one keeps its capital initial
// only; a word whose small initial has capitals after it is written in
// mixed case on purpose. The acronym's own form and an acronym read letter
// by letter still want capitals.
TEST_F(PraviliSL, CapitalsOfAcronymsUsedAsWords) {
  Preveri({
      {"Makedonija bo kmalu postala članica Nata.", 11, ""},
      {"Sodelovanje med Natom in Unijo se krepi.", 11, ""},
      {"Izmerili smo pH vode v bazenu.", 11, ""},
      {"Izmerili smo pH vode v bazenu.", 9, ""},
      {"Članica zveze Nato je tudi Slovenija.", 11, "Nato"},
      {"Datoteko shranite kot Html dokument.", 11, "Html"},
  });
}

// A capitalised word inside the sentence that the lexicon reads only as a
// common noun is a name it lacks: its locative or instrumental reading
// asks for no licence. The common noun written small still does.
TEST_F(PraviliSL, BareInstrumentalOfAnUnknownName) {
  Preveri({
      {"Pismo so poslali vodji Osami bin Ladnu.", 79, ""},
      {"Pismo so poslali vodji osami.", 79, "osami"},
      {"Živel je tam dvajset letih.", 79, "letih"},
  });
}

// After a dual or plural form of "biti" a participle of that number is the
// predicate, and the singular noun after it opens a coordinated subject;
// without the coordination the noun is the participle's head.
TEST_F(PraviliSL, PredicateBeforeACoordinatedSubject) {
  Preveri({
      {"V prispevku bosta predstavljena področje dela in vloga lastnikov.", 14, ""},
      {"Na seji sta bila izvoljena predsednik in podpredsednik.", 14, ""},
      {"Na mizi so bili lepi knjiga.", 14, "lepi"},
  });
}

// An adjective set off by a comma after a noun it agrees with qualifies
// that noun, and the noun after it is its complement; one that agrees with
// neither is still judged.
TEST_F(PraviliSL, AdjectiveSetOffAfterItsNoun) {
  Preveri({
      {"K sosedu, potrebnemu pomoči, smo hiteli vsi.", 14, ""},
      {"V hišo, lepa sobo, smo vstopili.", 14, "lepa"},
  });
}

// Common words and a name that correct prose needs, read with their own
// paradigm: none of them is a name to capitalise, a non-standard form, a
// bare locative or a modifier out of agreement.
TEST_F(PraviliSL, CommonWordsOfCorrectProse) {
  Preveri({
      {"Vzeli so vzorce zemlje in vode.", 9, ""},
      {"Rastlino posadimo v zemljo.", 9, ""},
      {"Film so nagradili s petimi oskarji.", 9, ""},
      {"Med avtorji so Miho Hočevarja in Majo Weiss.", 17, ""},
      {"Med avtorji so Miho Hočevarja in Majo Weiss.", 79, ""},
      {"O tem se pogosto bere v dnevnem časopisju.", 19, ""},
      {"V vsakem jeziku drugače zveni slava božja.", 19, ""},
      {"Slišal se je odmev plesnih korakov.", 79, ""},
      {"Nihče nima preveč rada svetlobe.", 14, ""},
      {"To je slučajno predlog naše stranke.", 14, ""},
  });
}

// A word the lexicon does not know is reported as unknown even when the
// parse reads it through the guesses from its shape (a name by its case
// ending, a participle, a noun), and the parse it completes raises nothing.
TEST_F(PraviliSL, UnknownWordsStayUnknownWhenTheParseGuessesThem) {
  const char* stavki[][2] = {
      {"Včeraj sem srečal Brkljača.", "Brkljača"},
      {"Metka je pomagala Brklju.", "Brklju"},
      {"Janez je ves večer brunkal.", "brunkal"},
      {"Janez je kupil nov trombuš.", "trombuš"},
      {"Trombuši so stali ob cesti.", "Trombuši"},
  };
  for (const auto& s : stavki) {
    EXPECT_EQ(Zadetki(s[0], 21), s[1]) << s[0];
    for (int32_t vrsta : {5, 6, 12, 14, 15, 79, 110, 133}) EXPECT_EQ(Zadetki(s[0], vrsta), "") << s[0] << " " << vrsta;
  }
}

// Correct prose the word-pair and punctuation rules once read as faulty:
// an adjective with its complement before or after it, a pronoun whose
// lexicon forms are complete, adverbial phrases of a preposition and an
// adjective, a relative pronoun after a preposition and its noun, an
// address, a name the lexicon lacks, a label, references and function
// calls written without blanks, and the classes listed in the table. The
// faults beside them are still found.
TEST_F(PraviliSL, CorrectProseOfTheFalseAlarms) {
  Preveri({
      {"Obiščite našo spletno stran, posvečeno pisanju vsebine pomoči.", 14, ""},
      {"Argumenti: vsi metodam posredovani parametri ključnih besed so znani.", 14, ""},
      {"Zbere vse podane argumente v en sam uporabniku prijazen niz.", 14, ""},
      {"Prikaže vrednosti, ki so večje od pogoja ali enake pogoju.", 14, ""},
      {"Izberite vsa polja, ki vsebujejo iskalni vzorec, popolnoma identičen vsebini polja.", 14, ""},
      {"Omogočajo, da tiskate čim bližje robu papirja.", 14, ""},
      {"Rastlina uspeva na suhih in s soncem obsijanih zemljiščih.", 14, ""},
      {"Pisala sta Marijan Farazin, Travniška 23, 2310 Slovenska Bistrica in drugi.", 14, ""},
      {"Kazalka kaže na katerikoli predmet, ki ste ga izbrali.", 14, ""},
      {"Vklopite ga v katerakoli vrata USB na svojem računalniku.", 12, ""},
      {"Sedaj se morate povezati na drugačen način.", 12, ""},
      {"Strežnike imenujemo na kratko strežniki SQL.", 14, ""},
      {"Tukaj lahko med drugim bližnjico samodejno zamenjate s pomišljajem.", 14, ""},
      {"Gre za simptom, ki zahteva diagnostične preiskave, s pomočjo katerih naj bi ločili med organskimi vzroki "
       "in tako imenovanimi funkcionalnimi vzroki.",
       85, ""},
      {"Stranka v svojih arzenalih (še) nima vzvodov, s katerimi bi kar tako čez noč podirala Kremelj.", 85, ""},
      {"Draga Mojca, z dietami se kar nehajte spopadati, saj so rezultati ponavadi kratkotrajni.", 74, ""},
      {"Napovedujejo absurdno dramo Čakajoč na Godota Samuela Becketta v režiji Vita Tauferja.", 12, ""},
      {"Določiti morate obseg vira v Podatki – Določi obseg kot obseg zbirke podatkov.", 12, ""},
      {"Domžale: Klešnik 7, Hribar 7,5, Šalja 8, Mrak 7.", 19, ""},
      {"Če polje Razširi robove ni označeno, bo ustvarjen kvadrat.", 6, ""},
      {"Vstavi vsebino dvostolpčnega polja v predmet ScriptForge.Dictionary.", 7, ""},
      {"Seznam najdete na strani com::sun::star Module (v angl. jeziku).", 7, ""},
      {"XML dateTime skladen datum v obliki: SSLL-MM-DDTuu:mm:ssP.", 7, ""},
      {"LENB(\"中\") vrne 2 (1 znak DBCS, ki ga tvorita 2 bajta).", 34, ""},
      {"Nikoli ne uporabite zapisa ISLEAPYEAR(2/29/68), ker se izračuna narobe.", 34, ""},
      {"Za obračanje povlecite ročico predmeta(-ov) prek črte obračanja.", 34, ""},
      // Common nouns and uninflected adjectives the lexicon read as names or
      // verbs, and an ethnonym it knew only as the month.
      {"Sledično so vsa pooblastila predsednika rajha prenesena na kanclerja rajha.", 9, ""},
      {"V etno delavnici so se naučili nekaj pesmi.", 9, ""},
      {"Potomci nekdanjih Majev živijo še danes.", 10, ""},
      {"Posebej priporočam poslušanje osmih demo komadov, ki vas bodo prepričali.", 6, ""},
      // A pronoun of another person than the verbs of its clause; a
      // reporting clause inserted after an initial phrase; a weekday of a
      // past year; a sentence going on in small letters after "?" or "!".
      {"In odslej naprej boste počeli samo tisto, kar vas resnično veseli in izpopolnjuje.", 50, ""},
      {"Od leta 1989 dalje, piše londonski novinar Peter Moszynski v Africa Confidential, si morajo Nubijke "
       "zakrivati prsi in obraz.",
       74, ""},
      {"V četrtek, 21. julija, so namreč spet napadli londonsko prometno mrežo.", 78, ""},
      {"Kaj bo s starostjo naprej, se pravi tudi za prihodnje rodove? ki naj bi uničila Jugoslavijo.", 103, ""},
      {"Shod je potekal pod geslom Vaša vojna, naši mrtvi! v organizaciji Protivojne koalicije, udeležilo pa se ga "
       "je veliko ljudi.",
       103, ""},
      // A conjunction's form inside a name; codes, identifiers and quoted
      // words; a construct's name; a unit after a number.
      {"Če se pod odrom, na katerem“ igra” Loop Guru, zbere več ljudi kot pod tistim, na katerem poje Nusrat Fateh "
       "Ali Khan, če ljudi bolj od Cesarie Evore gane Natacha Atlas, potem nisem ostarela jaz.",
       107, ""},
      {"Upoštevajte, da se naslednja koda izvaja na namestitvi LibreOffice s krajevno nastavitvijo \"es-ES\".", 11, ""},
      {"Upoštevajte, da se naslednja koda izvaja na namestitvi LibreOffice s krajevno nastavitvijo \"es-ES\".", 9, ""},
      {"Znaki so lahko odvisni od kodne tabele znakov (npr. iso-8859-1, iso-8859-2, Windows-1252).", 11, ""},
      {"Seznam storitev, ki so na razpolago, najdete na strani com::sun::star Module (v angl. jeziku).", 11, ""},
      {"V polje Simbol vnesite smiselno ime, npr. »union«, nato kliknite simbol za unijo v naboru simbolov.", 9, ""},
      {"Veljavno samo znotraj ukaza Do...Loop kot skok iz zanke.", 7, ""},
      {"Veljavno samo znotraj ukaza Do...Loop kot skok iz zanke.", 34, ""},
      {"Če želite, lahko vnesete skupaj s številko tudi veljavno enoto za čas, npr. 2 s ali 500 ms.", 1, ""},
      // A genitive complement between a preposition and its adjective.
      {"Prejemniki dokumentov z zaupanja vrednimi časovnimi žigi lahko preverijo, kdaj so bili podpisani.", 79, ""},
      {"Prišel je s pomoči potrebnimi ljudmi.", 79, ""},
      // Faults of the same shapes.
      {"Živim v ljubljani.", 9, "ljubljani"},
      {"Kupila sva nama nov avto.", 50, "nama"},
      {"Za prikaz tega ukaza, morate najprej vnesti ime.", 74, ","},
      {"V sredo, 21. julija 2005, so namreč spet napadli londonsko prometno mrežo.", 77, "sredo"},
      {"Prišel je? potem je odšel.", 103, "potem"},
      {"Potem se je za njima izgubila sled...", 34, "..."},
      {"Iskanje se ponovno začne s zadnjim zapisom.", 1, "s"},
      {"Ta možnosti je na voljo tudi za sloge odstavkov.", 14, "Ta"},
      {"Za najboljši rezultat, uveljavite ta učinek.", 74, ","},
      {"Vrsta kartice je lahko PCI(notranja), USB ali PCMCIA.", 34, "("},
      {"To je konec.Nova poved se začne tu.", 7, "."},
      {"Spr: Spremenljivka,ki jo želite preizkusiti.", 7, ","},
      {"Prišel je zaupanja vrednimi prijatelji.", 79, "vrednimi"},
  });
}

// An infinitive that is the subject of a negated "biti" keeps its
// accusative object: only "biti" is negated. An infinitive under another
// negated verb, and a negated verb's own object, still take the genitive.
TEST_F(PraviliSL, GenitiveOfNegationNotOnTheObjectOfAnInfinitiveSubject) {
  Preveri({
      {"Seveda pa dobiti podpis ni lahka stvar.", 4, ""},
      {"Knjigo ni mogoče dobiti.", 4, ""},
      {"Ni mogoče dobiti knjigo.", 4, ""},
      {"Podpis ni bilo lahko dobiti.", 4, ""},
      {"Nisem hotel kupiti knjigo.", 4, "knjigo"},
      {"Nimam knjigo.", 4, "knjigo"},
  });
}

// A genitive relative pronoun before the noun it possesses ("whose") is no
// "kateri" where "ki" belongs; the other cases still are.
TEST_F(PraviliSL, RelativePronounInTheGenitiveOfPossession) {
  Preveri({
      {"Vrednost napake ali sklic na celico, katere vrednost je potrebno obdelati.", 105, ""},
      {"Izberite celico, katero ste kliknili.", 105, "katero ste"},
      {"Odprite delovni list, kateremu pripada obrazec.", 105, "kateremu"},
  });
}

}  // namespace
