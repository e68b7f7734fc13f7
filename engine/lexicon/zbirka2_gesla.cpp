// Entry and lemma queries of the data-file lexicon.
#include <cstring>

#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka2.h"

namespace {

// Answers queries about entries and lemmas by reading their records straight from the data file.
// An id is turned into a file position, and a reader then walks the record's head, whose optional
// parts depend on flags, up to the part wanted. Two helpers do this walk for entries and lemmas
// and hand the reader on to their callers. Negative entry ids have no record: their text is built
// from the word form and an ending table. The search by lemma goes the other way, down an index
// tree to candidate ids that are then checked by generating their forms.
void Prazno(char* medpomnilnik, int32_t dolzina) {
  if (medpomnilnik != nullptr && dolzina > 0) medpomnilnik[0] = 0;
}

}  // namespace

int32_t PrZbirka2::VrniRazredBesedneVrste(char crka) { return zbirka::RazredBesedneVrste(crka); }

// Leaves b on the first byte of the text, which is not read; dolzina receives its length. The
// optional parts come in this fixed order: with all three present the text starts 13 bytes into
// the record.
bool PrZbirka2::PojdiNaBesediloGesla(int32_t idGesla, Bralnik* b, uint8_t* zastavice, uint8_t* dolzina) {
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_GESLA, idGesla, &p)) return false;
  *b = Na(p);
  *zastavice = b->U8();
  *dolzina = b->U8();
  if (*zastavice & zbirka::G_VREDNOST) b->Preskoci(5);
  if (*zastavice & zbirka::G_ENOTE) b->Preskoci(2);
  if (zastavice_ & zbirka::Z_GESLO_LEMA) b->Preskoci(4);
  return b->ok;
}

// Returns -1 for id 0 only. An unknown positive id gives 0 and an empty buffer, so the result
// alone does not tell it from an empty text.
int32_t PrZbirka2::VrniBesediloGesla(int32_t idGesla, char* medpomnilnik, int32_t dolzina, const char* oblika,
                                     int32_t dolzinaOblike) {
  Prazno(medpomnilnik, dolzina);
  if (idGesla == 0) return -1;
  if (idGesla < 0) return VrniBesediloIzpeljanke(idGesla, medpomnilnik, dolzina, oblika, dolzinaOblike);
  if (medpomnilnik == nullptr || dolzina <= 0) return 0;
  Bralnik b{this, 0};
  uint8_t zastavice = 0, n = 0;
  if (!PojdiNaBesediloGesla(idGesla, &b, &zastavice, &n)) return 0;
  int32_t i = 0;
  for (; i < n && i < dolzina - 1; ++i) {
    const uint8_t c = b.U8();
    if (!b.ok) break;
    medpomnilnik[i] = char(c ^ zbirka::KLJUC_A);
  }
  medpomnilnik[i] = 0;
  return 0;
}

int32_t PrZbirka2::VrniBesediloIzpeljanke(int32_t idGesla, char* medpomnilnik, int32_t dolzina, const char* oblika,
                                          int32_t dolzinaOblike) {
  if (medpomnilnik == nullptr || dolzina <= 0) return 0;
  auto zvezdica = [&]() {
    if (dolzina >= 2) std::memcpy(medpomnilnik, "*", 2);
    else medpomnilnik[0] = 0;
    return 0;
  };
  const uint32_t id = uint32_t(idGesla);
  if ((id & ID_IZPELJANEGA) == ID_IZPELJANEGA || (id & 0x80000000u) == 0 || (id & 0x40000000u) != 0 ||
      (izvornaKoda != KODA_SL && izvornaKoda != KODA_DE) || oblika == nullptr) {
    return zvezdica();
  }
  const T_KONCNICA* tabela = VrniTabeloKoncnic(izvornaKoda);
  // Bit 31 marks a derived id and the rest is the table row, so 0x80000005 means row 5.
  const uint32_t vrstica = id & 0x7FFFFFFFu;
  if (vrstica >= uint32_t(SteviloKoncnic(tabela))) return zvezdica();
  const T_KONCNICA& k = tabela[vrstica];
  const int64_t n = dolzinaOblike < 0 ? int64_t(std::strlen(oblika)) : dolzinaOblike;
  const int64_t osnova = n - k.dolzina;
  const int64_t dolzinaLeme = int64_t(std::strlen(k.osnovaLeme));
  // The 3 is for '+', the tag letter and '*'. A form of 9 bytes with an ending of 2 and a base
  // ending of 3 needs 7 + 3 + 3 = 13 bytes and the closing 0, so dolzina must be at least 14.
  if (osnova < 0 || dolzinaLeme + osnova + 3 >= dolzina) return zvezdica();
  std::memcpy(medpomnilnik, oblika, size_t(osnova));
  std::memcpy(medpomnilnik + osnova, k.osnovaLeme, size_t(dolzinaLeme) + 1);
  if (izvornaKoda == KODA_SL && k.oznaka[0] == 'P' &&
      (std::strcmp(k.osnovaLeme, "ski") == 0 || std::strcmp(k.osnovaLeme, "&scaron;ki") == 0)) {
    // Done before the suffix is added, so the tag letter after '+' stays a capital.
    PretvoriVMaleCrke(medpomnilnik);
  }
  const size_t konec = std::strlen(medpomnilnik);
  medpomnilnik[konec] = '+';
  medpomnilnik[konec + 1] = k.oznaka[0];
  medpomnilnik[konec + 2] = '*';
  medpomnilnik[konec + 3] = 0;
  return 0;
}

