// The analysis of one text: the sentence loop that prunes, splits, parses,
// disambiguates and writes every clause, the output sentences cut at
// sentence-internal full stops, and the direct-speech links at the end.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/core/kazalnik_napredka.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

// An index outside the input gives no flags, so callers may ask for a neighbour without testing
// the range first.
uint8_t ZastaviceVhodnegaStavka(const PrPodatkiBesedila* v, int32_t i) {
  return i >= 0 && i < v->steviloOdstavkov ? v->zastaviceOdstavka[i] : 0;
}

// The role node with the given marker in the analysis a, followed to the
// group (or the pronoun's referent) that a pronoun of the quoted sentence
// takes as its referent; -1 when the role gives none. Offsets from a.
int32_t NajdiVlogo(const char* a, char oznaka) {
  if (oznaka == 'x') return -1;
  const char iskano[3] = {'(', oznaka, 0};
  const char* s = std::strstr(a, iskano);
  if (s == nullptr) return -1;
  // Steps over a six-character opening such as "(1XXX:" when an SFR node follows directly. The
  // length test comes first because s[6] and s + 8 are read.
  if (std::strlen(s) > 10 && s[6] == '(' && std::strncmp(s + 8, "SFR", 3) == 0) s += 6;
  if (std::strlen(s) < 5 || std::strncmp(s + 2, "SFR", 3) != 0) return -1;
  if (std::strncmp(s, "(-SFR:(-DSF:(-JED:(-NOZ", 23) == 0) {
    // A pronoun that already has an ORI node gives way to what that node holds; the 6 skips
    // "(-ORI:".
    const int32_t ori = NajdiVozlisce(s, "(-ORI", nullptr, nullptr, nullptr, 0);
    if (ori > 0 && std::strncmp(s + ori, "(-ORI:", 6) == 0) s += ori + 6;
  }
  return static_cast<int32_t>(s - a);
}

// Appends n bytes to a bounded buffer; false when they do not fit with the
// margin the step keeps.
struct T_MEDPOMNILNIK {
  char* p;
  int32_t dolzina;
  int32_t kapaciteta;
  // The reserve is only tested, not used up. With 90 bytes held, 5 to add, a reserve of 2 and a
  // capacity of 96, the sum of 97 is refused and the buffer stays as it was. No closing zero is
  // written here.
  bool Dodaj(const char* t, int32_t n, int32_t rezerva) {
    if (static_cast<int64_t>(dolzina) + n + rezerva > kapaciteta) return false;
    std::memcpy(p + dolzina, t, static_cast<size_t>(n));
    dolzina += n;
    return true;
  }
};

}  // namespace

