// The dictionary text files: names and folders, opening, the line readers
// of the seven kinds and the loader.
//
// A line that breaks its grammar or a limit is refused with a report of its
// file and number, and reading goes on with the next line; the tables only
// ever hold entries whose texts and indexes are within their limits.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/io/med_fiz_datoteka.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/slovar_datoteke.h"
#include "engine/lexicon/slovar_dnevnik.h"
#include "engine/lexicon/slovar_vrstice.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "platform/file_name.h"
#include "platform/wait.h"

namespace {

constexpr int32_t kNajdaljse = PrUporabniskiSlovar::NAJDALJSE_BESEDILO;
constexpr uint64_t kBlok = 4096;

// Capacities of a loaded dictionary.
constexpr int32_t kRastPar = 500;
// These tables get their size once, in Nalozi, and do not grow during reading; a full one ends the
// reading of its file. Only the ST, BE and GE tables grow, by kRastPar entries at a time.
constexpr int32_t kKapacitetaZV = 1200;
constexpr int32_t kKapacitetaSI = 3000;
constexpr int32_t kKapacitetaSK = 500;
constexpr int32_t kKapacitetaElementov = 1000;
constexpr int32_t kKapacitetaAkcij = 2000;
constexpr int32_t kKapacitetaAN = 1000;

// A piece of a line: [z, z + n).
struct Kos {
  // A piece owns nothing and has no closing 0. It points into the reader's line buffer, so it must
  // be cut after the line has been cleaned in place, and used or stored before the next line is
  // read.
  const char* z;
  int32_t n;
};

// The line with every byte below 32 dropped (ST, BE, GE, SI), in place.
void OdstraniKrmilne(RBralnikVrstic& b) {
  // Tabs go as well, without a space in their place: "a", tab, "b" becomes "ab". The write index k
  // never passes the read index i, which is what makes the work in place possible.
  uint32_t k = 0;
  for (uint32_t i = 0; i < b.dolzina; ++i) {
    if (static_cast<unsigned char>(b.vrstica[i]) >= 32) b.vrstica[k++] = b.vrstica[i];
  }
  b.dolzina = k;
  b.vrstica[k] = 0;
}

// The line with carriage returns dropped (ZV, SK, AN), in place.
void OdstraniCR(RBralnikVrstic& b) {
  uint32_t k = 0;
  for (uint32_t i = 0; i < b.dolzina; ++i) {
    if (b.vrstica[i] != '\r') b.vrstica[k++] = b.vrstica[i];
  }
  b.dolzina = k;
  b.vrstica[k] = 0;
}

// Reads the next line that is not empty and not refused for its length or
// encoding: false at the end of the data or at a "$" line.
bool NaslednjaVrstica(RBralnikVrstic& b, bool krmilne) {
  while (b.Naslednja()) {
    // The "$" test looks at the raw line, before control bytes are dropped and before the length
    // and encoding tests, so a "$" line ends the data even when it is too long.
    if (b.dolzina > 0 && b.vrstica[0] == '$') return false;
    if (b.predolga) {
      b.Zavrni("line too long");
      continue;
    }
    if (b.tujKod) {
      b.Zavrni("not entity text (a 0 byte or a byte from 128 up: wrong encoding)");
      continue;
    }
    if (krmilne) {
      OdstraniKrmilne(b);
    } else {
      OdstraniCR(b);
    }
    // A line that held nothing but dropped bytes, such as a lone carriage return, is passed over
    // without a report.
    if (b.dolzina == 0) continue;
    return true;
  }
  return false;
}

// A NUL-terminated copy of a piece in a buffer of kNajdaljse + 1 bytes.
const char* Kopija(Kos k, char* cilj) {
  // The cut to kNajdaljse only protects the buffer. Callers refuse longer pieces beforehand, so
  // that no text is shortened silently.
  const int32_t n = std::min(k.n, kNajdaljse);
  std::memcpy(cilj, k.z, size_t(n));
  cilj[n] = 0;
  return cilj;
}

// Position of the first `znak` in the piece, or -1.
int32_t Najdi(Kos k, char znak) {
  // An empty piece gives -1. The length must not be negative, since the cast to size_t would turn
  // it into a huge one.
  const void* p = std::memchr(k.z, znak, size_t(k.n));
  return p == nullptr ? -1 : int32_t(static_cast<const char*>(p) - k.z);
}

// A UTF-16 file is not entity text: it is reported and skipped whole.
bool PreskociUtf16(RBralnikVrstic& b) {
  if (!b.JeUtf16()) return false;
  b.Opomni("UTF-16 text, not entity text: file skipped");
  return true;
}

// True, with the report "the <kaj> is full: reading stops", when the table
// has no room for another entry.
template <class Tabela>
bool JePolna(const Tabela& tabela, RBralnikVrstic& b, const char* kaj) {
  // The readers ask this after they have fetched a line, so a file that fills the table exactly
  // ends without a report.
  if (tabela.stevilo < tabela.kapaciteta) return false;
  char razlog[96];
  std::snprintf(razlog, sizeof razlog, "the %s is full: reading stops", kaj);
  b.Zavrni(razlog);
  return true;
}

// A lemma pattern resolved through the lexicon: entry and tag id (0, -1
// when it does not resolve).
void Razresi(PrZbirka* zbirka, const char* vzorec, int32_t* idGesla, int32_t* idOznake) {
  *idGesla = 0;
  *idOznake = -1;
  // Without a lexicon the outputs keep 0 and -1, the same pair as for a lemma that is not found.
  if (zbirka == nullptr) return;
  int32_t g = 0, t = -1;
  zbirka->NajdiGesloPoVzorcu(vzorec, &g, &t);
  *idGesla = g;
  *idOznake = t;
}

// Nalozi empties the path of a dictionary whose name could not be built; OdpriDatoteko then
// refuses it and that table stays empty.
bool JeRezerviranaPot(const char16_t* pot) { return pot == nullptr || pot[0] == 0; }

// Builds folder + "PR" + codes + kind + extension into `pot`; false when a
// code is unknown or the name does not fit.
bool SestaviPot(const char16_t* mapa, int32_t izvor, int32_t cilj, const char* konec, char16_t* pot) {
  // A target of -1 stands for files that depend on the source language alone and puts "XX" in the
  // name: "AN.TXT" gives "PR", the source code, then "XXAN.TXT". No separator is inserted, so the
  // folder must bring its own. On failure `pot` may be left without a closing 0.
  if (izvor < 0 || izvor >= zbirka::STEVILO_JEZIKOV || cilj < -1 || cilj >= zbirka::STEVILO_JEZIKOV) return false;
  char ime[32];
  std::snprintf(ime, sizeof ime, "PR%s%s%s", zbirka::KodeJezikov[izvor], cilj < 0 ? "XX" : zbirka::KodeJezikov[cilj],
                konec);
  int32_t n = 0;
  for (; mapa != nullptr && mapa[n] != 0; ++n) {
    // The test on n + 1 keeps one place free for the closing 0.
    if (n + 1 >= PrUporabniskiSlovar::DOLZINA_POTI) return false;
    pot[n] = mapa[n];
  }
  for (const char* c = ime; *c != 0; ++c) {
    if (n + 1 >= PrUporabniskiSlovar::DOLZINA_POTI) return false;
    pot[n++] = char16_t(static_cast<unsigned char>(*c));
  }
  pot[n] = 0;
  return true;
}

}  // namespace

