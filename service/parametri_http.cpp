/*
 * Reads form parameters from a body stream into a sorted list and converts parameter text to
 * numbers. PreberiParametreToka feeds blocks to RRazcepParametrov, which cuts raw bytes at "&" and
 * "=" and passes finished pairs to DodajKodiran for decoding. UTF-16 bodies pass through
 * RUTF16vUTF8 first. Splitter and converter both keep unfinished input between calls, so blocks
 * must arrive in order and each Koncaj must follow the last block, the converter's before the
 * splitter's.
 */
#include "service/parametri_http.h"

#include "base/core/oznake_jezikov.h"
#include "base/core/primerjava.h"
#include "base/core/stevilo.h"
#include "base/io/tok_podatkov.h"

int64_t RUrejenSeznamParametrovHTTP::Primerjaj(const T_HTTPPARAMETER* a, const T_HTTPPARAMETER* b) {
  return PrimerjajBrezVelikosti(a->ime.Besedilo(), a->ime.Dolzina(), b->ime.Besedilo(),
                                b->ime.Dolzina(), 0);
}

const T_HTTPPARAMETER* RUrejenSeznamParametrovHTTP::NajdiParameter(const char16_t* ime) {
  const uint64_t n = DolzinaDo(ime, RNizU::VSE);
  // The list is ordered by the same comparison that Primerjaj makes, so the first greater name
  // ends the search. The two must keep the same rules on case, or existing names would be missed.
  for (Vozlisce* v = prvi; v; v = v->naslednji) {
    const int64_t r = PrimerjajBrezVelikosti(v->vrednost.ime.Besedilo(), v->vrednost.ime.Dolzina(),
                                             ime, n, 0);
    if (r == 0) return &v->vrednost;
    if (r > 0) break;
  }
  return nullptr;
}

namespace {

// Form-decodes the bytes and converts what comes before the first decoded 0.
void Dekodiraj(RNizU* cilj, const char* bajti, uint64_t n, uint32_t kodnaTabela) {
  RNizA dekodirano;
  dekodirano.DodajDekodiranoURL(bajti, n);
  *cilj = RNizU(dekodirano.Besedilo(), dekodirano.Dolzina(), kodnaTabela);
}

}  // namespace

T_KODA RUrejenSeznamParametrovHTTP::DodajKodiran(const char* ime, uint64_t dolzinaImena,
                                                const char* vrednost, uint64_t dolzinaVrednosti,
                                                uint32_t kodnaTabela) {
  Vozlisce* n = Ustvari();
  if (!n) return KODA_NIPOMNILNIKA;
  Dekodiraj(&n->vrednost.ime, ime, dolzinaImena, kodnaTabela);
  Dekodiraj(&n->vrednost.vrednost, vrednost, dolzinaVrednosti, kodnaTabela);
  // The node joins the list only after its name is decoded, because the name is the key the order
  // depends on.
  Dodaj(n);
  return 0;
}

T_KODA RRazcepParametrov::DodajParameter() {
  // Empty pairs count towards the limit as well: "a&&b" makes three parameters.
  if (seznam_->stevilo >= NAJVEC_PARAMETROV) return KODA_PREVECPARAMETROV;
  const T_KODA k = seznam_->DodajKodiran(ime_.Besedilo(), ime_.Dolzina(), vrednost_.Besedilo(),
                                         vrednost_.Dolzina(), kodnaTabela_);
  // Emptied in place, so that the buffers are reused for the next pair.
  ime_.dolzina = 0;
  ime_.podatki[0] = 0;
  vrednost_.dolzina = 0;
  vrednost_.podatki[0] = 0;
  vVrednosti_ = false;
  return k;
}