// Gives 0 when done, -1 when the output cannot take the data, and KODA_ANALIZATOR_USTAVLJEN when
// stopped. An early return leaves the sentences written so far in the output.
int32_t PrAnaliza1::AnalizirajBesedilo(const char* b, PrPodatkiBesedila* v, PrPodatkiBesedila* iz, int32_t meja,
                                       int32_t vrstaAnalize) {
  if (ZahtevaPrekinitev()) return KODA_ANALIZATOR_USTAVLJEN;
  prekinjeno = 0;
  besedilo = b;
  vhod = v;
  izhod = iz;
  if (izhod->Kopiraj(*vhod, 0) < 0) return -1;
  // The copy brings over the words with their tag counts; these and the clause and sentence counts
  // start from zero because the loop below writes them anew.
  for (int32_t w = 0; w < izhod->steviloBesed; ++w) izhod->steviloOznakBesede[w] = 0;
  izhod->steviloStavkov = 0;
  izhod->steviloOdstavkov = 0;

  RKazalnikNapredka* kazalnik = Nastavitve() ? Nastavitve()->kazalnik : nullptr;
  if (kazalnik) {
    if (kazalnik->AliPrekini()) return KODA_ANALIZATOR_USTAVLJEN;
    kazalnik->NastaviObseg(0, vhod->steviloStavkov);
    kazalnik->NastaviPolozaj(0);
  }
  // Parsing is left out for the whole range between the two constants, ends included, so their
  // numeric order matters.
  const bool razcleni = vrstaAnalize < ANALIZA_BREZ_CISCENJA || vrstaAnalize > ANALIZA_BREZ_RAZCLENITVE;
  const bool razdvoumi = vrstaAnalize != ANALIZA_BREZ_CISCENJA && vrstaAnalize != ANALIZA_CISCENJE;

  // Counts output sentences, while i counts input ones. It runs ahead of i once an inner full stop
  // has split a sentence.
  int32_t o = 0;
  for (int32_t i = 0; i < vhod->steviloStavkov; ++i) {
    odstranjenaBranja = 0;
    // A full output ends the loop but still runs the linking and weight steps after it, unlike the
    // return at the limit.
    if (o >= izhod->kapacitetaOdstavkov) break;
    izhod->prviStavekOdstavka[o] = izhod->steviloStavkov;
    izhod->besediloOdstavka[o] = 0;
    izhod->zastaviceOdstavka[o] = ZastaviceVhodnegaStavka(vhod, i);
    if (kazalnik) {
      if (kazalnik->AliPrekini()) return KODA_ANALIZATOR_USTAVLJEN;
      kazalnik->NastaviPolozaj(i);
    }
    // A limit never cuts a quotation that spans sentences.
    if (meja != -1 && i >= meja && !(i > 0 && (ZastaviceVhodnegaStavka(vhod, i - 1) & ODSTAVEK_V_NAREKOVAJU)) &&
        !(ZastaviceVhodnegaStavka(vhod, i) & ODSTAVEK_V_NAREKOVAJU)) {
      if (prekinjeno) return KODA_ANALIZATOR_USTAVLJEN;
      izhod->steviloOdstavkov = o;
      return 0;
    }
    vhodniStavek = i;
    izhodniStavek = o;
    // Kept apart because prvaBeseda is moved to each clause in turn further down.
    const int32_t zacetekPovedi = vhod->prvaBesedaStavka[i];
    prvaBeseda = zacetekPovedi;
    steviloBesed = vhod->steviloBesedStavka[i];
    zastaviceStavka = ZastaviceVhodnegaStavka(vhod, i);
    if (vrstaAnalize != ANALIZA_BREZ_CISCENJA) OcistiOznake();
    RazdeliNaStavke();
    if (razcleni) {
      AnalizirajPoved();
      SkrciObmocja();
      if (prekinjeno) return KODA_ANALIZATOR_USTAVLJEN;
    }
    // Tentative cuts that the parse did not keep join their clauses again.
    for (int32_t j = 1; j < steviloStavkov;) {
      if (stavki[j].Zdruzitev == ZDRUZITEV_NEPOSREDNO || stavki[j - 1].VrstaReza > 0) {
        // The index stays put so that the clause which moves into this place is tested against the
        // same predecessor. The loop relies on the join lowering steviloStavkov.
        ZdruziStavekSPrejsnjim(j);
      } else {
        ++j;
      }
    }
    if (razcleni && !PopolnaAnaliza(o)) ZdruziStavkeBrezGlagola(razdvoumi);
    if (razcleni) OsebkiBrezGlagola();
    for (int32_t c = 0; c < steviloStavkov; ++c) {
      T_STAVEK_POVEDI& s = stavki[c];
      // Clause bounds count from the start of the sentence and Konec is exclusive. For a sentence
      // starting at word 40, bounds 5 and 9 give first word 45 and 4 words.
      prvaBeseda = zacetekPovedi + s.Zacetek;
      steviloBesed = s.Konec - s.Zacetek;
      odstranjenaBranja = 0;
      if (razdvoumi && s.NadomestnaAnaliza == 0 && s.OznakaBranj != BRANJA_BREZ_BESED) RazdvoumiOznakeStavka(c);
      // A full stop inside the sentence starts a new output sentence, while
      // the output has room for the sentences still to come.
      if (c > 0 && prvaBeseda >= 1 && vhod->vrstaBesede[prvaBeseda - 1] == BESEDA_PIKA &&
          vhod->steviloStavkov - i + o < izhod->kapacitetaOdstavkov) {
        // Closes the current output sentence before the next is opened. The room test above counts
        // the input sentences left, this one included: with 10 inputs, i at 4 and o at 5, a
        // capacity of 12 allows the split (11 < 12) and 11 does not.
        izhod->steviloStavkovOdstavka[o] = izhod->steviloStavkov - izhod->prviStavekOdstavka[o];
        if (izhod->DodajOdstavek() < 0) return -1;
        kontekst1.PrepoloviUtezi();
        kontekst2.PrepoloviUtezi();
        const int32_t prejsnji = izhod->besediloOdstavka[o];
        ++o;
        izhodniStavek = o;
        izhod->besediloOdstavka[o] = prejsnji;
        if (prejsnji > 0 && prejsnji < izhod->dolzinaNizov) {
          // The sentence text is divided at its first slash: "A/B" leaves A with the old output
          // sentence and B with the new one. Each further split takes the next slash; with none
          // left, both sentences share one text.
          char* poseven = std::strchr(izhod->nizi + prejsnji, '/');
          if (poseven) {
            *poseven = 0;
            izhod->besediloOdstavka[o] = static_cast<int32_t>(poseven + 1 - izhod->nizi);
          }
        }
        izhod->prviStavekOdstavka[o] = izhod->steviloStavkov;
        // Every output sentence cut from input sentence i carries the same quotation flags.
        izhod->zastaviceOdstavka[o] = ZastaviceVhodnegaStavka(vhod, i);
      }
      if (ZapisiOznakeStavka(c) < 0) return -1;
      const int32_t zapisan = izhod->steviloStavkov - 1;
      if (s.OznakaBranj != BRANJA_BREZ_BESED && s.Analiza == 0 && razdvoumi) {
        if (OznaciSestavljeneOblike(c) < 0) return -1;
        // The clause was written before this step could give it an analysis, so the new offset has
        // to be stored in its output record afterwards.
        if (s.Analiza != 0) izhod->analizaStavka[zapisan] = s.Analiza;
      }
      // The link of a clause comes from the cut in front of it, which is held by the previous
      // clause. The sign is dropped: a cut of -3 is stored as 3.
      if (c > 0 && stavki[c - 1].VrstaReza != 0)
        izhod->vezStavka[zapisan] = static_cast<uint8_t>(std::abs(stavki[c - 1].VrstaReza));
    }
    izhod->steviloStavkovOdstavka[o] = izhod->steviloStavkov - izhod->prviStavekOdstavka[o];
    if (izhod->DodajOdstavek() < 0) return -1;
    kontekst1.PrepoloviUtezi();
    kontekst2.PrepoloviUtezi();
    ++o;
  }
  // Runs after the loop because a speech clause may refer to the sentence that follows it.
  PoveziPremiGovor();
  kontekst1.RazcetrtiUtezi();
  kontekst2.RazcetrtiUtezi();
  return prekinjeno || ZahtevaPrekinitev() ? KODA_ANALIZATOR_USTAVLJEN : 0;
}