int64_t ZigSlovarja(const char16_t* pot) {
  std::string ime;
  struct stat s {};
  // A missing path, a name that cannot be converted and a failed stat all give 0, which
  // PreberiPare never accepts as a reason to skip reading.
  if (JeRezerviranaPot(pot) || !plat::NativeFileName(pot, &ime) || ::stat(ime.c_str(), &s) != 0) return 0;
  // Any rewrite (a new file renamed in place) changes the identity, the
  // nanosecond time or the size.
  uint64_t h = 1469598103934665603ull;
  for (uint64_t v : {uint64_t(s.st_dev), uint64_t(s.st_ino), uint64_t(s.st_size), uint64_t(s.st_mtim.tv_sec),
                     uint64_t(s.st_mtim.tv_nsec), uint64_t(s.st_ctim.tv_nsec)}) {
    h = (h ^ v) * 1099511628211ull;
  }
  return int64_t(h | 1);  // never 0, which means unknown
}

// For reading there is one attempt, and a missing file is simply -1. For writing the file is
// created if needed and tried ten times, with a random wait of 0 to 90 after each failure, so that
// programs competing for it do not retry in step. The last status stays in datoteka->stanje.
int32_t PrUporabniskiSlovar::OdpriDatoteko(RMedFizDatoteka* datoteka, const char16_t* pot, int32_t zaPisanje) {
  if (datoteka == nullptr || JeRezerviranaPot(pot)) return -1;
  if (zaPisanje == 0) {
    datoteka->stanje = datoteka->datoteka.Odpri(pot, DATOTEKA_BRANJE | DATOTEKA_DELJENOBRANJE | DATOTEKA_ZAPOREDNO);
    return JeNapaka(datoteka->stanje) ? -1 : 0;
  }
  for (int poskus = 0; poskus < 10; ++poskus) {
    datoteka->stanje = datoteka->datoteka.Odpri(
        pot, DATOTEKA_BRANJE | DATOTEKA_PISANJE | DATOTEKA_USTVARI | DATOTEKA_OBSTOJECA);
    if (!JeNapaka(datoteka->stanje)) return 0;
    plat::Sleep(plat::DWORD(std::rand() % 10) * 10);
  }
  return -1;
}

