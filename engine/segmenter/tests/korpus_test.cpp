// Sentence splits of real paragraphs (the LibreOffice help corpus), checked
// by hand: one line per sentence, tokens separated by " | ".
#include <gtest/gtest.h>

#include <string>

#include "engine/segmenter/tests/pomoc.h"

namespace {

// Runs whole Slovenian paragraphs through the segmenter and compares the complete split with an
// expected text. Each table entry pairs a paragraph with its sentences; the helper converts the
// paragraph to entity text, segments it and turns every token back into UTF-8. Since the full
// output is compared, a change to one rule shows up wherever it moves a token or sentence
// boundary. Token kinds and segment flags are not rendered, so they are not checked here.
struct Odstavek {
  // Written in UTF-8, while the segmenter works on entity text; its token offsets therefore count
  // bytes of the converted text, not of this string.
  const char* besedilo;
  // Every sentence ends with a line break, the last one too, so the literal must close on a new
  // line.
  const char* stavki;
};

// Raw literals keep quotation marks and the backslash of "C:\Temp" as written. A point stays in
// the token of a listed abbreviation such as "npr." and of an ordinal such as "31." before
// "decembra"; a point that ends a sentence is a token of its own. In "itn. po" the small letter
// lets the sentence go on, whereas "itn." at the end of a text closes it with no separate point.
const Odstavek ODSTAVKI[] = {
  {R"__(Dokumentacija knjižnice je na voljo na spletnem naslovu http://www.access2base.com (v angl.) .)__",
   R"__(Dokumentacija | knjižnice | je | na | voljo | na | spletnem | naslovu | http://www.access2base.com | ( | v | angl. | ) | .
)__"},
  {R"__(Moduli se običajno delijo glede na funkcionalnost, kot je npr. interakcija z uporabnikom ali izračuni.)__",
   R"__(Moduli | se | običajno | delijo | glede | na | funkcionalnost | , | kot | je | npr. | interakcija | z | uporabnikom | ali | izračuni | .
)__"},
  {R"__(Če želite, lahko vnesete skupaj s številko tudi veljavno enoto za čas, npr. 2 s ali 500 ms.)__",
   R"__(Če | želite | , | lahko | vnesete | skupaj | s | številko | tudi | veljavno | enoto | za | čas | , | npr. | 2 | s | ali | 500 | ms | .
)__"},
  {R"__(Metode, kot so Append, Prepend itn. po izvedbi vrnejo nov predmet polja.)__",
   R"__(Metode | , | kot | so | Append | , | Prepend | itn. | po | izvedbi | vrnejo | nov | predmet | polja | .
)__"},
  {R"__(V numeričnih izrazih predstavljajo vrednosti levo od decimalne vejice datum od 31. decembra 1899 dalje.)__",
   R"__(V | numeričnih | izrazih | predstavljajo | vrednosti | levo | od | decimalne | vejice | datum | od | 31. | decembra | 1899 | dalje | .
)__"},
  {R"__(Scientific: prikaže števila v znanstveni obliki (npr. 1,00E+03 za 1000).)__",
   R"__(Scientific | : | prikaže | števila | v | znanstveni | obliki | ( | npr. | 1,00E+03 | za | 1000 | ) | .
)__"},
  {R"__(V spodnjih primerih so izbrisane samo mape, datoteke v vrhnji oz. nadrejeni mapi (»C:\Temp«) pač ne.)__",
   R"__(V | spodnjih | primerih | so | izbrisane | samo | mape | , | datoteke | v | vrhnji | oz. | nadrejeni | mapi | ( | » | C | : | \ | Temp | « | ) | pač | ne | .
)__"},
  // A "!" alone between quotation marks is the quoted sign: it ends nothing.
  {R"__(Znak za deklaracijo vrste je »!«.)__",
   R"__(Znak | za | deklaracijo | vrste | je | » | ! | « | .
)__"},
  // The same for "..." between the quotation marks.
  {R"__(Kliknite »...« za izbiro datoteke.)__",
   R"__(Kliknite | » | ... | « | za | izbiro | datoteke | .
)__"},
  {R"__(Če je izpuščen ali nastavljen na »value« oz. »v« (vrednost) ali »price« oz. »p« (cena), funkcija zgolj vrne vrednost opcije.)__",
   R"__(Če | je | izpuščen | ali | nastavljen | na | » | value | « | oz. | » | v | « | ( | vrednost | ) | ali | » | price | « | oz. | » | p | « | ( | cena | ) | , | funkcija | zgolj | vrne | vrednost | opcije | .
)__"},
  // Formula text: points outside words end sentences; "t." is a listed abbreviation, "j" is not.
  {R"__(=REGEX("axbxcxd";"(.)x";"$1y";2) vrne "axbycxd", drugi zadetek "(.)x" (t.j. »bx«), zamenjan z zajeto skupino enega znaka (t.j. »b«), čemur sledi »y«.)__",
   R"__(= | REGEX | ( | " | axbxcxd | " | ; | " | ( | .
) | x | " | ; | " | $ | 1y | " | ; | 2 | ) | vrne | " | axbycxd | " | , | drugi | zadetek | " | ( | .
) | x | " | ( | t. | j | .
» | bx | « | ) | , | zamenjan | z | zajeto | skupino | enega | znaka | ( | t. | j | .
» | b | « | ) | , | čemur | sledi | » | y | « | .
)__"},
  // "itn." is an abbreviation that ends its sentence unless a small letter follows; here ")" follows.
  {R"__(Če v Orodja – Možnosti – Nalaganje/shranjevanje – Združljivost s HTML izberete Mozilla Firefox ali LibreOffice Writer kot možnosti izvoza, bodo ob izvozu vsi pomembni atributi pisav izvoženi kot neposredni atributi (npr. barva besedila, velikost pisave, krepko, ležeče itn.) v slogih CSS1.)__",
   R"__(Če | v | Orodja | – | Možnosti | – | Nalaganje | / | shranjevanje | – | Združljivost | s | HTML | izberete | Mozilla | Firefox | ali | LibreOffice | Writer | kot | možnosti | izvoza | , | bodo | ob | izvozu | vsi | pomembni | atributi | pisav | izvoženi | kot | neposredni | atributi | ( | npr. | barva | besedila | , | velikost | pisave | , | krepko | , | ležeče | itn.
) | v | slogih | CSS1 | .
)__"},
  {R"__(Če želite aktivno sodelovati v svetovni skupnosti LibreOffice, ste dobrodošli s svojimi razmišljanji, razpravami o funkcionalnostih, predlogi izboljšav, lastnimi prispevki za pogosto zastavljena vprašanja (FAQ), vodnike, priročnike, video vodnike itn.)__",
   R"__(Če | želite | aktivno | sodelovati | v | svetovni | skupnosti | LibreOffice | , | ste | dobrodošli | s | svojimi | razmišljanji | , | razpravami | o | funkcionalnostih | , | predlogi | izboljšav | , | lastnimi | prispevki | za | pogosto | zastavljena | vprašanja | ( | FAQ | ) | , | vodnike | , | priročnike | , | video | vodnike | itn.
)__"},
};

TEST(RezalnikKorpus, SplitsRealParagraphs) {
  // One segmenter and one record serve all entries, so a result must not depend on the paragraph
  // before it.
  Rezanje r;
  // The helper does not pass on the return code of the segmentation, so a failed call appears here
  // only as differing sentences. The paragraph is printed to identify the entry.
  for (const Odstavek& o : ODSTAVKI) EXPECT_EQ(r.StavkiUtf8(o.besedilo), o.stavki) << o.besedilo;
}

}  // namespace