// Links first- and second-person pronouns of a quoted sentence to the speaker
// and the addressee that the verb of saying in the neighbouring sentence names
// (its bindings flag those roles).
void PrAnaliza1::PoveziPremiGovor() {
  static constexpr char kGovor[] = "GOV:(-ZBR:())";
  // One buffer serves all sentences and is obtained only when a pair to link has been found.
  RDelovnoPolje<char> medpomnilnik(meje::NIZ_PREMEGA_GOVORA);
  for (int32_t k = 0; k < izhod->steviloOdstavkov; ++k) {
    const int32_t prvi = izhod->prviStavekOdstavka[k], n = izhod->steviloStavkovOdstavka[k];
    int32_t j = -1, govor = -1;
    for (int32_t s = prvi; s < prvi + n && s < izhod->steviloStavkov; ++s) {
      if (izhod->analizaStavka[s] <= 0) continue;
      const char* a = izhod->VrniNiz(izhod->analizaStavka[s]);
      const char* g = std::strstr(a, kGovor);
      if (g) {
        j = s;
        govor = static_cast<int32_t>(g - a);
        break;
      }
    }
    if (j < 0) continue;
    const int32_t odmikJ = izhod->analizaStavka[j];
    const char* a = izhod->VrniNiz(odmikJ);
    const char* glava = std::strstr(a, "(0");
    const char* zavit = glava ? std::strchr(glava, '{') : nullptr;
    if (zavit == nullptr) continue;
    // The hexadecimal number after the brace of the first "(0" node is the entry id: "{1A3F" reads
    // as 6719. Without digits the result is 0 and the sentence is skipped.
    const int32_t id = static_cast<int32_t>(std::strtoul(zavit + 1, nullptr, 16));
    T_VEZAVEGESLA vezave = {};
    if (id == 0 || zbirka == nullptr || zbirka->VrniVezaveGesla(id, &vezave) < 0) continue;
    char oznakaGovorca = 'x', oznakaNaslovnika = 'x';
    const int32_t mest = vezave.steviloMest < 0 ? 0 : vezave.steviloMest > 10 ? 10 : vezave.steviloMest;
    for (int32_t m = 0; m < mest; ++m) {
      const int32_t vloga = vezave.vloge[m];
      // Roles 1 to 9 become the digit NajdiVlogo searches for, so role 3 looks for "(3". Other
      // values become 'x', which finds nothing.
      const char oznaka = vloga >= 1 && vloga <= 9 ? static_cast<char>('0' + vloga) : 'x';
      // When several places carry the same flag, the last one decides.
      if (vezave.zastaviceMest[m] & 0x1000000) oznakaGovorca = oznaka;
      if (vezave.zastaviceMest[m] & 0x2000000) oznakaNaslovnika = oznaka;
    }
    const int32_t govorec = NajdiVlogo(a, oznakaGovorca), naslovnik = NajdiVlogo(a, oznakaNaslovnika);
    if (govorec < 0 && naslovnik < 0) continue;
    // The speech node opening its parent means the quotation came before.
    const bool nazaj = govor >= 3 && (a[govor - 3] == ':' || a[govor - 3] == ';');
    const int32_t t = nazaj ? k - 1 : k + 1;
    if (t < 0 || t >= izhod->steviloOdstavkov) continue;
    // A quotation before the speech verb must close in that sentence, one after it must open
    // there; otherwise nothing is linked.
    if (!(izhod->zastaviceOdstavka[t] & (nazaj ? ODSTAVEK_ZAPRE_NAREKOVAJ : ODSTAVEK_ODPRE_NAREKOVAJ))) continue;
    if (!medpomnilnik.Zagotovi()) return;
    // Offsets, not pointers: adding a rewritten analysis may move the pool.
    const int32_t odmikGovorca = govorec < 0 ? -1 : odmikJ + govorec;
    const int32_t odmikNaslovnika = naslovnik < 0 ? -1 : odmikJ + naslovnik;
    const int32_t prviT = izhod->prviStavekOdstavka[t], nT = izhod->steviloStavkovOdstavka[t];
    for (int32_t m = prviT; m < prviT + nT && m < izhod->steviloStavkov; ++m) {
      if (izhod->analizaStavka[m] <= 0) continue;
      const char* vir = izhod->VrniNiz(izhod->analizaStavka[m]);
      // Both pointers are formed again for each clause, since storing the previous clause's result
      // may have moved the pool. Nothing is added to it while this clause is being copied.
      const char* S = odmikGovorca < 0 ? nullptr : izhod->nizi + odmikGovorca;
      const char* A = odmikNaslovnika < 0 ? nullptr : izhod->nizi + odmikNaslovnika;
      T_MEDPOMNILNIK buf{medpomnilnik.p, 0, meje::NIZ_PREMEGA_GOVORA};
      bool spremenjen = false;
      for (const char* c = vir; *c;) {
        const char* referent = nullptr;
        if (c[0] == '(' && c[1] && (std::strncmp(c + 2, "OSZ", 3) == 0 || std::strncmp(c + 2, "NOZ", 3) == 0) &&
            std::strlen(c) > 8) {
          const char oseba = c[8], stevilo = c[6];
          // A first-person pronoun takes the speaker and a second-person one the addressee, but
          // only if the number at offset 6 of the pronoun equals the one at offset 24 of the
          // referent. A mismatch leaves the pronoun as it is.
          if (oseba == 'p' && S && std::strlen(S) > 24 && S[24] == stevilo) referent = S;
          if (oseba == 'd' && A && std::strlen(A) > 24 && A[24] == stevilo) referent = A;
        }
        if (referent == nullptr) {
          // A result that does not fit ends the linking for the whole text; clauses replaced
          // earlier keep their new analysis.
          if (!buf.Dodaj(c, 1, 2)) return;
          ++c;
          continue;
        }
        const int32_t dolzina = VrniDolzinoVozlisca(c, 0);
        // A negative length would turn into a huge size in the cast below.
        const int32_t dolzinaReferenta = std::max(VrniDolzinoVozlisca(referent, 0), 0);
        const std::string kopija = notacija::KopijaTujegaVozlisca(referent, static_cast<size_t>(dolzinaReferenta));
        // Builds the pronoun node followed by ",(-ORI:", the copied referent and ")".
        if (!buf.Dodaj(c, dolzina, 8) || !buf.Dodaj(",(-ORI:", 7, 2) ||
            !buf.Dodaj(kopija.data(), static_cast<int32_t>(kopija.size()), 2) || !buf.Dodaj(")", 1, 2))
          return;
        spremenjen = true;
        // The pronoun node is passed over whole, so pronouns nested in it are not rewritten.
        c += dolzina;
      }
      if (!spremenjen) continue;
      // The reserve of at least 2 in each append guarantees room for this zero.
      buf.p[buf.dolzina] = 0;
      // A pool that cannot grow leaves the sentence its old analysis.
      const int32_t nov = izhod->DodajNiz(buf.p);
      if (nov > 0) izhod->analizaStavka[m] = nov;
    }
  }
}