int32_t PrUporabniskiSlovar::PreberiST(RDatoteka* d, PrZbirka* z, int32_t preskoci) {
  return PreberiPare(d, z, preskoci, ST);
}
int32_t PrUporabniskiSlovar::PreberiBE(RDatoteka* d, PrZbirka* z, int32_t preskoci) {
  return PreberiPare(d, z, preskoci, BE);
}
int32_t PrUporabniskiSlovar::PreberiGE(RDatoteka* d, PrZbirka* z, int32_t preskoci) {
  return PreberiPare(d, z, preskoci, GE);
}

// The first separator splits the line and later ones belong to the value: in a BE file "a:b:c"
// gives key "a" and value "b:c". Without a separator the whole line is the key and the value's
// offset is -1, whereas "a:" stores an empty value. The result is 0 when the file is read, skipped
// or cut short by a table that cannot grow, and -5 when a text cannot be stored.
int32_t PrUporabniskiSlovar::PreberiPare(RDatoteka* datoteka, PrZbirka* zbirka, int32_t preskoci, Vrsta vrsta) {
  const char16_t* pot = vrsta == ST ? potST : vrsta == BE ? potBE : potGE;
  int64_t& cas = vrsta == ST ? casST : vrsta == BE ? casBE : casGE;
  const char locilo = vrsta == ST ? '#' : ':';
  const int64_t zig = ZigSlovarja(pot);
  // Reading is skipped only when the caller allows it, the stamp is known and it equals the one
  // from the last reading; the table then keeps its entries.
  if (preskoci != 0 && zig != 0 && zig == cas) return 0;
  cas = zig;
  // Only the count goes back to 0, so the table's memory is used again. This comes before the
  // UTF-16 test, so such a file leaves an empty table.
  if (vrsta == GE) {
    tabelaGE.stevilo = 0;
  } else {
    (vrsta == ST ? tabelaST : tabelaBE).stevilo = 0;
  }
  RBralnikVrstic b(datoteka, pot);
  if (PreskociUtf16(b)) return 0;
  char kljuc[kNajdaljse + 1], vrednost[kNajdaljse + 1];
  while (NaslednjaVrstica(b, true)) {
    const Kos vse{b.vrstica, int32_t(b.dolzina)};
    const int32_t l = Najdi(vse, locilo);
    const Kos k{vse.z, l < 0 ? vse.n : l};
    const Kos v{l < 0 ? vse.z : vse.z + l + 1, l < 0 ? 0 : vse.n - l - 1};
    if (k.n > kNajdaljse || v.n > kNajdaljse) {
      b.Zavrni("text longer than 4095 bytes");
      continue;
    }
    int32_t idGesla = 0, idOznake = -1;
    // A GE key is a lemma pattern. It is resolved here, once, so that the entry carries ids; a
    // line without ":" keeps 0 and -1.
    if (vrsta == GE && l >= 0) Razresi(zbirka, Kopija(k, kljuc), &idGesla, &idOznake);
    // The key is kept except for GE entries of the shared dictionary.
    int32_t odmikKljuca = -1, odmikVrednosti = -1;
    if (vrsta != GE || nacin == 2) {
      odmikKljuca = DodajNiz(k.z, k.n);
      if (odmikKljuca < 0) return -5;
    }
    if (l >= 0) {
      odmikVrednosti = DodajNiz(Kopija(v, vrednost), v.n);
      if (odmikVrednosti < 0) return -5;
    }
    if (vrsta == GE) {
      // If the table cannot grow, the entries read so far stay and the result is still 0.
      if (tabelaGE.stevilo == tabelaGE.kapaciteta && !tabelaGE.Povecaj(tabelaGE.kapaciteta + kRastPar)) {
        b.Zavrni("the table cannot grow: reading stops");
        return 0;
      }
      tabelaGE.v[tabelaGE.stevilo++] = {idGesla, idOznake, odmikKljuca, odmikVrednosti};
    } else {
      TTabelaSlovarja<T_PAR>& t = vrsta == ST ? tabelaST : tabelaBE;
      if (t.stevilo == t.kapaciteta && !t.Povecaj(t.kapaciteta + kRastPar)) {
        b.Zavrni("the table cannot grow: reading stops");
        return 0;
      }
      t.v[t.stevilo++] = {odmikKljuca, odmikVrednosti};
    }
  }
  return 0;
}

