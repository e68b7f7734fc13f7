/*
 * Builds the tree of pattern elements the segmenter matches with, and holds a case-insensitive
 * comparison of byte strings. The constructor runs ZgradiDrevo, which creates the elements through
 * Ustvari, children before the composites that use them, with character sets from the settings.
 * Ustvari records each element in lastni, which owns them all, because many are shared by several
 * composites. A failed allocation sets manjka and building goes on with null pointers, so the tree
 * may be used only when stanje is 0.
 */
#include "engine/segmenter/rezalnik1.h"

#include <new>

#include "base/core/kazalnik_napredka.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalnik_stanje.h"
#include "platform/char_type.h"

namespace {

// Lower-case forms of the 256 bytes under a locale.
struct MaleCrke {
  char bajt[256];
  explicit MaleCrke(uint32_t lokal) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      char m = c;
      // A byte for which the mapping does not return exactly one byte stands for itself.
      if (plat::LCMapStringA(lokal, plat::LCMAP_LOWERCASE | plat::LCMAP_LINGUISTIC_CASING, &c, 1, &m, 1) != 1)
        m = c;
      bajt[b] = m;
    }
  }
};

}  // namespace

// Returns 0 for equal text, otherwise the 1-based position of the first difference, negative when
// a is smaller: "abc" against "abd" gives -3. A terminator at the same place in both ends the
// comparison as equal before n is reached.
int32_t PrimerjajNBrezVelikosti(const char* a, const char* b, uint64_t n, uint32_t lokal) {
  // Built once, on the first call, and only for locale 0; other locales map each character anew.
  static const MaleCrke privzete(0);
  // The result is signed, so bytes from 0x80 up order before ASCII.
  auto mala = [&](char c) -> signed char {
    if (lokal == 0) return static_cast<signed char>(privzete.bajt[static_cast<unsigned char>(c)]);
    char m = c;
    if (plat::LCMapStringA(lokal, plat::LCMAP_LOWERCASE | plat::LCMAP_LINGUISTIC_CASING, &c, 1, &m, 1) != 1) m = c;
    return static_cast<signed char>(m);
  };
  for (uint64_t i = 0; i < n; ++i) {
    if (a[i] == 0 && b[i] == 0) return 0;
    const signed char x = mala(a[i]);
    const signed char y = mala(b[i]);
    if (x != y) return x > y ? static_cast<int32_t>(i + 1) : -static_cast<int32_t>(i + 1);
  }
  return 0;
}

// Creates an element and hands it to lastni. On failure it returns null and sets manjka instead of
// throwing, so callers need no check unless they use the pointer themselves.
template <class E, class... A>
E* PrRezalnik1::Ustvari(A&&... argumenti) {
  E* e = new (std::nothrow) E(static_cast<A&&>(argumenti)...);
  if (!e) {
    manjka = true;
    return nullptr;
  }
  if (lastni.stevilo == lastni.kapaciteta && lastni.Rezerviraj(lastni.stevilo + 1, false) < 0) {
    // The element is not in lastni yet, so the destructor would not find it.
    delete e;
    manjka = true;
    return nullptr;
  }
  lastni.tabela[lastni.stevilo++] = e;
  return e;
}

PrRezalnik1::PrRezalnik1(PrZbirka* zbirka, const char* const* kratice, const char* const* koncneKratice,
                         const T_NASTAVITVEREZALNIKA& nastavitve)
    : PrRezalnik(zbirka), seznamKratic(kratice), seznamKoncnihKratic(koncneKratice), lastni(128) {
  ZgradiDrevo(nastavitve);
  // Set to 0 only when every element was created.
  if (!manjka) stanje = 0;
}

PrRezalnik1::~PrRezalnik1() {
  // Elements are deleted directly, in reverse order of creation, and not through Sprosti: a shared
  // child such as the dot of ipv4 and gostitelj would be released once by each parent.
  for (uint64_t i = lastni.stevilo; i-- > 0;) delete lastni.tabela[i];
}