// A pair may be spread over several calls, with ime_, vrednost_ and vVrednosti_ carrying it
// across. "a=1&b" followed by "=2&" adds a with 1 in the first call and b with 2 in the second.
T_KODA RRazcepParametrov::Dodaj(const char* bajti, uint64_t n) {
  uint64_t i = 0;
  while (i < n) {
    // Copy the run up to the next separator in one go.
    uint64_t j = i;
    // Inside a value "=" is ordinary text, so "x=a=b" gives the name x and the value a=b.
    if (vVrednosti_) {
      while (j < n && bajti[j] != '&') ++j;
    } else {
      while (j < n && bajti[j] != '&' && bajti[j] != '=') ++j;
    }
    RNizA& cilj = vVrednosti_ ? vrednost_ : ime_;
    if (j > i) {
      // Raw bytes may hold 0s; they are kept and cut only after decoding.
      const uint64_t prej = cilj.Dolzina();
      if (cilj.Rezerviraj(prej + (j - i), false) != 0) return KODA_NIPOMNILNIKA;
      for (uint64_t k = i; k < j; ++k) cilj.podatki[prej + (k - i)] = bajti[k];
      cilj.dolzina = prej + (j - i);
      cilj.podatki[cilj.dolzina] = 0;
    }
    if (j == n) break;
    if (bajti[j] == '=') {
      vVrednosti_ = true;
    } else {
      const T_KODA k = DodajParameter();
      if (k < 0) return k;
    }
    i = j + 1;
  }
  return 0;
}

T_KODA RRazcepParametrov::Koncaj() {
  // A body that ends in "&" has nothing pending and adds no empty pair; otherwise the last pair,
  // which no "&" closed, is added here.
  if (ime_.Dolzina() == 0 && vrednost_.Dolzina() == 0) {
    vVrednosti_ = false;
    return 0;
  }
  return DodajParameter();
}