// A line has the form "#word#word=tag+text". The first "=" ends the words and the first "+" after
// it ends the tag, so the text may contain both signs: "#a#b=T+c=d" is a unit of two words with
// tag "T" and text "c=d".
int32_t PrUporabniskiSlovar::PreberiZV(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot) {
  RBralnikVrstic b(datoteka, pot);
  if (PreskociUtf16(b)) return 0;
  char beseda[kNajdaljse + 1];
  while (NaslednjaVrstica(b, false)) {
    if (JePolna(tabelaZV, b, "unit table")) return 0;
    const Kos vse{b.vrstica, int32_t(b.dolzina)};
    const int32_t enako = Najdi(vse, '=');
    if (enako < 0) {
      b.Zavrni("no \"=\" after the words");
      continue;
    }
    const Kos ostanek{vse.z + enako + 1, vse.n - enako - 1};
    const int32_t plus = Najdi(ostanek, '+');
    if (plus < 0) {
      b.Zavrni("no \"+\" after the tag");
      continue;
    }
    const Kos oznaka{ostanek.z, plus};
    const Kos besedilo{ostanek.z + plus + 1, ostanek.n - plus - 1};
    if (oznaka.n > 19) {
      b.Zavrni("tag longer than 19 letters");
      continue;
    }
    if (besedilo.n > kNajdaljse) {
      b.Zavrni("text longer than 4095 bytes");
      continue;
    }
    // The words: one "#" may lead, then words separated by "#".
    Kos besede{vse.z, enako};
    if (besede.n > 0 && besede.z[0] == '#') {
      ++besede.z;
      --besede.n;
    }
    T_ZV enota{};
    const char* napaka = nullptr;
    if (besede.n == 0) napaka = "a unit with no words";
    // The loop also runs for a piece of length 0, so that a trailing "#" is caught: "a#=" yields
    // "a" and then an empty word, which refuses the line.
    while (napaka == nullptr && besede.n >= 0) {
      const int32_t h = Najdi(besede, '#');
      const Kos w{besede.z, h < 0 ? besede.n : h};
      if (w.n == 0) {
        napaka = "an empty word";
      } else if (enota.steviloBesed == 5) {
        napaka = "more than five words in a unit";
      } else if (w.n > kNajdaljse) {
        napaka = "text longer than 4095 bytes";
      } else {
        // A word the lexicon cannot resolve does not refuse the unit; it is kept with the ids 0
        // and -1.
        Razresi(zbirka, Kopija(w, beseda), &enota.pari[enota.steviloBesed][0], &enota.pari[enota.steviloBesed][1]);
        ++enota.steviloBesed;
      }
      if (h < 0) break;
      besede = {besede.z + h + 1, besede.n - h - 1};
    }
    if (napaka != nullptr) {
      b.Zavrni(napaka);
      continue;
    }
    // Texts are stored only once the whole line has been accepted, so a refused line adds nothing
    // to the text store. The table's count rises last, after both offsets are valid.
    enota.oznaka = DodajNiz(oznaka.z, oznaka.n);
    enota.besedilo = enota.oznaka < 0 ? -1 : DodajNiz(besedilo.z, besedilo.n);
    if (enota.besedilo < 0) return -5;
    tabelaZV.v[tabelaZV.stevilo++] = enota;
  }
  return 0;
}

