// Whole Slovenian sentences over the real lexicon: the analysis must be
// complete (a sequence of sentence parts covers the sentence) and give the
// words the roles of their clause members: subjects, objects in the
// accusative, dative and genitive, the predicative, prepositional
// complements, and the members of subordinate clauses with "da", "ker",
// "ce", "ko", the relative "ki" (also inside its main clause) and a
// preposition with the relative "kateri", of questions, and quantity groups;
// focus and clause particles in front of a noun phrase;
// the person and thing classes of nouns against the roles of a verb that
// wants one; and words the lexicon does not know. The role of a word is that of
// the innermost clause member holding it (engine/parser/vloge_besed.h). The
// lexicon folder comes from TAVRIN_SL_LEXICON; without
// it the tests skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/evaluation/tests/sl/celotna_analiza.h"
#include "engine/parser/vloge_besed.h"
#include "tests/support/besedilo_utf8.h"

namespace {

// A sentence and the roles some of its words must get ("beseda=VLOGA",
// blank-separated, UTF-8); `caka` empty: checked; otherwise why the case is
// not on yet (it runs under the DISABLED_ test below).
struct Stavek {
  const char* besedilo;
  const char* vloge;
  const char* caka;
};

const std::vector<Stavek> kStavki = {
    // Subject, predicate and objects in each case.
    {"Janez bere knjigo.", "Janez=OSB bere=PVD knjigo=PR4", ""},
    {"Mama je kupila kruh.", "Mama=OSB je=PVD kupila=PVD kruh=PR4", ""},
    {"Otroci so pomagali babici.", "Otroci=OSB pomagali=PVD babici=PR3", ""},
    {"Janez je dal Metki knjigo.", "Janez=OSB dal=PVD Metki=PR3 knjigo=PR4", ""},
    {"Ne vidim hiše.", "vidim=PVD hiše=PR2", ""},
    // A negated "biti" takes its subject in the genitive; not so a verb of
    // its own, an infinitive's object, nor a quantity group without the
    // negation.
    {"Denarja ni.", "Denarja=OSB ni=PVD", ""},
    {"A jih ni?", "jih=OSB ni=PVD", ""},
    {"Ni ga doma.", "Ni=PVD ga=OSB", ""},
    {"Ljudi ni bilo.", "Ljudi=OSB bilo=PVD", ""},
    {"Janeza ne bo doma.", "Janeza=OSB bo=PVD", ""},
    {"Tam ni bilo nobenega človeka.", "bilo=PVD nobenega=OSB človeka=OSB", ""},
    {"Tega ni mogoče reči.", "Tega=PR2 reči=PVD", ""},
    {"Janeza ni videl.", "Janeza=PR2 videl=PVD", ""},
    {"Na trgu je bilo nekaj ljudi.", "bilo=PVD nekaj=OSB ljudi=OSB", ""},
    // A free adverb of quantity leaves the quantified noun in the genitive
    // as the subject, wherever both stand; a verb that does not agree keeps
    // the genitive an object.
    {"Veliko je novih hiš.", "je=PVD novih=OSB hiš=OSB", ""},
    {"Ljudi je prišlo malo.", "Ljudi=OSB prišlo=PVD", ""},
    {"Vode je bilo preveč.", "Vode=OSB bilo=PVD", ""},
    {"Knjige je veliko bral.", "Knjige=PR4 bral=PVD", ""},
    // The predicative after a copula, and a prepositional complement.
    {"Luanda je prestolnica Angole.", "Luanda=OSB je=PVD prestolnica=PR1 Angole=PR1", ""},
    {"Janez je postal predsednik.", "Janez=OSB postal=PVD predsednik=PR1", ""},
    {"Reka se imenuje Sava.", "Reka=OSB imenuje=PVD Sava=PR1", ""},
    // A dative pronoun with the copula (the one who feels it), also in a
    // relative clause; a noun in the dative is no such member.
    {"Težko mu je.", "Težko=CLE mu=PR3 je=PVD", ""},
    {"Ni ji všeč.", "Ni=PVD ji=PR3 všeč=CLE", ""},
    {"To je človek, ki mu je bilo hudo.", "človek=PR1 ki=VEZ mu=PR3 bilo=PVD hudo=CLE", ""},
    {"V tej skupini so bučke.", "skupini=PDO bučke=OSB", ""},
    // A noun in the dative next to a predicative adjective: its complement.
    {"Peter je podoben očetu.", "Peter=OSB podoben=PDO očetu=PR3", ""},
    {"Očetu je podoben.", "Očetu=PR3 je=PVD podoben=PDO", ""},
    {"On je zvest ženi.", "On=OSB zvest=PDO ženi=PR3", ""},
    // "to je X": the demonstrative before the noun is the subject, the noun
    // the predicative, also where the copula agrees with the noun alone; a
    // main verb and a pronoun after the noun keep the noun as the subject.
    {"To je moj brat.", "To=OSB je=PVD brat=PR1", ""},
    {"To so bili časi.", "To=OSB bili=PVD časi=PR1", ""},
    {"Tisto je bila hiša.", "Tisto=OSB bila=PVD hiša=PR1", ""},
    {"Ta je bila hiša.", "Ta=OSB bila=PVD hiša=PR1", ""},
    {"Je to tvoj brat?", "Je=PVD to=OSB brat=PR1", ""},
    {"Moj brat je to.", "brat=OSB je=PVD to=PR1", ""},
    {"To so naredili delavci.", "To=PR4 naredili=PVD delavci=OSB", ""},
    // A lone adjectival pronoun right before a noun phrase that agrees with
    // it is the phrase's determiner, in any member; the neuter
    // demonstrative after a copula stays the subject of "to je X". A noun
    // that also reads as a conjunction keeps its noun reading in a phrase.
    {"Ali so ti tokovi prekinjeni?", "ti=OSB tokovi=OSB prekinjeni=PDO", ""},
    {"Vsaka tla morajo biti odcedna.", "Vsaka=OSB tla=OSB", ""},
    {"Podjetje ohranja takšen delež.", "Podjetje=OSB takšen=PR4 delež=PR4", ""},
    {"To mesto je lepo.", "To=OSB mesto=OSB", ""},
    {"Je to pravo mesto?", "to=OSB mesto=PR1", ""},
    {"Pravi kot je oster.", "Pravi=OSB kot=OSB", ""},
    {"Janez je šel v šolo.", "Janez=OSB šel=PVD v=PDO šolo=PDO", ""},
    {"Živimo v zelo lepi veliki hiši.", "Živimo=PVD v=PDO zelo=PDO lepi=PDO veliki=PDO hiši=PDO", ""},
    // Modifiers listed with commas, closed by a conjunction or not, in front
    // of their noun: one member with it, also beside a subject noun and
    // before the verb.
    {"Janez ima velike, lepe in rdeče cvetove.", "Janez=OSB velike=PR4 lepe=PR4 rdeče=PR4 cvetove=PR4", ""},
    {"Janez ima velik, lep in rdeč cvet.", "Janez=OSB velik=PR4 lep=PR4 rdeč=PR4 cvet=PR4", ""},
    {"Janez ima lepe, nove, modre cvetove.", "Janez=OSB lepe=PR4 nove=PR4 modre=PR4 cvetove=PR4", ""},
    {"Velike, lepe in rdeče cvetove ima Janez.", "Velike=PR4 rdeče=PR4 cvetove=PR4 Janez=OSB", ""},
    {"Kupil je rdeče, modre in zelene avtomobile.", "Kupil=PVD rdeče=PR4 zelene=PR4 avtomobile=PR4", ""},
    {"Uporablja zdravila rastlinskega, mineralnega ali živalskega izvora.",
     "zdravila=PR4 rastlinskega=PR4 mineralnega=PR4 živalskega=PR4 izvora=PR4", ""},
    // "pa" after the first member is the clause particle: a noun phrase
    // may follow it before the verb.
    {"Janez pa knjigo bere.", "Janez=OSB knjigo=PR4 bere=PVD", ""},
    {"Knjigo pa Janez bere.", "Knjigo=PR4 Janez=OSB bere=PVD", ""},
    {"Cvetovi pa tega nastavka nimajo.", "Cvetovi=OSB nastavka=PR2 nimajo=PVD", ""},
    // "uspeti" takes the dative of the one who succeeds.
    {"Janezu to ni uspelo.", "Janezu=PR3 to=OSB uspelo=PVD", ""},
    // "več kot" between a preposition and a number.
    {"V več kot sto državah je prepovedano.", "V=PDO državah=PDO je=PVD", ""},
    // The per cent sign after a number is passed over.
    {"Cene so se zvišale za 40 %.", "Cene=OSB zvišale=PVD za=PDO", ""},
    // A result in figures is a free adverb.
    {"Zmagali so s 3:1.", "Zmagali=PVD", ""},
    {"Tekma se je končala 2:2.", "Tekma=OSB končala=PVD", ""},
    // "glede" is a preposition with the genitive.
    {"Pogovarjali so se glede razloga za vstop.", "Pogovarjali=PVD glede=PDO razloga=PDO", ""},
    // "vendarle", "zraven" and "poleti" are also adverbs.
    {"Vendarle je prišel.", "prišel=PVD", ""},
    {"Zraven je stala hiša.", "stala=PVD hiša=OSB", ""},
    {"Poleti je bilo vroče.", "Poleti=CLE bilo=PVD", ""},
    // Titles and initials in front of a name.
    {"Prišel je dr. Janez Novak.", "Prišel=PVD Janez=OSB Novak=OSB", ""},
    {"Srečal sem dr. Novaka in mag. Kovača.", "Srečal=PVD Novaka=PR4 Kovača=PR4", ""},
    {"Prišel je prof. dr. Janez Novak.", "Prišel=PVD Novak=OSB", ""},
    {"J. Novak je prišel.", "Novak=OSB prišel=PVD", ""},
    // "moški" is the noun (a man) and the adjective (male).
    {"Moški pevci pa tega ne vedo.", "Moški=OSB pevci=OSB vedo=PVD", ""},
    // The reflexive dative "si" of a verb whose record has no "si": the
    // free dative of the one who benefits, also with a verb of no record.
    {"Janez si je naredil pas.", "Janez=OSB si=PVD naredil=PVD pas=PR4", ""},
    {"Viljem si je zagotovil nadzor.", "Viljem=OSB si=PVD zagotovil=PVD nadzor=PR4", ""},
    {"Smo si veliko pomagali.", "si=PVD pomagali=PVD", ""},
    {"Ogledali smo si mesto.", "si=PVD mesto=PR4", ""},
    // A dative personal pronoun with a verb whose record has no dative: the
    // free dative of the person concerned.
    {"Janez mu je uničil avto.", "Janez=OSB mu=PR3 uničil=PVD avto=PR4", ""},
    {"Najdimo ji lonček.", "Najdimo=PVD ji=PR3 lonček=PR4", ""},
    {"Ko ji umre sin, joka.", "ji=PR3 umre=PVD sin=OSB", ""},
    // The impersonal "uspeti" also without its infinitive, and with a noun
    // in the dative before an infinitive with its object.
    {"Mu je uspelo?", "Mu=PR3 uspelo=PVD", ""},
    {"Sestri je uspelo odpreti vrata.", "Sestri=PR3 uspelo=PVD odpreti=PVD vrata=PR4", ""},
    // The impersonal "ljubiti se" with the dative and an infinitive; with a
    // subject of its own the verb keeps its object.
    {"Danes se mi ne ljubi brati.", "mi=PR3 ljubi=PVD brati=PVD", ""},
    {"Janez ljubi Metko.", "Janez=OSB ljubi=PVD Metko=PR4", ""},
    // A noun of time with "kasneje", "pozneje" or "prej" is an adverbial,
    // not the subject or an object.
    {"Teden kasneje so ga izpustili.", "Teden=CLE kasneje=CLE ga=PR4 izpustili=PVD", ""},
    {"Metka je pismo odprla dan pozneje.", "Metka=OSB pismo=PR4 odprla=PVD dan=CLE", ""},
    // A cardinal word with a noun of time is an adverbial beside the object,
    // not a second object nor the subject; a noun of another kind stays the
    // object.
    {"Janez je bral knjigo dve uri.", "Janez=OSB knjigo=PR4 dve=CLE uri=CLE", ""},
    {"Pismo je napisal tri dni pozneje.", "Pismo=PR4 napisal=PVD tri=CLE dni=CLE", ""},
    {"Testo pustimo počivati dvajset minut.", "Testo=PR4 dvajset=CLE minut=CLE", ""},
    {"Pet let pozneje je hišo prodal.", "Pet=CLE let=CLE hišo=PR4 prodal=PVD", ""},
    {"Kupil je dve hiši.", "Kupil=PVD dve=PR4 hiši=PR4", ""},
    // Countries and regions whose locative is an adjectival neuter.
    {"Dolgo je živel na Japonskem.", "živel=PVD na=PDO Japonskem=PDO", ""},
    {"Na Hrvaškem so volitve.", "Na=PDO Hrvaškem=PDO volitve=OSB", ""},
    // The full reflexive pronoun after a preposition.
    {"Janez je to obdržal pri sebi.", "Janez=OSB to=PR4 obdržal=PVD pri=PDO sebi=PDO", ""},
    {"Ona je med seboj povezana.", "Ona=OSB je=PVD med=PDO seboj=PDO", ""},
    // Subordinate clauses: each word takes the role it has in its own clause.
    {"Vem, da Janez bere.", "Vem=PVD da=VEZ Janez=OSB bere=PVD", ""},
    {"Janez bere, ker mora.", "Janez=OSB bere=PVD ker=VEZ mora=PVD", ""},
    {"Če pride, bomo veseli.", "Če=VEZ pride=PVD bomo=PVD veseli=PDO", ""},
    {"Janez je prišel, ko je bilo temno.", "Janez=OSB prišel=PVD ko=VEZ bilo=PVD", ""},
    {"Janez bere knjigo, ki jo je kupil.", "knjigo=PR4 ki=VEZ jo=PR4 kupil=PVD", ""},
    // The relative "ki" as the subject of its clause.
    {"Vidim moža, ki spi.", "Vidim=PVD moža=PR4 ki=VEZ spi=PVD", ""},
    {"To je žena, ki bere knjigo.", "žena=PR1 ki=VEZ bere=PVD knjigo=PR4", ""},
    // A relative clause inside its main clause: the main clause's members
    // before it and its continuation after it.
    {"Knjiga, ki jo bere, je dobra.", "Knjiga=OSB ki=VEZ jo=PR4 bere=PVD je=PVD", ""},
    {"Mož, ki je prišel, je utrujen.", "Mož=OSB ki=VEZ prišel=PVD", ""},
    {"V hiši, ki jo je kupil, živi Janez.", "V=PDO hiši=PDO ki=VEZ jo=PR4 kupil=PVD živi=PVD Janez=OSB", ""},
    {"Knjigo, ki jo je kupil, bere Janez.", "Knjigo=PR4 ki=VEZ jo=PR4 bere=PVD Janez=OSB", ""},
    // The members before the relative clause in any case: a dative, an
    // accusative whose verb after the relative clause needs its object, a
    // prepositional phrase, a demonstrative; a dependent clause before the
    // main one is no such piece.
    {"Možu, ki ga poznam, sem pomagal.", "Možu=PR3 ki=VEZ ga=PR4 poznam=PVD pomagal=PVD", ""},
    {"Enotam, ki so bile uporabljene, naj se dovoli počitek.", "Enotam=PR3 ki=VEZ dovoli=PVD počitek=OSB", ""},
    {"Knjigo, ki jo je kupil, je prebral.", "Knjigo=PR4 ki=VEZ jo=PR4 kupil=PVD prebral=PVD", ""},
    // A nominative-accusative piece is the subject only where the verb after
    // the relative clause agrees with it.
    {"Pismo, ki ga je napisal, je poslal prijatelju.", "Pismo=PR4 ki=VEZ ga=PR4 poslal=PVD prijatelju=PR3", ""},
    {"Pismo, ki ga je napisal, je prispelo.", "Pismo=OSB ki=VEZ ga=PR4 prispelo=PVD", ""},
    {"O tem, kar je rekel, ne vem nič.", "O=PDO tem=PDO rekel=PVD vem=PVD", ""},
    {"Tistega, ki pride prvi, nagradimo.", "Tistega=PR4 ki=VEZ pride=PVD nagradimo=PVD", ""},
    {"Ko je prišel domov, je zaspal.", "Ko=VEZ prišel=PVD zaspal=PVD", ""},
    // A participle or adjective phrase between commas after the subject or
    // the object, agreeing with it, in place of the relative clause.
    {"Mož, utrujen od dela, je zaspal.", "Mož=OSB utrujen=PDO dela=PDO zaspal=PVD", ""},
    {"Hiše, zgrajene pred vojno, so se podrle.", "Hiše=OSB zgrajene=PDO vojno=PDO podrle=PVD", ""},
    {"Učiteljica, zadovoljna z uspehom, je pohvalila učence.",
     "Učiteljica=OSB zadovoljna=PDO uspehom=PDO pohvalila=PVD učence=PR4", ""},
    {"Sliko, naslikano pred leti, je prodala sestra.", "Sliko=PR4 naslikano=PDO prodala=PVD sestra=OSB", ""},
    // The same after a prepositional phrase, agreeing with its noun.
    {"Z očetom, utrujenim od dela, smo šli domov.", "Z=PDO očetom=PDO utrujenim=PDO dela=PDO šli=PVD", ""},
    {"Na mizi, pokriti s prtom, je stala vaza.", "Na=PDO mizi=PDO pokriti=PDO prtom=PDO stala=PVD vaza=OSB", ""},
    {"V hišah, zgrajenih pred vojno, živijo starejši ljudje.",
     "V=PDO hišah=PDO zgrajenih=PDO vojno=PDO živijo=PVD ljudje=OSB", ""},
    // The same inside a clause, after its subject, agreeing with it: the
    // clause goes on after the second comma.
    {"Včeraj je Janez, utrujen od dela, zaspal.", "Janez=OSB utrujen=PDO dela=PDO zaspal=PVD", ""},
    {"Včeraj je soseda, utrujena od poti, hitro zaspala.", "soseda=OSB utrujena=PDO poti=PDO zaspala=PVD", ""},
    {"Zjutraj je Janez, ves prestrašen, poklical policijo.",
     "Janez=OSB prestrašen=PDO poklical=PVD policijo=PR4", ""},
    // A relative clause opened by a preposition and "kateri": the pair is a
    // member of its own clause.
    {"To je hiša, v kateri živim.", "hiša=PR1 v=PDO kateri=PDO živim=PVD", ""},
    {"Prijatelj, s katerim sem se srečal, je odšel.", "Prijatelj=OSB s=PDO katerim=PDO srečal=PVD odšel=PVD", ""},
    // Abbreviations as particles: "npr." and "t. i." in front of their
    // phrase, "npr." freely in a relative clause.
    {"Kupil je sadje, npr. jabolka.", "Kupil=PVD sadje=PR4 jabolka=PR4", ""},
    {"To je t. i. siva ekonomija.", "To=OSB je=PVD siva=PR1 ekonomija=PR1", ""},
    {"Mikročip, ki ga npr. vstavimo, je majhen.", "ki=VEZ ga=PR4 npr.=CLE vstavimo=PVD je=PVD", ""},
    // "kateri" in the genitive in front of a noun, its owner: one member
    // with the noun, in the noun's role.
    {"Prišli so ljudje, katerih otroci so bolni.", "ljudje=OSB katerih=OSB otroci=OSB so=PVD", ""},
    {"To je hiša, katere lastnika poznam.", "hiša=PR1 katere=PR4 lastnika=PR4 poznam=PVD", ""},
    // Quantity groups (a cardinal or a quantity adverb with its noun in the
    // genitive) as subjects and objects; as the subject they take a neuter
    // singular predicate.
    {"Janez je kupil pet knjig.", "Janez=OSB kupil=PVD pet=PR4 knjig=PR4", ""},
    {"Janez ima malo časa.", "Janez=OSB ima=PVD malo=PR4 časa=PR4", ""},
    {"Sedem ljudi je prišlo.", "Sedem=OSB ljudi=OSB prišlo=PVD", ""},
    {"Veliko ljudi je prišlo.", "Veliko=OSB ljudi=OSB prišlo=PVD", ""},
    {"Na trgu je bilo nekaj ljudi.", "Na=PDO trgu=PDO bilo=PVD nekaj=OSB ljudi=OSB", ""},
    {"Janez ima dovolj denarja.", "Janez=OSB ima=PVD dovolj=PR4 denarja=PR4", ""},
    // An adjective in the genitive standing for a noun after a word of
    // quantity; a negated verb takes it as its genitive object.
    {"Metka je pri sosedih videla nekaj lepega.", "Metka=OSB videla=PVD nekaj=PR4 lepega=PR4", ""},
    {"Janez ni povedal nič novega.", "Janez=OSB povedal=PVD novega=PR2", ""},
    // An adjective in the genitive plural standing for a noun, the
    // dependent of the noun before it, in that noun's role.
    {"Število obolelih je lani upadlo.", "Število=OSB obolelih=OSB upadlo=PVD", ""},
    {"Župan je prebral seznam nagrajenih.", "Župan=OSB prebral=PVD seznam=PR4 nagrajenih=PR4", ""},
    {"Janez bere in Metka piše.", "Janez=OSB in=VEZ Metka=OSB piše=PVD", ""},
    // Questions.
    {"Kaj bere Janez?", "bere=PVD Janez=OSB", ""},
    {"Kje je Janez?", "je=PVD Janez=OSB", ""},
    // A free adverb ending a subordinate clause before its comma.
    {"Ko je Janez prišel domov, je posijalo sonce.", "Ko=VEZ Janez=OSB prišel=PVD sonce=OSB", ""},
    // Persons and things: with both nouns nominative or accusative and
    // agreeing with the verb, the verb's object that wants a thing leaves
    // the girl to be the writer, whatever the order.
    {"Pismo je napisalo dekle.", "Pismo=PR4 napisalo=PVD dekle=OSB", ""},
    {"Dekle je napisalo pismo.", "Dekle=OSB napisalo=PVD pismo=PR4", ""},
    // Words the lexicon does not know, read by the guesses from their
    // shape: a name inside the sentence takes its case from its ending (the
    // genitive-accusative in -a, the dative in -u, the instrumental in -em,
    // the nominative of a bare stem or of a feminine in -a), a small word its
    // classes (an l-participle, a noun); at the sentence start a capitalised
    // word may be a name or a common word.
    {"Včeraj sem srečal Brkljača.", "srečal=PVD Brkljača=PR4", ""},
    {"Brkljač bere knjigo.", "Brkljač=OSB bere=PVD knjigo=PR4", ""},
    {"Metka je pomagala Brklju.", "Metka=OSB pomagala=PVD Brklju=PR3", ""},
    {"Govoril sem z Brkljem.", "Govoril=PVD z=PDO Brkljem=PDO", ""},
    {"Včeraj je Zlatoslava prišla domov.", "Zlatoslava=OSB prišla=PVD", ""},
    {"Janez je ves večer brunkal.", "Janez=OSB brunkal=PVD", ""},
    {"Otroci so brunkali na vrtu.", "Otroci=OSB brunkali=PVD na=PDO vrtu=PDO", ""},
    {"Janez je kupil nov trombuš.", "Janez=OSB kupil=PVD trombuš=PR4", ""},
    {"Trombuši so stali ob cesti.", "Trombuši=OSB stali=PVD", ""},
    // Subordinating conjunctions of concession and time, after and before
    // their main clause.
    {"Janez je prišel, četudi je bil bolan.", "Janez=OSB prišel=PVD četudi=VEZ bil=PVD", ""},
    {"Janez je odšel, predno je Metka prišla.", "odšel=PVD predno=VEZ Metka=OSB prišla=PVD", ""},
    {"Kadar Janez pride, je Metka vesela.", "Kadar=VEZ Janez=OSB pride=PVD Metka=OSB", ""},
    {"Odkar je prišel, je Janez vesel.", "Odkar=VEZ prišel=PVD Janez=OSB", ""},
    // "oziroma" joins clauses, predicates that share the subject, and phrases.
    {"Janez bo prišel, oziroma bo Metka prišla.", "Janez=OSB prišel=PVD oziroma=VEZ Metka=OSB prišla=PVD", ""},
    {"Janez je prišel oziroma odšel.", "Janez=OSB prišel=PVD oziroma=VEZ odšel=PVD", ""},
    {"Janez bo prišel, oz. bo Metka prišla.", "prišel=PVD oz.=VEZ Metka=OSB prišla=PVD", ""},
    {"Knjigo je dal Marku oziroma Metki.", "Knjigo=PR4 dal=PVD Marku=PR3 Metki=PR3", ""},
    {"Janez ni prišel, marveč je ostal doma.", "Janez=OSB prišel=PVD marveč=VEZ ostal=PVD", ""},
    // An infinitive after "in" without a verb of its own shares the verb
    // that governs the infinitive before it; a noun after it that could be
    // a nominative is its object, not a subject.
    {"Država mora slediti smernicam in omogočiti regulacijo.",
     "Država=OSB mora=PVD slediti=PVD smernicam=PR3 in=VEZ omogočiti=PVD regulacijo=PR4", ""},
    {"Vlada namerava poenostaviti postopek in skrajšati čas.", "Vlada=OSB postopek=PR4 skrajšati=PVD čas=PR4", ""},
    {"Moram delati in počivati.", "Moram=PVD delati=PVD in=VEZ počivati=PVD", ""},
    // It shares the object of the infinitive before it too, a reflexive
    // "se" as well, where its own verb requires one.
    {"Pravila moramo poznati in upoštevati.", "Pravila=PR4 moramo=PVD poznati=PVD in=VEZ upoštevati=PVD", ""},
    {"Janez jo mora prebrati in upoštevati.", "Janez=OSB jo=PR4 prebrati=PVD in=VEZ upoštevati=PVD", ""},
    {"Janez se mora učiti in razvijati.", "Janez=OSB mora=PVD učiti=PVD in=VEZ razvijati=PVD", ""},
    // The object an infinitive requires is its own, in either order, where
    // the verb that governs the infinitive could take one only optionally.
    {"Janez hoče označiti besedilo.", "Janez=OSB hoče=PVD označiti=PVD besedilo=PR4", ""},
    {"Janez hoče besedilo označiti.", "Janez=OSB hoče=PVD besedilo=PR4 označiti=PVD", ""},
    {"Hočem označiti besedilo.", "Hočem=PVD označiti=PVD besedilo=PR4", ""},
    {"Janez je začel izdajati revijo.", "Janez=OSB začel=PVD izdajati=PVD revijo=PR4", ""},
    {"Janez poskusi označiti besedilo.", "Janez=OSB poskusi=PVD označiti=PVD besedilo=PR4", ""},
    {"Janez je pozabil označiti besedilo.", "Janez=OSB pozabil=PVD označiti=PVD besedilo=PR4", ""},
    {"Kaj hočeš narediti?", "Kaj=PR4 hočeš=PVD narediti=PVD", ""},
    {"Hoče ga označiti.", "Hoče=PVD ga=PR4 označiti=PVD", ""},
    // A verb of saying after the quotation it reports takes it as what it
    // says; "dodati" still takes a plain object.
    {"»Pridem jutri,« je dodal Janez.", "dodal=PVD Janez=OSB", ""},
    {"»Pridem jutri,« sporoča Janez.", "sporoča=PVD Janez=OSB", ""},
    {"Janez je dodal sol.", "Janez=OSB dodal=PVD sol=PR4", ""},
    // A verbless piece that contrasts with the clause before: negated after
    // "in" or a comma ("ne", "ne pa"), or opened by "pač pa".
    {"Ministrstvo dodeljuje številke operaterjem in ne lokalnim skupnostim.",
     "dodeljuje=PVD operaterjem=PR3 in=VEZ skupnostim=PR3", ""},
    {"Ministrstvo dodeljuje številke operaterjem, ne pa lokalnim skupnostim.", "operaterjem=PR3 skupnostim=PR3", ""},
    {"Ministrstvo ne dodeljuje številk skupnostim, pač pa operaterjem.", "pač=VEZ pa=VEZ operaterjem=PR3", ""},
    {"Janez je kupil hišo, ne pa avta.", "Janez=OSB hišo=PR4 ne=PVD pa=PVD", ""},
    // A verbless piece after a comma with "pa" after its first member: the
    // clause before with its verb left out, whose members keep their roles.
    {"Ana je pevka, Eva pa plesalka.", "Ana=OSB je=PVD pevka=PR1 pa=CLE plesalka=PR1", ""},
    {"Marko je dobil jabolko, Eva pa hruško.", "Marko=OSB dobil=PVD jabolko=PR4 pa=CLE hruško=PR4", ""},
    {"Janez je učitelj, Marko pa zdravnik.", "Janez=OSB učitelj=PR1 pa=CLE zdravnik=PR1", ""},
    // A negated verbless piece opened by a conditional or concessive
    // conjunction after a comma.
    {"Zmagali so, čeprav ne zlahka.", "Zmagali=PVD čeprav=VEZ ne=PVD", ""},
    {"Uspelo mu je, četudi ne takoj.", "Uspelo=PVD mu=PR3 četudi=VEZ ne=PVD", ""},
    {"Pridi jutri, če ne danes.", "Pridi=PVD če=VEZ ne=PVD", ""},
    // The verb of permission with its infinitive, also in a relative clause.
    {"Otroci ne smejo piti vode.", "Otroci=OSB smejo=PVD piti=PVD vode=PR2", ""},
    {"To so vrata, ki jih otroci ne smejo odpirati.", "vrata=PR1 ki=VEZ jih=PR2 otroci=OSB smejo=PVD odpirati=PVD", ""},
    // A verb of trying with its infinitive, and verbs of succeeding with
    // the dative of the one who succeeds.
    {"Skušali smo najti rešitev.", "Skušali=PVD najti=PVD rešitev=PR4", ""},
    {"Bratu je uspelo priti pravočasno.", "Bratu=PR3 uspelo=PVD priti=PVD", ""},
    {"Takšni poskusi mu vedno uspevajo.", "poskusi=OSB mu=PR3 uspevajo=PVD", ""},
    // "soditi" with the dative of the one tried.
    {"Tem ljudem bodo sodili v Haagu.", "ljudem=PR3 sodili=PVD Haagu=PDO", ""},
    {"Sosedje želijo ostati v vasi.", "Sosedje=OSB želijo=PVD ostati=PVD vasi=PDO",
     "\"želeti\" has no valency record (docs/VALENCY.md), so it takes no infinitive"},
    // A focus particle in front of the phrase it bears on ("že", "zlasti"),
    // also as the whole verbless piece after a comma.
    {"Stroški so znašali že petino.", "Stroški=OSB znašali=PVD že=PR4 petino=PR4", ""},
    {"Kupil sem jabolka, zlasti hruške.", "Kupil=PVD jabolka=PR4 zlasti=PR4 hruške=PR4", ""},
    // "razen" in front of a prepositional phrase, and "kot tudi" before the
    // preposition of the second half of "tako ... kot tudi".
    {"Sneg pada povsod razen na jugu.", "Sneg=OSB pada=PVD razen=PDO na=PDO jugu=PDO", ""},
    {"Trgovina je odprta vsak dan razen v nedeljo.", "Trgovina=OSB je=PVD razen=PDO nedeljo=PDO", ""},
    {"Živijo tako v mestu kot tudi na vasi.", "Živijo=PVD mestu=PDO tudi=PDO vasi=PDO", ""},
    // A noun phrase after a clause particle ("seveda", "pa"), also in a
    // clause of its own after a comma or after "da".
    {"Janez ima seveda knjigo.", "Janez=OSB ima=PVD seveda=CLE knjigo=PR4", ""},
    {"Prišel je seveda Janez.", "Prišel=PVD seveda=CLE Janez=OSB", ""},
    {"Metka ima hišo, nima pa seveda avta.", "hišo=PR4 nima=PVD pa=CLE seveda=CLE avta=PR2", ""},
    {"Vem, da ima Janez seveda knjigo.", "da=VEZ ima=PVD Janez=OSB knjigo=PR4", ""},
    // The "pa" of "ali pa" before the noun phrase of the clause it opens.
    {"Jabolka operemo ali pa lupino olupimo.", "Jabolka=PR4 operemo=PVD ali=VEZ pa=CLE lupino=PR4 olupimo=PVD", ""},
    {"Janez pride ali pa Metka pride.", "Janez=OSB ali=VEZ pa=CLE Metka=OSB pride=PVD", ""},
    // Reflexive verbs with a genitive object in both aspects, and
    // "držati se česa", also in a clause of their own after a comma.
    {"Udeleževali so se tekem, ki jih je organiziral klub.", "Udeleževali=PVD tekem=PR2 ki=VEZ jih=PR4 klub=OSB", ""},
    {"Metka je pazljiva, drži se navodil.", "Metka=OSB drži=PVD navodil=PR2", ""},
    // A verbless heading before a colon is a part of its own in front of
    // the clause after the colon.
    {"Tragika te ženske: zdravnik ji ni verjel.", "Tragika=OSB zdravnik=OSB ji=PR3 verjel=PVD", ""},
    {"Zdrava pamet: zaščitite druge.", "pamet=OSB zaščitite=PVD", ""},
    // A list bullet opens its item's clause as a dash does.
    {"• Operite solato.", "Operite=PVD solato=PR4", ""},
    {"• Janez bere knjigo.", "Janez=OSB bere=PVD knjigo=PR4", ""},
    // "recimo" (for instance) as a free particle of the clause.
    {"Janez je recimo poskusil.", "Janez=OSB poskusil=PVD recimo=CLE", ""},
    {"Vedel sem recimo.", "Vedel=PVD recimo=CLE", ""},
    // A modal particle or an interjection set off by a comma, at the
    // clause's start or inside it, is a free particle of the clause.
    {"Seveda, pridem jutri.", "Seveda=CLE pridem=PVD", ""},
    {"Žal, tega ne vem.", "Žal=CLE tega=PR2 vem=PVD", ""},
    {"Oh, to je lepo.", "Oh=CLE to=OSB je=PVD", ""},
    {"Janez je, žal, zbolel.", "Janez=OSB žal=CLE zbolel=PVD", ""},
    // "na primer" written out stands as "npr." does, in front of an
    // apposition of the subject, not as a prepositional phrase.
    {"Drugi zdravniki, na primer kirurgi, so prišli.", "zdravniki=OSB primer=OSB kirurgi=OSB prišli=PVD", ""},
    // A clause particle before a bare noun group: the group keeps its role
    // (an object, the predicative, the subject); a particle that also reads
    // as a conjunction ("da") still opens its clause.
    {"Janez ima seveda knjigo.", "Janez=OSB ima=PVD seveda=CLE knjigo=PR4", ""},
    {"Janez je predvsem pisatelj.", "Janez=OSB je=PVD predvsem=PR1 pisatelj=PR1", ""},
    {"Okraski so seveda del strategije.", "Okraski=OSB so=PVD seveda=CLE del=PR1", ""},
    {"Vem, da knjigo bere.", "Vem=PVD da=VEZ knjigo=PR4 bere=PVD", ""},
    // Quotation marks and brackets inside a phrase, after a preposition or a
    // modifier, are passed over: the marked words are members of the phrase.
    {"Informacija je prišla iz zelo »zanesljivih« virov.", "Informacija=OSB prišla=PVD iz=PDO zanesljivih=PDO virov=PDO", ""},
    {"Janez je prišel iz (lastnega) labirinta.", "Janez=OSB prišel=PVD iz=PDO lastnega=PDO labirinta=PDO", ""},
    {"Posoda (v ozadju) je velika.", "Posoda=OSB v=OSB ozadju=OSB je=PVD", ""},
    // A quotation mark that opens the object of a preposition, and a
    // bracket right after the preposition, stand where nothing has been
    // built yet: the phrase starts after them.
    {"Janez je prišel iz »Ljubljane«.", "Janez=OSB prišel=PVD iz=PDO Ljubljane=PDO", ""},
    {"Metka je sedela na »stolu« pred hišo.", "Metka=OSB sedela=PVD stolu=PDO hišo=PDO", ""},
    {"Ljudje govorijo o \"hitri\" glasbi.", "Ljudje=OSB govorijo=PVD hitri=PDO glasbi=PDO", ""},
    {"Brat je prišel iz (Ljubljane).", "Brat=OSB prišel=PVD iz=PDO Ljubljane=PDO", ""},
    {"Oče je šel v (tudi) novo trgovino.", "Oče=OSB šel=PVD novo=PDO trgovino=PDO", ""},
    // "kot" before a preposition at the start of a bracket makes one
    // group with it, as it does right after a word.
    {"Zanima se za glasbo (kot za umetnost).", "Zanima=PVD glasbo=PDO kot=PDO umetnost=PDO", ""},
    // A place or a date before a dash at the sentence start (a dateline)
    // stands apart as a heading; the clause after the dash has its own
    // subject.
    {"Celje - Brat je prišel domov.", "Brat=OSB prišel=PVD", ""},
    {"KRANJ - Jutri bo v mestu tekmovanje.", "bo=PVD mestu=PDO tekmovanje=OSB", ""},
    {"Nova Gorica – Včeraj so delavci odprli novo cesto.", "delavci=OSB odprli=PVD cesto=PR4", ""},
    // A pronoun that stands for a noun is the subject in the nominative, of
    // the third person: "kaj" before a verb of the second person is not (it
    // heads the accusative object).
    {"Kdo je prišel?", "Kdo=OSB prišel=PVD", ""},
    {"Nihče ni prišel.", "Nihče=OSB prišel=PVD", ""},
    {"Vse je bilo v redu.", "Vse=OSB bilo=PVD v=PDO redu=PDO", ""},
    {"Vsi so prišli.", "Vsi=OSB prišli=PVD", ""},
    {"Kaj ste videli?", "Kaj=PR4 videli=PVD", ""},
    // "kar", "kdo" and "kaj" in a case other than the nominative, alone or
    // after a preposition, open the clause after a comma as a member of it,
    // and a question as well.
    {"Janez je prišel, česar ni nihče pričakoval.", "Janez=OSB prišel=PVD česar=PR2 nihče=OSB pričakoval=PVD", ""},
    {"Zdravnik uporablja zdravila, pri čemer upošteva navodila.",
     "zdravila=PR4 pri=PDO čemer=PDO upošteva=PVD navodila=PR4", ""},
    {"Ne vem, komu Janez pomaga.", "vem=PVD komu=PR3 Janez=OSB pomaga=PVD", ""},
    {"Vprašal me je, za kaj gre.", "Vprašal=PVD me=PR4 za=PDO kaj=PDO gre=PVD", ""},
    {"O čem govori Janez?", "O=PDO čem=PDO govori=PVD Janez=OSB", ""},
    // "koliko", "toliko", "mnogo" with a noun in the genitive are an amount,
    // and "koliko" opens an indirect question after a comma.
    {"Ne vem, koliko ljudi je prišlo.", "vem=PVD koliko=OSB ljudi=OSB prišlo=PVD", ""},
    {"Prišlo je mnogo ljudi.", "Prišlo=PVD mnogo=OSB ljudi=OSB", ""},
    {"Janez ima toliko denarja.", "Janez=OSB ima=PVD toliko=PR4 denarja=PR4", ""},
    // A verb whose prepositional object is obligatory ("ukvarjati se s
    // čim", "temeljiti na čem"): the phrase with its preposition is that
    // object, after the verb or before it, also inside a relative clause
    // that interrupts its main clause.
    {"Janez se ukvarja s športom.", "Janez=OSB ukvarja=PVD s=PDO športom=PDO", ""},
    {"S športom se ukvarja Janez.", "S=PDO športom=PDO ukvarja=PVD Janez=OSB", ""},
    {"To temelji na dejstvih.", "To=OSB temelji=PVD na=PDO dejstvih=PDO", ""},
    {"Janez je seznanil Metko z dejstvi.", "Janez=OSB seznanil=PVD Metko=PR4 z=PDO dejstvi=PDO", ""},
    {"Razlaga, ki se sklicuje na dejavnik, je prekratka.",
     "Razlaga=OSB ki=VEZ sklicuje=PVD na=PDO dejavnik=PDO je=PVD prekratka=PDO", ""},
    // A noun is the subject of a first- or second-person predicate only as
    // a masculine plural naming "we" or "you"; otherwise the accusative or
    // genitive reading of the same form wins.
    {"Živali cepimo trikrat.", "Živali=PR4 cepimo=PVD", ""},
    {"Darilo vam izročim jutri.", "Darilo=PR4 vam=PR3 izročim=PVD", ""},
    {"Segrejemo žlico olja.", "Segrejemo=PVD žlico=PR4 olja=PR4", ""},
    {"Ta pogoj postavljamo vsem.", "Ta=PR4 pogoj=PR4 postavljamo=PVD", ""},
    {"Novinarji smo skeptični.", "Novinarji=OSB smo=PVD", ""},
    // A predicative adverb or adjective with an infinitive, on its own and
    // as the clause after a comma.
    {"Treba je vedeti.", "je=PVD vedeti=PVD", ""},
    {"Janez je prišel, ker je bilo mogoče priti.", "Janez=OSB prišel=PVD ker=VEZ bilo=PVD priti=PVD", ""},
    {"Tujce je treba spoštovati.", "Tujce=PR4 je=PVD spoštovati=PVD", ""},
    // A comparing "kot" with a noun phrase of any case is an adverbial of
    // the clause (the role or capacity of something), not a subject or an
    // object; with an adverb it is a free adverb of its own.
    {"Kot predsednik je Janez odgovoren.", "Kot=PDO predsednik=PDO je=PVD Janez=OSB", ""},
    {"Nastopili so kot uvozniki.", "Nastopili=PVD kot=PDO uvozniki=PDO", ""},
    {"Zdravniki utrujenosti ne obravnavajo kot bolezen.",
     "Zdravniki=OSB utrujenosti=PR2 obravnavajo=PVD kot=PDO bolezen=PDO", ""},
    {"Uporabljajo jih kot uradno valuto.", "jih=PR4 kot=PDO valuto=PDO", ""},
    {"Janez je prišel kot vedno.", "Janez=OSB prišel=PVD kot=CLE vedno=CLE", ""},
    {"Janez je bolje igral kot Peter.", "Janez=OSB igral=PVD kot=PDO Peter=PDO", ""},
    // Before a preposition "kot" joins it as one preposition; with an
    // adjective or a numeral standing alone it is a free adverb; it opens a
    // clause of comparison at the sentence's start and after a comma.
    {"Ležala je na tleh kot ob koncu filma.", "Ležala=PVD kot=PDO ob=PDO koncu=PDO", ""},
    {"Kot prvi je prišel Janez.", "Kot=CLE prvi=CLE prišel=PVD Janez=OSB", ""},
    {"Kot je dejal, Janez pride jutri.", "Kot=VEZ dejal=PVD Janez=OSB pride=PVD", ""},
    {"Janez je večji, kot je Metka.", "Janez=OSB kot=VEZ je=PVD Metka=OSB", ""},
    {"Janez pride jutri, tako kot je dejal.", "Janez=OSB pride=PVD kot=VEZ dejal=PVD", ""},
    // A finite verb with a subject that agrees with it makes the clause,
    // where the same words also read as a noun with a genitive or an
    // object ("dela" of "delo", "poteka" of "potek", "misli" of "misel");
    // a subject that does not agree leaves the phrase.
    {"Janez dela.", "Janez=OSB dela=PVD", ""},
    {"Delo poteka.", "Delo=OSB poteka=PVD", ""},
    {"Janez misli na Metko.", "Janez=OSB misli=PVD na=PDO Metko=PDO", ""},
    {"Otroci dela.", "Otroci=OSB dela=OSB", ""},
    // The same before a further clause: the first clause keeps its verb
    // rather than be the phrase that the next clause's verb takes.
    {"Janez dela vsak dan, počiva pa ob nedeljah.", "Janez=OSB dela=PVD počiva=PVD ob=PDO nedeljah=PDO", ""},
    {"Janez dela, Metka pa počiva.", "Janez=OSB dela=PVD Metka=OSB počiva=PVD", ""},
    // The imperative of "biti" as the copula; a preposition fused with the
    // plural pronoun ("zanje" = za + nje); an acronym as the noun of a
    // prepositional phrase.
    {"Bodite previdni.", "Bodite=PVD previdni=PDO", ""},
    {"Ne bodite žalostni.", "bodite=PVD žalostni=PDO", ""},
    {"Zanje je skrbel Janez.", "skrbel=PVD Janez=OSB", ""},
    {"Vstop v EU bo vplival na trg.", "Vstop=OSB EU=OSB vplival=PVD trg=PDO", ""},
    // An idiom of a preposition and an adjective is a free adverb, and the
    // same words still make a phrase with a noun after them.
    // An ellipsis ends a sentence as a full stop does.
    {"Janez je prišel ...", "Janez=OSB prišel=PVD", ""},
    {"Janez je prišel…", "Janez=OSB prišel=PVD", ""},
    {"Ostal je na tujem.", "Ostal=PVD na=CLE tujem=CLE", ""},
    {"Prišel je na novo delovno mesto.", "Prišel=PVD na=PDO novo=PDO mesto=PDO", ""},
    // A preposition with an adjective standing for a noun is a free adverb,
    // but not where a noun of the adjective's case follows.
    {"Prireditev je namenjena za starejše.", "Prireditev=OSB za=CLE starejše=CLE", ""},
    {"Prireditev je namenjena za zelo mlade.", "Prireditev=OSB za=CLE zelo=CLE mlade=CLE", ""},
    {"Janez se razlikuje od drugih ljudi.", "Janez=OSB razlikuje=PVD od=PDO drugih=PDO ljudi=PDO", ""},
    // So is a possessive pronoun, the reflexive "svoj" too.
    {"Njihov ritem se ne ujema z našim.", "ritem=OSB ujema=PVD z=CLE našim=CLE", ""},
    {"Vedno je bil pri svojih.", "bil=PVD pri=CLE svojih=CLE", ""},
    {"Prišel je z našim avtom.", "Prišel=PVD z=PDO našim=PDO avtom=PDO", ""},
    // A general or indefinite pronoun stands for a noun after a preposition,
    // and stays the modifier of a noun of its case after it.
    {"To velja za vse.", "To=OSB velja=PVD za=PDO vse=PDO", ""},
    {"Z vsemi ostalimi se strinjam.", "strinjam=PVD", ""},
    {"Pri vseh ostalih je tako.", "je=PVD", ""},
    {"Govoril je z obema.", "Govoril=PVD z=PDO obema=PDO", ""},
    {"Za vse ljudi velja isto.", "Za=PDO vse=PDO ljudi=PDO velja=PVD", ""},
    // An adjective in the genitive plural stands for a noun: the genitive
    // of quantity, an attribute, an object; not where its noun follows.
    {"Večina navzočih je podprla predlog.", "Večina=OSB navzočih=OSB podprla=PVD predlog=PR4", ""},
    {"Nekaj prisotnih je odšlo.", "Nekaj=OSB prisotnih=OSB odšlo=PVD", ""},
    {"Janez je poslušal glas navzočih.", "Janez=OSB glas=PR4 navzočih=PR4", ""},
    {"Janez je kupil nekaj novih knjig.", "Janez=OSB nekaj=PR4 novih=PR4 knjig=PR4", ""},
    // A present participle with its "se" in front of its noun: the "se" is
    // a word of the phrase, not the clause's reflexive.
    {"Pomagamo razvijajočim se državam.", "Pomagamo=PVD razvijajočim=PR3 se=PR3 državam=PR3", ""},
    {"To so razvijajoče se države.", "To=OSB razvijajoče=PR1 se=PR1 države=PR1", ""},
    {"Razvijajoče se države so revne.", "Razvijajoče=OSB se=OSB države=OSB so=PVD", ""},
    // Not on yet.
    {"Prvo dozo damo jeseni, drugo pa spomladi.", "dozo=PR4 damo=PVD drugo=PR4 spomladi=PDO",
     "the comma joins \"jeseni, drugo\" into one subject, which scores above the piece with its verb left out"},
    {"Tako Janez kot Metka sta prišla.", "Janez=OSB Metka=OSB prišla=PVD",
     "a coordination by a two-part conjunction gets no dual or plural number"},
    {"Mlajši plodovi so okusnejši od starejših.", "plodovi=OSB so=PVD od=CLE starejših=CLE",
     "\"plodovi\" also reads as an adjective, and \"mlajši plodovi\" as a verbless member of two adjectives"},
    {"Opazujemo spreminjajoče se razmere.", "Opazujemo=PVD spreminjajoče=PR4 se=PR4 razmere=PR4",
     "the clause's reflexive \"se\" with \"razmere\" as its subject scores above the phrase as the object"},
    {"Janez ima 5 knjig.", "Janez=OSB ima=PVD 5=PR4 knjig=PR4",
     "a number in figures with its noun is read as an amount, an adverbial (PDO)"},
};

class StavkiSL : public ::testing::Test, public testna::RCelotnaAnaliza<PrAnalizaSL> {
 protected:
  static void SetUpTestSuite() { NaloziLeksikon(); }
  static void TearDownTestSuite() { SprostiLeksikon(); }
  void SetUp() override { Vzpostavi(); }