// The result lies in lema_ and holds only until the next call on this object.
const char* PrZbirka2::VrniLemo(int32_t idGesla, const char* oblika, int32_t dolzinaOblike, int32_t nacin) {
  if (idGesla == 0) {
    std::memcpy(lema_, "*", 2);
    return lema_;
  }
  if (VrniBesediloGesla(idGesla, lema_, sizeof lema_, oblika, dolzinaOblike) != 0) return nullptr;
  for (char* c = lema_; *c != 0; ++c) {
    // Cuts off the suffix of a derived text, "abc+P*" to "abc"; modes 1 and 2 also turn "abc (x)"
    // into "abc".
    if (*c == '+' || ((nacin == 1 || nacin == 2) && c[0] == ' ' && c[1] == '(')) {
      *c = 0;
      break;
    }
    if (*c == '/') *c = ';';
  }
  if (nacin == 2) OdstraniNaglase(lema_);
  return lema_;
}

int32_t PrZbirka2::VrniZastaviceGesla(int32_t idGesla) {
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_GESLA, idGesla, &p)) return 0;
  return Na(p).U8() & 0x07;
}

int32_t PrZbirka2::VrniDodatneZastaviceGesla(int32_t idGesla) {
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_GESLA, idGesla, &p)) return 0;
  // Bits 3 and 4, moved down; VrniZastaviceGesla returns bits 0 to 2. A flag byte of 0x1A gives 3
  // here and 2 there.
  return (Na(p).U8() >> 3) & 0x03;
}

// Returns the byte stored before the value and puts the value itself into vrednost, which stays
// untouched when the entry has none or the read fails.
int32_t PrZbirka2::VrniVrednostiGesla(int32_t idGesla, int32_t* vrednost) {
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_GESLA, idGesla, &p)) return 0;
  Bralnik b = Na(p);
  const uint8_t zastavice = b.U8();
  if ((zastavice & zbirka::G_VREDNOST) == 0) return 0;
  b.Preskoci(1);
  const uint8_t bajt = b.U8();
  const uint32_t v = b.U32();
  if (!b.ok) return 0;
  if (vrednost != nullptr) *vrednost = int32_t(v);
  return bajt;
}

// A derived id is returned as it stands. The head is walked here again because
// PojdiNaBesediloGesla skips the four bytes wanted.
int32_t PrZbirka2::VrniLemoGesla(uint32_t idGesla) {
  if (idGesla == 0) return 0;
  if (idGesla & 0x80000000u) return int32_t(idGesla);
  uint64_t p = 0;
  if ((zastavice_ & zbirka::Z_GESLO_LEMA) == 0 || !Polozaj(zbirka::ODSEK_GESLA, idGesla, &p)) return 0;
  Bralnik b = Na(p);
  const uint8_t zastavice = b.U8();
  b.Preskoci(1);
  if (zastavice & zbirka::G_VREDNOST) b.Preskoci(5);
  if (zastavice & zbirka::G_ENOTE) b.Preskoci(2);
  const uint32_t lema = b.U32();
  return b.ok ? int32_t(lema) : 0;
}