// One code byte follows the ":" directly and the rest is the target: "abc:7def" has source "abc",
// code byte "7" (stored as the character's value, 55) and target "def".
int32_t PrUporabniskiSlovar::PreberiSI(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot) {
  RBralnikVrstic b(datoteka, pot);
  if (PreskociUtf16(b)) return 0;
  char besedilo[kNajdaljse + 1];
  while (NaslednjaVrstica(b, true)) {
    if (JePolna(tabelaSI, b, "id map")) return 0;
    const Kos vse{b.vrstica, int32_t(b.dolzina)};
    const int32_t l = Najdi(vse, ':');
    if (l < 0) {
      b.Zavrni("no \":\" after the source");
      continue;
    }
    // This also keeps the target's length, vse.n - l - 2, from going below 0. With "abc:7" it is
    // exactly 0 and the target is empty.
    if (l + 1 >= vse.n) {
      b.Zavrni("no code byte after \":\"");
      continue;
    }
    const Kos izvor{vse.z, l}, cilj{vse.z + l + 2, vse.n - l - 2};
    if (izvor.n > kNajdaljse || cilj.n > kNajdaljse) {
      b.Zavrni("text longer than 4095 bytes");
      continue;
    }
    T_SI par{uint8_t(vse.z[l + 1]), 0, 0};
    int32_t oznaka = 0;
    // Only the entry ids are kept; the tag ids found with them are discarded.
    Razresi(zbirka, Kopija(izvor, besedilo), &par.izvor, &oznaka);
    Razresi(zbirka, Kopija(cilj, besedilo), &par.cilj, &oznaka);
    tabelaSI.v[tabelaSI.stevilo++] = par;
  }
  return 0;
}