  // The sentence's sequence of parts: what a complete analysis writes.
  std::string Zaporedje() const {
    std::string z;
    for (int32_t o = 0; o < izhod->steviloOdstavkov; ++o)
      if (izhod->besediloOdstavka[o] > 0) z += izhod->VrniNiz(izhod->besediloOdstavka[o]);
    return z;
  }

  void Preveri(const Stavek& s) {
    SCOPED_TRACE(std::string(s.besedilo) + (*s.caka ? std::string(" (") + s.caka + ")" : ""));
    Analiziraj(s.besedilo);
    std::vector<std::string> analize;
    std::string izpis;
    for (int32_t c = 0; c < izhod->steviloStavkov; ++c) {
      analize.push_back(izhod->analizaStavka[c] > 0 ? izhod->VrniNiz(izhod->analizaStavka[c]) : "");
      izpis += "\n  " + analize.back();
    }
    const std::string zaporedje = Zaporedje();
    EXPECT_TRUE(!zaporedje.empty() && zaporedje != "?") << "no complete analysis; the clauses:" << izpis;
    const std::vector<vloge::T_VLOGA_BESEDE> v = vloge::VlogeBesed(analize, izhod->steviloBesed);
    std::istringstream pricakovane(s.vloge);
    for (std::string par; pricakovane >> par;) {
      const size_t enacaj = par.find('=');
      ASSERT_NE(enacaj, std::string::npos) << par;
      const std::string beseda = Utf8VEntitete(par.substr(0, enacaj)), vloga = par.substr(enacaj + 1);
      int32_t w = 0;
      while (w < izhod->steviloBesed && Beseda(w) != beseda) ++w;
      ASSERT_LT(w, izhod->steviloBesed) << "no word " << par;
      EXPECT_EQ(v[size_t(w)].vloga, vloga) << "the role of " << par.substr(0, enacaj) << "; the clauses:" << izpis;
    }
  }
};

TEST_F(StavkiSL, GetTheirClauseStructureAndRoles) {
  for (const Stavek& s : kStavki)
    if (*s.caka == 0) Preveri(s);
}

// A verb of saying before a colon takes the quotation after it as what it
// says (an empty speech member marks its place), whatever other slots the
// verb has.
TEST_F(StavkiSL, VerbOfSayingTakesTheQuotationAfterItsColon) {
  for (const char* besedilo : {"Janez poudarja: »Pridem jutri.«", "Janez meni: »Pridem jutri.«"}) {
    SCOPED_TRACE(besedilo);
    Analiziraj(besedilo);
    ASSERT_GT(izhod->steviloStavkov, 0);
    ASSERT_GT(izhod->analizaStavka[0], 0);
    EXPECT_NE(std::string(izhod->VrniNiz(izhod->analizaStavka[0])).find("GOV:(-ZBR:())"), std::string::npos)
        << izhod->VrniNiz(izhod->analizaStavka[0]);
  }
}

// A participle phrase between commas that agrees neither with the first
// piece's head nor, for a subject, with the predicate after it joins no
// sequence: the sentence keeps no complete analysis.
TEST_F(StavkiSL, AnInsertedPhraseThatDoesNotAgreeJoinsNothing) {
  for (const char* besedilo : {"Človeku, rojen v Kranju, je prišel.", "Človek, rojen v Kranju, je prišla.",
                                "Z očetom, utrujeno od dela, smo šli domov.",
                                "Včeraj je Janez, utrujena od dela, zaspal."}) {
    SCOPED_TRACE(besedilo);
    Analiziraj(besedilo);
    const std::string zaporedje = Zaporedje();
    EXPECT_TRUE(zaporedje.empty() || zaporedje == "?") << zaporedje;
  }
}

TEST_F(StavkiSL, DISABLED_PendingSentences) {
  for (const Stavek& s : kStavki)
    if (*s.caka != 0) Preveri(s);
}

}  // namespace