void PrZbirka2::BeriVezave(Bralnik& b, T_VEZAVEGESLA* v) {
  v->zastavice = int32_t(b.U32());
  v->drugaVrednost = int32_t(b.U32());
  uint32_t n = b.U8();
  // Keeps the writes within the arrays of v. Surplus places stay unread, so b may then stop short
  // of the record's end.
  if (n > zbirka::NAJVEC_VEZAV) n = zbirka::NAJVEC_VEZAV;
  v->steviloMest = int32_t(n);
  for (uint32_t i = 0; i < n; ++i) {
    v->vloge[i] = b.U8();
    v->vrste[i] = b.U8();
    v->zastaviceMest[i] = int32_t(b.U32());
    v->idBesede[i] = int32_t(b.U32());
    v->idOznake[i] = int32_t(b.U32());
  }
}

int32_t PrZbirka2::VrniVezaveGesla(int32_t idGesla, T_VEZAVEGESLA* vezave) {
  Bralnik b{this, 0};
  uint8_t zastavice = 0, n = 0;
  if (!PojdiNaBesediloGesla(idGesla, &b, &zastavice, &n) || (zastavice & zbirka::G_VEZAVE) == 0) return -1;
  if (vezave == nullptr) return 0;
  b.Preskoci(n);
  BeriVezave(b, vezave);
  return 0;
}

// besedilo must hold 256 bytes: the length byte allows 255, plus the closing 0. On success b
// stands after the text, where the part that depends on vrsta begins.
bool PrZbirka2::BeriGlavoLeme(int32_t idLeme, uint8_t* vrsta, char* besedilo, Bralnik* b) {
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_LEME, idLeme, &p)) return false;
  *b = Na(p);
  *vrsta = b->U8();
  const uint8_t n = b->U8();
  for (uint8_t i = 0; i < n; ++i) besedilo[i] = char(b->U8() ^ zbirka::KLJUC_A);
  besedilo[n] = 0;
  return b->ok;
}

int32_t PrZbirka2::VrniVezaveLeme(int32_t idLeme, T_VEZAVEGESLA* vezave) {
  uint8_t vrsta = 0;
  char besedilo[256];
  Bralnik b{this, 0};
  if (!BeriGlavoLeme(idLeme, &vrsta, besedilo, &b) || vrsta != zbirka::LEMA_IZPELJANA) return -1;
  if (vezave == nullptr) return 0;
  BeriVezave(b, vezave);
  return 0;
}

int32_t PrZbirka2::VrniPovezaneLeme(int32_t idLeme, int32_t* prvi, int32_t* drugi) {
  uint8_t vrsta = 0;
  char besedilo[256];
  Bralnik b{this, 0};
  if (!BeriGlavoLeme(idLeme, &vrsta, besedilo, &b) || vrsta != zbirka::LEMA_POVEZANA) return 0;
  uint32_t n = b.U8();
  if (n > zbirka::NAJVEC_PAROV) n = zbirka::NAJVEC_PAROV;
  for (uint32_t i = 0; i < n; ++i) {
    // Both ids are read before the null tests, so the reader stays in step for a caller that wants
    // only one list.
    const int32_t a = int32_t(b.U32()), c = int32_t(b.U32());
    if (prvi != nullptr) prvi[i] = a;
    if (drugi != nullptr) drugi[i] = c;
  }
  return b.ok ? int32_t(n) : 0;
}

int32_t PrZbirka2::VrniPareLeme(int32_t idLeme, int32_t* vrednost, void*, int32_t* idLem, int32_t* idOznak) {
  uint8_t vrsta = 0;
  char besedilo[256];
  Bralnik b{this, 0};
  if (idLeme < 0) return 0;
  if (!BeriGlavoLeme(idLeme, &vrsta, besedilo, &b)) return 0;
  if (vrsta != zbirka::LEMA_SESTAVLJENA) return -1;
  // A compound has at most 40 parts; a damaged count never writes past
  // that into the caller's arrays.
  uint32_t n = b.U8();
  if (n > zbirka::NAJVEC_DELOV) n = zbirka::NAJVEC_DELOV;
  const uint32_t celota = b.U32();
  if (vrednost != nullptr) *vrednost = int32_t(celota);
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t lema = int32_t(b.U32());
    b.Preskoci(4);
    const int32_t oznaka = int32_t(b.U32());
    if (idLem != nullptr) idLem[i] = lema;
    if (idOznak != nullptr) idOznak[i] = oznaka;
  }
  return int32_t(n);
}