// Each line is first parsed into local arrays and goes into the tables only when all of it is
// valid. "_!a_b:#m1X#l2c" has two elements, "a" marked exact and "b", and two actions: kind "m" at
// position 1 with text "X", and kind "l" at position 2 with text "c".
int32_t PrUporabniskiSlovar::PreberiSK(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot) {
  RBralnikVrstic b(datoteka, pot);
  if (PreskociUtf16(b)) return 0;
  char besedilo[kNajdaljse + 1];
  while (NaslednjaVrstica(b, false)) {
    if (JePolna(tabelaSK, b, "pattern table")) return 0;
    const Kos vse{b.vrstica, int32_t(b.dolzina)};
    const int32_t l = Najdi(vse, ':');
    if (l < 0) {
      b.Zavrni("no \":\" before the actions");
      continue;
    }
    // Elements: one "_" may lead, then "[!]text" separated by "_".
    struct Element {
      int32_t natancno;
      Kos besedilo;
    } elementi[64];
    int32_t steviloElementov = 0;
    const char* napaka = nullptr;
    Kos e{vse.z, l};
    if (e.n > 0 && e.z[0] == '_') {
      ++e.z;
      --e.n;
    }
    // The test is on l, not on the remaining length, so "_:" and a trailing "_" are refused as
    // empty elements, while a line that starts with ":" skips the loop and has no elements.
    while (napaka == nullptr && l > 0) {
      const int32_t h = Najdi(e, '_');
      Kos x{e.z, h < 0 ? e.n : h};
      int32_t natancno = 0;
      if (x.n > 0 && x.z[0] == '!') {
        natancno = 1;
        ++x.z;
        --x.n;
      }
      if (x.n == 0) {
        napaka = "an empty element";
      } else if (x.n > kNajdaljse) {
        napaka = "text longer than 4095 bytes";
      } else if (steviloElementov == int32_t(std::size(elementi))) {
        napaka = "too many elements";
      } else {
        elementi[steviloElementov++] = {natancno, x};
      }
      if (h < 0) break;
      e = {e.z + h + 1, e.n - h - 1};
    }
    // Actions: one "#" may lead, then "kp text" separated by "#".
    struct Akcija {
      int32_t vrsta, polozaj;
      Kos besedilo;
    } akcije[64];
    int32_t steviloAkcij_ = 0;
    Kos a{vse.z + l + 1, vse.n - l - 1};
    if (a.n > 0 && a.z[0] == '#') {
      ++a.z;
      --a.n;
    }
    // Here the test is on the remaining length, so a trailing "#" is harmless; an empty action
    // between two "#" is still refused.
    while (napaka == nullptr && a.n > 0) {
      const int32_t h = Najdi(a, '#');
      const Kos x{a.z, h < 0 ? a.n : h};
      if (x.n < 2) {
        napaka = "an action without its kind and position";
      } else if (x.z[1] < '0' || x.z[1] > '9') {
        napaka = "an action position out of range (not a digit)";
      } else if (x.n - 2 > kNajdaljse) {
        napaka = "text longer than 4095 bytes";
      } else if (steviloAkcij_ == int32_t(std::size(akcije))) {
        napaka = "too many actions";
      } else {
        // A letter other than "m" or "l" does not refuse the line: the action is kept as
        // AKCIJA_NIC with the value 0.
        const int32_t vrsta = x.z[0] == 'm' ? AKCIJA_OZNAKA : x.z[0] == 'l' ? AKCIJA_GESLO : AKCIJA_NIC;
        const Kos t{x.z + 2, x.n - 2};
        if (vrsta == AKCIJA_OZNAKA && t.n > 19) napaka = "tag longer than 19 letters";
        akcije[steviloAkcij_++] = {vrsta, x.z[1] - '0', t};
      }
      if (h < 0) break;
      a = {a.z + h + 1, a.n - h - 1};
    }
    if (napaka != nullptr) {
      b.Zavrni(napaka);
      continue;
    }
    // Room for the whole pattern is checked before its first text is stored, so a pattern is never
    // cut in the middle. The patterns read earlier remain.
    if (elementiSK.stevilo + steviloElementov > elementiSK.kapaciteta ||
        steviloAkcij + steviloAkcij_ > kapacitetaAkcij) {
      b.Zavrni("the element or action table is full: reading stops");
      return 0;
    }
    // The pattern refers to its elements and actions by first index and count. Both first indexes
    // must be taken before the loops below raise the totals.
    T_SK vzorec{elementiSK.stevilo, steviloElementov, steviloAkcij, steviloAkcij_};
    for (int32_t i = 0; i < steviloElementov; ++i) {
      const int32_t odmik = DodajNiz(elementi[i].besedilo.z, elementi[i].besedilo.n);
      if (odmik < 0) return -5;
      elementiSK.v[elementiSK.stevilo++] = {elementi[i].natancno, odmik};
    }
    for (int32_t i = 0; i < steviloAkcij_; ++i) {
      int32_t vrsta = akcije[i].vrsta, vrednost = 0;
      Kopija(akcije[i].besedilo, besedilo);
      if (vrsta == AKCIJA_OZNAKA) {
        vrednost = zbirka != nullptr ? zbirka->VrniIdOznake(besedilo) : 0;
        // A tag text containing "*" becomes an action of its own kind. It keeps the id that the
        // look-up gave, and the log receives a note of that id rather than a refusal.
        if (std::strchr(besedilo, '*') != nullptr) {
          vrsta = AKCIJA_VZOREC;
          char opomba[64];
          std::snprintf(opomba, sizeof opomba, "tag pattern %.19s has the tag id %d", besedilo, vrednost);
          ZabeleziSlovar(pot, b.stevilka, opomba, false);
        }
      } else if (vrsta == AKCIJA_GESLO) {
        int32_t oznaka = -1;
        Razresi(zbirka, besedilo, &vrednost, &oznaka);
      }
      // The three arrays are parallel: one index describes one action, so they must be written
      // together before the count rises.
      vrsteAkcij[steviloAkcij] = vrsta;
      polozajiAkcij[steviloAkcij] = akcije[i].polozaj;
      vrednostiAkcij[steviloAkcij] = vrednost;
      ++steviloAkcij;
    }
    tabelaSK.v[tabelaSK.stevilo++] = vzorec;
  }
  return 0;
}