// The numbers passed to S and Maska are field indexes of the settings, with PoljeZPrivzetim
// supplying the text. A composite takes its children's pointers when it is constructed, so moving
// a child below its parent breaks the tree.
void PrRezalnik1::ZgradiDrevo(const T_NASTAVITVEREZALNIKA& n) {
  auto S = [&](int polje) { return PoljeZPrivzetim(n, polje); };
  auto Maska = [&](int polje) { return Ustvari<RRegElMaskaSGML>(S(polje)); };
  using Stevnik = RRegElStevnikCeli10P<char>;

  presledek = Ustvari<RRegElPresledekSGML>(false);
  locilo = Ustvari<RRegElLociloSGML>(false);
  presledekAliLocilo = Ustvari<RRegElPresledekAliLociloSGML>(false);

  RRegElMaskaSGML* plus = Maska(0);
  RRegElMaskaSGML* minus = Maska(1);
  RRegElMaskaSGML* plusMinus = Maska(2);
  RRegElMaskaSGML* eksponentPlus = Maska(7);
  RRegElMaskaSGML* eksponentMinus = Maska(8);
  RRegElMaskaSGML* locilaSkupin = Maska(4);
  RRegElMaskaSGML* decimalnaLocila = Maska(5);

  // Entries 0 to 9 are the plain digits and 10 to 15 the hexadecimal letters in both cases, so the
  // index is the digit's value. The first ten also serve dates, IPv4 addresses and the plain
  // integer.
  RRegElementP<char>* stevke[16] = {};
  for (int i = 0; i < 10; ++i) {
    const char znak = static_cast<char>('0' + i);
    stevke[i] = Ustvari<RRegElZnakSGML>(&znak, uint64_t{1}, false);
  }
  static const char* const HEKSADECIMALNE[6] = {"aA", "bB", "cC", "dD", "eE", "fF"};
  for (int i = 0; i < 6; ++i) stevke[10 + i] = Ustvari<RRegElMaskaSGML>(HEKSADECIMALNE[i]);
  RRegElementP<char>* razredi[10];
  // Digit sets from the settings, used for numbers, fractions and times instead of the fixed
  // digits above.
  for (int i = 0; i < 10; ++i) razredi[i] = Maska(10 + i);
  RRegElementP<char>* desetiske[10];
  for (int i = 0; i < 10; ++i) desetiske[i] = stevke[i];

  auto* celo = Ustvari<Stevnik>(desetiske);
  auto* celoRazred = Ustvari<Stevnik>(razredi);
  // celoRazred is also used by racionalno, as the signs are by both number patterns, so its value
  // must be read before the other pattern runs.
  auto* celoSkupine = Ustvari<RRegElStevnikCeli10LTP>(celoRazred, locilaSkupin);

  RRegElMaska* rimske[9];
  for (int i = 0; i < 9; ++i) rimske[i] = Maska(20 + i);
  rimsko = Ustvari<RRegElStevnikRimskiP>(rimske);

  // Day, month and year need an integer element each, because the date check compares their values
  // after all have matched.
  auto* dan = Ustvari<Stevnik>(desetiske);
  auto* mesec = Ustvari<Stevnik>(desetiske);
  auto* leto = Ustvari<Stevnik>(desetiske);
  RRegElMaskaSGML* locilaDatuma = Maska(35);
  datum = Ustvari<RRegElDatumP>(static_cast<int32_t>(n.oblikeDatuma), dan, mesec, leto, locilaDatuma, presledek);

  auto* pika = Ustvari<RRegElZnakSGML>(".", uint64_t{1}, false);
  ipv4 = Ustvari<RRegElIPv4NaslovP<char>>(desetiske, pika);

  auto* dvopicje = Ustvari<RRegElZnakSGML>(":", uint64_t{1}, false);
  auto* odstotek = Ustvari<RRegElZnakSGML>("%", uint64_t{1}, false);
  // Inside a URL the percent sign before an IPv6 zone is itself percent-encoded, hence a second
  // address element that differs only in this child.
  auto* odstotekURL = Ustvari<RRegElNizSGML>("%25");
  auto* znakObmocja = Ustvari<RRegElIPv6IDObmocjaZnakSGML>();
  auto* obmocje = Ustvari<RRegElPonavljanjeP<char>>(znakObmocja, uint64_t{0}, UINT64_MAX, true);
  ipv6 = Ustvari<RRegElIPv6NaslovP<char>>(stevke, dvopicje, odstotek, obmocje);
  ipv6URL = Ustvari<RRegElIPv6NaslovP<char>>(stevke, dvopicje, odstotekURL, obmocje);

  auto* levi = Ustvari<RRegElZnakSGML>("[", uint64_t{1}, false);
  auto* desni = Ustvari<RRegElZnakSGML>("]", uint64_t{1}, false);
  auto* znakGostitelja = Ustvari<RRegElDNSNaslovZnakSGML>(true);
  gostitelj = Ustvari<RRegElDNSNaslovP<char>>(false, znakGostitelja, pika);

  // The longer name comes first, since "http" would also match the beginning of "https".
  auto* http = Ustvari<RRegElVejitevNizovSGML>("https", "http", nullptr);
  auto* ftp = Ustvari<RRegElNizSGML>("ftp");
  auto* mailto = Ustvari<RRegElNizSGML>("mailto");
  auto* file = Ustvari<RRegElNizSGML>("file");
  auto* dvopicjeURL = Ustvari<RRegElZnakSGML>(":", uint64_t{1}, false);
  auto* posevnica = Ustvari<RRegElZnakSGML>("/", uint64_t{1}, false);

  auto* znakUporabnika = Ustvari<RRegElURLUporabnikZnakSGML>();
  auto* uporabnik = Ustvari<RRegElPonavljanjeP<char>>(znakUporabnika, uint64_t{1}, UINT64_MAX, true);
  auto* znakGesla = Ustvari<RRegElURLGesloZnakSGML>();
  auto* geslo = Ustvari<RRegElPonavljanjeP<char>>(znakGesla, uint64_t{1}, UINT64_MAX, true);
  auto* znakPoti = Ustvari<RRegElURLPotZnakSGML>();

  auto* vprasaj = Ustvari<RRegElZnakSGML>("?", uint64_t{1}, false);
  auto* lojtra = Ustvari<RRegElZnakSGML>("#", uint64_t{1}, false);
  auto* pot = Ustvari<RRegElURLPotP>(znakPoti, vprasaj, lojtra);

  url = Ustvari<RRegElURLNaslovP>(http, ftp, mailto, file, dvopicjeURL, posevnica, uporabnik, geslo, nullptr, levi,
                                  desni, ipv4, ipv6URL, gostitelj, celo, pot);
  auto* afna = Ustvari<RRegElZnakSGML>("@", uint64_t{1}, false);
  // The constructor was given null for this child, so it is filled in here; url itself is null if
  // its allocation failed.
  if (url) url->afna = afna;

  eposta = Ustvari<RRegElEPostaNaslovP>(uporabnik, afna, levi, desni, ipv4, ipv6, gostitelj);

  RRegElMaskaSGML* enoznakovni = Maska(33);
  RRegElMaskaSGML* predpona = Maska(29);
  RRegElMaskaSGML* oci = Maska(30);
  RRegElMaskaSGML* nos = Maska(31);
  RRegElMaskaSGML* usta = Maska(32);
  smesko = Ustvari<RRegElSmeskoP>(enoznakovni, predpona, oci, nos, usta);

  auto* stevec = Ustvari<Stevnik>(razredi);
  RRegElMaskaSGML* crte = Maska(3);
  auto* imenovalec = Ustvari<Stevnik>(razredi);
  auto* ulomek = Ustvari<RRegElUlomekP>(stevec, crte, imenovalec);

  racionalno = Ustvari<RRegElSteviloRacionalnoP>(plus, minus, plusMinus, celoRazred, presledek, ulomek);

  auto* decimalke = Ustvari<Stevnik>(razredi);
  RRegElMaskaSGML* eksponent = Maska(6);
  auto* stevkeEksponenta = Ustvari<Stevnik>(razredi);
  decimalno = Ustvari<RRegElSteviloDecimalnoP>(plus, minus, plusMinus, celoSkupine, decimalnaLocila, decimalke,
                                               eksponent, eksponentPlus, eksponentMinus, stevkeEksponenta);

  auto* ure = Ustvari<Stevnik>(razredi);
  auto* minute = Ustvari<Stevnik>(razredi);
  auto* sekunde = Ustvari<Stevnik>(razredi);
  auto* delSekunde = Ustvari<Stevnik>(razredi);
  RRegElMaskaSGML* locilaCasa = Maska(36);
  // Shares the decimal separators with decimalno, so one setting governs both fractions of a
  // second and decimal numbers.
  cas = Ustvari<RRegElCasP>(ure, minute, sekunde, delSekunde, locilaCasa, decimalnaLocila);

  RRegElMaskaSGML* telefonStevke = Maska(40);
  const char* plusTelefona = S(41);
  auto* telefonPlus = Ustvari<RRegElZnakSGML>(plusTelefona, RNizU::VSE, false);
  RRegElMaskaSGML* oklepaji = Maska(42);
  RRegElMaskaSGML* zaklepaji = Maska(43);
  RRegElMaskaSGML* telefonLocila = Maska(44);
  telefon = Ustvari<RRegElTelefonskaStevilkaP>(telefonStevke, telefonPlus, oklepaji, zaklepaji, telefonLocila,
                                               presledek);

  auto* simboli = Ustvari<RRegElVejitevNizovSGML>(S(45), RNizU::VSE);
  RRegElMaskaSGML* kemijskeStevke = Maska(46);
  RRegElMaskaSGML* naboji = Maska(47);
  spojina = Ustvari<RRegElKemijskaSpojinaP>(simboli, kemijskeStevke, naboji);

  // Done last, when these five elements and all their children exist.
  zacetekRimskega.Izracunaj(rimsko);
  zacetekDatuma.Izracunaj(datum);
  zacetekRacionalnega.Izracunaj(racionalno);
  zacetekDecimalnega.Izracunaj(decimalno);
  zacetekCasa.Izracunaj(cas);
}