namespace {

// Writes one to four bytes by the size of the code point: U+010D becomes 0xC4 0x8D. Surrogates are
// not filtered here, so the callers put U+FFFD in their place.
void DodajUTF8(RNizA& izhod, uint32_t z) {
  if (z < 0x80) {
    izhod.DodajZnak(static_cast<char>(z));
  } else if (z < 0x800) {
    izhod.DodajZnak(static_cast<char>(0xC0 | (z >> 6)));
    izhod.DodajZnak(static_cast<char>(0x80 | (z & 0x3F)));
  } else if (z < 0x10000) {
    izhod.DodajZnak(static_cast<char>(0xE0 | (z >> 12)));
    izhod.DodajZnak(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
    izhod.DodajZnak(static_cast<char>(0x80 | (z & 0x3F)));
  } else {
    izhod.DodajZnak(static_cast<char>(0xF0 | (z >> 18)));
    izhod.DodajZnak(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
    izhod.DodajZnak(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
    izhod.DodajZnak(static_cast<char>(0x80 | (z & 0x3F)));
  }
}

}  // namespace

void RUTF16vUTF8::Dodaj(const char* bajti, uint64_t n, RNizA& izhod) {
  for (uint64_t i = 0; i < n; ++i) {
    // A block may end in the middle of a unit, so the first byte waits in bajt_, across calls if
    // need be.
    if (!imaBajt_) {
      bajt_ = static_cast<uint8_t>(bajti[i]);
      imaBajt_ = true;
      continue;
    }
    imaBajt_ = false;
    const uint8_t drugi = static_cast<uint8_t>(bajti[i]);
    const char16_t z = static_cast<char16_t>(velikiKonec_ ? (bajt_ << 8 | drugi) : (bajt_ | drugi << 8));
    if (zacetek_) {
      // Only the very first unit can be a byte-order mark; the same value later in the text is
      // kept as a character.
      zacetek_ = false;
      if (z == 0xFEFF) continue;  // byte-order mark
      if (z == 0xFFFE) {          // a mark in the other order
        velikiKonec_ = !velikiKonec_;
        continue;
      }
    }
    if (visji_) {
      if (z >= 0xDC00 && z <= 0xDFFF) {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        DodajUTF8(izhod, 0x10000 + ((visji_ - 0xD800) << 10) + (z - 0xDC00));
        visji_ = 0;
        continue;
      }
      // The first half found no partner and is replaced; the current unit is then handled below on
      // its own, so it is not lost.
      DodajUTF8(izhod, 0xFFFD);
      visji_ = 0;
    }
    if (z >= 0xD800 && z <= 0xDBFF) {
      visji_ = z;
    } else {
      DodajUTF8(izhod, (z >= 0xDC00 && z <= 0xDFFF) ? 0xFFFD : z);
    }
  }
}

void RUTF16vUTF8::Koncaj(RNizA& izhod) {
  // An unpaired first half and an odd last byte together leave a single U+FFFD.
  if (visji_ || imaBajt_) DodajUTF8(izhod, 0xFFFD);
  visji_ = 0;
  imaBajt_ = false;
}

uint32_t KodnaTabelaNabora(const char* ime, uint64_t dolzina) {
  const uint32_t k = NajdiKodnoTabelo(ime, dolzina);
  if (k != KODNA_TABELA_NEZNANA) return k;
  if (PrimerjajBrezVelikosti(ime, dolzina, "utf-16le", 8, 0) == 0) return 1200;
  if (PrimerjajBrezVelikosti(ime, dolzina, "utf-16be", 8, 0) == 0) return KODNA_TABELA_UTF16BE;
  return KODNA_TABELA_NEZNANA;
}

T_KODA PreberiParametreToka(RTokPodatkov* telo, uint32_t kodnaTabela,
                            RUrejenSeznamParametrovHTTP* seznam, uint64_t najvec) {
  // A UTF-16 body is split in its own units: it goes through UTF-8 first,
  // so that "&" and "=" are found whole and a 0 byte of a unit never cuts
  // a value.
  const bool utf16 = kodnaTabela == 1200 || kodnaTabela == KODNA_TABELA_UTF16BE;
  // After conversion the splitter sees UTF-8, so the names and values must be decoded as code page
  // 65001 and not as the body's own table.
  RRazcepParametrov razcep(seznam, utf16 ? 65001 : kodnaTabela);
  RUTF16vUTF8 pretvornik(kodnaTabela == KODNA_TABELA_UTF16BE);
  RNizA pretvorjeno;
  char blok[4096];
  uint64_t skupaj = 0;
  for (;;) {
    const uint64_t n = telo->Preberi(blok, sizeof blok);
    skupaj += n;
    // The limit counts bytes as received, before conversion, and is tested before the block is
    // split. A body of exactly najvec bytes passes.
    if (skupaj > najvec) return KODA_PREVELIKOTELO;
    T_KODA k;
    if (utf16) {
      // The converter appends, so without emptying the buffer the earlier blocks would be split
      // again.
      pretvorjeno.dolzina = 0;
      pretvorjeno.podatki[0] = 0;
      pretvornik.Dodaj(blok, n, pretvorjeno);
      k = razcep.Dodaj(pretvorjeno.Besedilo(), pretvorjeno.Dolzina());
    } else {
      k = razcep.Dodaj(blok, n);
    }
    if (k < 0) return k;
    // A read that delivers nothing without a failure would never end.
    if (telo->stanje < 0 || n == 0) break;
  }
  if (utf16) {
    pretvorjeno.dolzina = 0;
    pretvorjeno.podatki[0] = 0;
    pretvornik.Koncaj(pretvorjeno);
    // What the converter still held belongs to the last pair, so it has to reach the splitter
    // before that pair is closed.
    const T_KODA k = razcep.Dodaj(pretvorjeno.Besedilo(), pretvorjeno.Dolzina());
    if (k < 0) return k;
  }
  return razcep.Koncaj();
}

namespace {

template <class Z>
uint64_t Vrednost(const Z* besedilo, uint64_t dolzina) {
  uint8_t zastavice = 0;
  const uint64_t v = RazcleniStevilo(besedilo, dolzina, nullptr, 10, &zastavice);
  // A number too large becomes the largest value instead of wrapping round to a small one, so
  // UporabiSeznamPravil rejects it as out of range.
  if (zastavice & RAZCLENI_PRELIV) return (zastavice & RAZCLENI_MINUS) ? 0 : UINT64_MAX;
  return (zastavice & RAZCLENI_MINUS) ? ~v : v;
}

}  // namespace

uint64_t VrednostStevila(const char16_t* besedilo, uint64_t dolzina) {
  return Vrednost(besedilo, dolzina);
}

uint64_t VrednostStevila(const char* besedilo, uint64_t dolzina) {
  return Vrednost(besedilo, dolzina);
}