// A "#name" line opens a pattern and up to five element lines follow it. The open pattern is built
// in the table's first free slot and counts as an entry only when `zapri` runs, at the next "#"
// line or at the end. The loop reads lines itself instead of through NaslednjaVrstica, because it
// must tell a closing "$" from the end of the data.
int32_t PrUporabniskiSlovar::PreberiAN(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot) {
  RBralnikVrstic b(datoteka, pot);
  if (PreskociUtf16(b)) return 0;
  // The open record is the one at the table's count; -1: none, or refused.
  bool odprt = false;
  bool zavrnjen = false;
  uint32_t vrsticaZapisa = 0;
  auto zapri = [&]() {
    if (!odprt) return;
    odprt = false;
    // A pattern that received no element is reported under the number of its "#" line, and its
    // slot is cleared for the next one.
    if (tabelaAN.v[tabelaAN.stevilo].steviloElementov == 0) {
      ZabeleziSlovar(pot, vrsticaZapisa, "a phrase pattern without elements");
      tabelaAN.v[tabelaAN.stevilo] = {};
      return;
    }
    ++tabelaAN.stevilo;
  };
  bool konec = false;
  while (!konec) {
    if (!b.Naslednja()) break;
    if (b.predolga) {
      b.Zavrni("line too long");
      continue;
    }
    if (b.tujKod) {
      b.Zavrni("not entity text (a 0 byte or a byte from 128 up: wrong encoding)");
      continue;
    }
    OdstraniCR(b);
    const char* v = b.vrstica;
    const int32_t n = int32_t(b.dolzina);
    if (n == 0 || v[0] == '/') continue;
    if (v[0] == '$') {
      konec = true;
      break;
    }
    if (v[0] == '#') {
      // The previous pattern must be closed before the test for a full table, since only closing
      // it raises the count.
      zapri();
      zavrnjen = false;
      if (JePolna(tabelaAN, b, "phrase list")) return 0;
      if (n - 1 > 23) {
        b.Zavrni("pattern name longer than 23 characters");
        zavrnjen = true;
        continue;
      }
      T_VNOSSEZNAMA& z = tabelaAN.v[tabelaAN.stevilo];
      // Clearing the slot also supplies the 0 after the name, which memcpy does not write.
      z = {};
      std::memcpy(z.ime, v + 1, size_t(n - 1));
      odprt = true;
      vrsticaZapisa = b.stevilka;
      continue;
    }
    if (!odprt) {
      b.Zavrni(zavrnjen ? "element of a refused pattern" : "element before the first \"#\" line");
      continue;
    }
    T_VNOSSEZNAMA& z = tabelaAN.v[tabelaAN.stevilo];
    if (z.steviloElementov == 5) {
      b.Zavrni("more than five elements in a pattern");
      continue;
    }
    const int32_t k = z.steviloElementov;
    int32_t idGesla = 0, idOznake = -1;
    Kos besedilo{v, n};
    // "!form" asks for an exact form: the entry id becomes -1, which sets it apart from 0, and the
    // tag id stays -1.
    if (v[0] == '!') {
      besedilo = {v + 1, n - 1};
      if (besedilo.n == 0 || besedilo.n > 18) {
        b.Zavrni("an exact form must have 1 to 18 characters");
        continue;
      }
      idGesla = -1;
    } else if (v[0] == '*') {
      // "*pattern:text" resolves the part before the ":" through the lexicon and keeps the rest as
      // the element's text. Without a ":" the text is empty.
      const Kos ostanek{v + 1, n - 1};
      const int32_t l = Najdi(ostanek, ':');
      const Kos vzorec{ostanek.z, l < 0 ? ostanek.n : l};
      besedilo = l < 0 ? Kos{v + n, 0} : Kos{ostanek.z + l + 1, ostanek.n - l - 1};
      if (vzorec.n == 0 || vzorec.n > kNajdaljse) {
        b.Zavrni("a lemma pattern must have 1 to 4095 characters");
        continue;
      }
      if (besedilo.n > 19) {
        b.Zavrni("element text longer than 19 characters");
        continue;
      }
      char kopija[kNajdaljse + 1];
      Razresi(zbirka, Kopija(vzorec, kopija), &idGesla, &idOznake);
      // Entry 0 means "any entry": a lemma the lexicon does not know would
      // match every reading with the element's tag, so its pattern goes.
      if (zbirka != nullptr && idGesla == 0) {
        b.Zavrni("a lemma pattern the lexicon does not know: the pattern is left out");
        // Clearing `odprt` keeps `zapri` from counting the emptied slot, and `zavrnjen` makes the
        // pattern's remaining lines be reported as elements of a refused pattern.
        z = {};
        odprt = false;
        zavrnjen = true;
        continue;
      }
    } else if (n > 19) {
      b.Zavrni("element text longer than 19 characters");
      continue;
    }
    // The element is filled at index k before the count rises, so the count covers finished
    // elements only.
    std::memcpy(z.elementi[k], besedilo.z, size_t(besedilo.n));
    z.elementi[k][besedilo.n] = 0;
    z.idGesel[k] = idGesla;
    z.idOznak[k] = idOznake;
    z.rezervirano[k] = 0;
    ++z.steviloElementov;
  }
  // The last pattern has no "#" line after it, so it is closed here, whether a "$" or the end of
  // the data stopped the loop.
  zapri();
  if (!konec) b.Opomni("no closing \"$\" line; the patterns read are kept");
  return 0;
}