int32_t PrZbirka2::VrniSorodneLeme(int32_t idLeme, int32_t* idLem, int32_t* kode, int32_t kapaciteta) {
  uint8_t vrsta = 0;
  char besedilo[256];
  Bralnik b{this, 0};
  if (!BeriGlavoLeme(idLeme, &vrsta, besedilo, &b) || vrsta != zbirka::LEMA_PREGIBNA) return 0;
  // The related lemmas come after the ending groups, which carry no total length, so each group
  // has to be walked. A group with f = 3 has 12 bytes after its ending; f = 0 closes the list.
  for (;;) {
    const uint8_t f = b.U8();
    if (f == 0 || !b.ok) break;
    b.Preskoci(1);
    for (;;) {
      const uint8_t c = b.U8() ^ zbirka::KLJUC_B;
      if (!b.ok || (c & zbirka::KONEC_KONCNICE) != 0) break;
    }
    b.Preskoci(4ull * f);
  }
  int32_t n = b.U8();
  if (n > kapaciteta) n = kapaciteta < 0 ? 0 : kapaciteta;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t koda = b.U8();
    const int32_t lema = int32_t(b.U32());
    if (kode != nullptr) kode[i] = koda;
    if (idLem != nullptr) idLem[i] = lema;
  }
  return b.ok ? n : 0;
}

int32_t PrZbirka2::NajdiLemo(const char* lema, char besednaVrsta) {
  if (lema == nullptr) return 0;
  const size_t dolzina = strnlen(lema, 510);
  const int razred = VrniRazredBesedneVrste(besednaVrsta);
  if (dolzina >= 510 || razred < 0) return 0;
  uint8_t kljuc[512];
  // The class goes first and the closing 0 belongs to the key, so "be" gives four bytes. The limit
  // of 509 characters makes the longest key 511 bytes.
  kljuc[0] = uint8_t(razred);
  std::memcpy(kljuc + 1, lema, dolzina);
  kljuc[dolzina + 1] = 0;
  const size_t n = dolzina + 2;

  const uint64_t indeks = odseki_[zbirka::ODSEK_INDEKS_LEM];
  uint64_t vozel = 0;
  size_t uporabljenih = 0;
  Bralnik b = Na(indeks);
  uint8_t f = 0;
  // Every step consumes one key byte, so the walk ends.
  for (;;) {
    b = Na(indeks + vozel);
    f = b.U8();
    if (!b.ok) return 0;
    if ((f & 0x80) == 0) break;
    if (uporabljenih == n) {
      b.Preskoci(4ull * zbirka::REZ_INDEKSA);
      break;
    }
    // Only the low four bits choose the child, so 'a' (0x61) and 'q' (0x71) share slot 1 and
    // unlike lemmas can end in one node. The comparison of base forms below tells them apart.
    b.Preskoci(4ull * (kljuc[uporabljenih] & 0x0F));
    const uint32_t otrok = b.U32();
    if (!b.ok || otrok == 0) return 0;
    b.Preskoci(4ull * (zbirka::REZ_INDEKSA - 1 - (kljuc[uporabljenih] & 0x0F)));
    vozel = otrok;
    ++uporabljenih;
  }
  const uint32_t kandidatov = f & 0x7F;
  // The candidates' ids are read first: comparing base forms moves the
  // stream elsewhere.
  int32_t idji[127];
  for (uint32_t i = 0; i < kandidatov; ++i) idji[i] = int32_t(b.U32());
  if (!b.ok) return 0;
  for (uint32_t i = 0; i < kandidatov; ++i) {
    const char* osnovna = TvoriObliko(idji[i], nullptr, nullptr);
    if (osnovna == nullptr || std::strcmp(osnovna, lema) != 0) continue;
    // For these three lemmas the base form is not enough, so one more inflected form must match as
    // well. The first candidate that passes is returned.
    if (ciljnaKoda == KODA_SL && std::strcmp(lema, "biti") == 0) {
      const char* prihodnjik = TvoriObliko(idji[i], "Gpppte-------------", nullptr);
      if (prihodnjik == nullptr || std::strcmp(prihodnjik, "bo") != 0) continue;
    } else if (ciljnaKoda == KODA_EN && std::strcmp(lema, "be") == 0) {
      const char* f1 = TvoriObliko(idji[i], "Gpn----------------", nullptr);
      if (f1 == nullptr || std::strcmp(f1, "be") != 0) continue;
    } else if (ciljnaKoda == KODA_EN && std::strcmp(lema, "can") == 0) {
      const char* f1 = TvoriObliko(idji[i], "Gnpsde--n----------", nullptr);
      if (f1 == nullptr || std::strcmp(f1, "can") != 0) continue;
    }
    return idji[i];
  }
  return 0;
}