// The order is: allocate the tables, build the three paths, read the pair files, then read the
// four further kinds for the shared dictionary (mode 1). The result is -1 for another mode, -2
// when tables are already held, -3 when memory fails and -5 when a reader cannot store a text.
// From the allocation on `stanje` is -1, and it becomes 0 only when every reader has finished.
int32_t PrUporabniskiSlovar::Nalozi(const T_LTXNASTAVITVE* nastavitve, int32_t izvor, int32_t cilj, PrZbirka* zbirka,
                                    int32_t nacin_) {
  if (nacin_ != 1 && nacin_ != 2) return -1;
  nacin = nacin_;
  if (HraniTabele()) return -2;
  stanje = -1;
  const bool skupni = nacin_ == 1;
  bool ok = tabelaST.Povecaj(kRastPar) && tabelaBE.Povecaj(kRastPar) && tabelaGE.Povecaj(kRastPar);
  if (skupni) {
    ok = ok && tabelaZV.Povecaj(kKapacitetaZV) && tabelaSI.Povecaj(kKapacitetaSI) &&
         tabelaSK.Povecaj(kKapacitetaSK) && elementiSK.Povecaj(kKapacitetaElementov) &&
         PovecajAkcije(kKapacitetaAkcij) && tabelaAN.Povecaj(kKapacitetaAN);
  }
  if (!ok) {
    // Some tables may already have their memory when a later one fails, so all are released
    // together.
    Pocisti();
    return -3;
  }
  const char16_t* mapa = nastavitve == nullptr ? nullptr : skupni ? nastavitve->potZbirke : nastavitve->potSlovarja;
  const char* koncnica = skupni ? ".TXT" : ".DIC";
  // Eight bytes suffice: two letters, four for the extension and the closing 0 make seven.
  char konec[8];
  char16_t* poti[3] = {potST, potBE, potGE};
  const char* vrste[3] = {"ST", "BE", "GE"};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(konec, sizeof konec, "%s%s", vrste[i], koncnica);
    if (!SestaviPot(mapa, izvor, cilj, konec, poti[i])) {
      poti[i][0] = 0;
      ZabeleziSlovar(mapa, 0, "the dictionary's file name does not fit or a language code is unknown");
    }
  }
  // The cast Vrsta(i) ties the order of `poti` and `vrste` to the values of the enumeration, so
  // all of them must change together.
  for (int i = 0; i < 3; ++i) {
    RMedFizDatoteka datoteka(plat::INVALID_HANDLE_VALUE, kBlok);
    // A file that cannot be opened is no failure: its table stays empty and loading goes on.
    if (OdpriDatoteko(&datoteka, poti[i], 0) != 0) continue;
    const int32_t r = PreberiPare(&datoteka, zbirka, 0, Vrsta(i));
    // Closing before the result is tested covers the failing path as well.
    datoteka.Zapri();
    if (r < 0) return r;
  }
  if (skupni) {
    struct {
      const char* konec;
      int32_t cilj;
      int32_t (PrUporabniskiSlovar::*beri)(RDatoteka*, PrZbirka*, const char16_t*);
    } const kDatoteke[] = {{"ZV.TXT", cilj, &PrUporabniskiSlovar::PreberiZV},
                           {"SI.TXT", -1, &PrUporabniskiSlovar::PreberiSI},
                           {"SK.TXT", -1, &PrUporabniskiSlovar::PreberiSK},
                           {"AN.TXT", -1, &PrUporabniskiSlovar::PreberiAN}};
    for (const auto& d : kDatoteke) {
      // The id map is not read when source and target are the same language.
      if (d.beri == &PrUporabniskiSlovar::PreberiSI && izvor == cilj) continue;
      char16_t pot[DOLZINA_POTI];
      if (!SestaviPot(mapa, izvor, d.cilj, d.konec, pot)) continue;
      RMedFizDatoteka datoteka(plat::INVALID_HANDLE_VALUE, kBlok);
      if (OdpriDatoteko(&datoteka, pot, 0) != 0) continue;
      const int32_t r = (this->*d.beri)(&datoteka, zbirka, pot);
      datoteka.Zapri();
      if (r < 0) return r;
    }
  }
  stanje = 0;
  return 0;
}
