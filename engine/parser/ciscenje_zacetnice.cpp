// Reading pruning by capitalisation: proper-name readings of lower-case
// words, common readings of capitalised words inside a sentence, entries
// spelled in capitals or in mixed case, runs of capitalised names, and a
// heading in capitals.
#include "engine/parser/ciscenje.h"

#include <cstring>

namespace ciscenje {

namespace {

// Entry flags (PrZbirka::VrniZastaviceGesla).
constexpr int32_t GESLO_LASTNO = 3;         // a proper name (either bit)
constexpr int32_t GESLO_VELIKE_CRKE = 2;    // spelled in capitals
constexpr int32_t GESLO_MESANE_CRKE = 4;    // written in mixed case

// Lower-case words that keep their proper-name readings.
constexpr const char* kMaleIzjeme[] = {"bled", "bleda", "de", "italijani", "murski", "mursko", "murske"};
constexpr const char* kOtok[] = {"otok", "otoku"};

// Capitalised words inside a sentence that keep their common readings
// (forms of address, names of regions, feasts, signs, ...).
constexpr const char* kVelikeIzjeme[] = {
    "!Sie", "!Oder", "!Meinen", "!Freien", "!Du", "!Vas", "!Vam", "!Vi", "!Otok", "!Otoku", "!Va&scaron;",
    "!Slovenska", "!Slovenski", "!Slovensko", "!Slovenskem", "!Slovenskega", "!Slovenskemu", "!Slovenskim",
    "!Nizozemski", "!Nizozemska", "!Nizozemske", "!Nizozemskega", "!Nizozemskem", "!Hrva&scaron;ki",
    "!Hrva&scaron;ka", "!Hrva&scaron;ke", "!Hrva&scaron;ko", "!Hrva&scaron;kem", "!Hrva&scaron;kega",
    "!Angle&scaron;ki", "!Angle&scaron;ka", "!Angle&scaron;ke", "!Angle&scaron;kega", "!Angle&scaron;kem",
    "!Va&scaron;e", "!Bo&zcaron;i&ccaron;", "!Silvestrovo", "!Martinovo", "!Valentinovo", "!Silvestrovega",
    "!Martinovega", "!Valentinovega", "!Julij", "!Sveti", "!Sveta", "!Sveto", "!Svetem", "!Svetemu", "!Svetega",
    "!Svetim", "!Svete", "!Svet", "!Sv.", "!sv.", "!Primorska", "!Primorski", "!Primorsko", "!Primorskem",
    "!Primorskega", "!Primorskemu", "!Primorskim", "!Slova&scaron;ka", "!Slova&scaron;ki", "!Slova&scaron;ko",
    "!Slova&scaron;kem", "!Slova&scaron;kega", "!Slova&scaron;kemu", "!Slova&scaron;kim", "!Poljska", "!Poljski",
    "!Poljsko", "!Poljskem", "!Poljskega", "!Poljskemu", "!Poljskim", "!Gorenjska", "!Gorenjski", "!Gorenjsko",
    "!Gorenjskem", "!Gorenjskega", "!Gorenjskemu", "!Gorenjskim", "!Koro&scaron;ka", "!Koro&scaron;ki",
    "!Koro&scaron;ko", "!Koro&scaron;kem", "!Koro&scaron;kega", "!Koro&scaron;kemu", "!Koro&scaron;kim", "!Japonska",
    "!Japonski", "!Japonsko", "!Japonskem", "!Japonskega", "!Japonskemu", "!Japonskim", "!Zlati", "!Zlata", "!Zlato",
    "!Zlate", "!Bo&zcaron;je", "!Bo&zcaron;jega", "!Bo&zcaron;jem", "!Bo&zcaron;jemu", "!Bo&zcaron;jim", "!Maja",
    "!Julija", "!Avgusta", "!Vlada", "!Vladi", "!Vlado", "!Vlade", "!Lev", "!Leva", "!Levu", "!Oven", "!Ovna",
    "!Ovnu", "!Ju&zcaron;ni", "!Ju&zcaron;na", "!Ju&zcaron;no", "!Stranka", "!Stranki", "!Stranko", "!Stranke",
    "!IN", "!Alfa", "!Alfe", "!Alfi", "!Visoko", "!Visokem", "!Visokega", "!Visokemu", "!Nizko", "!Nizki", "!Nizka",
    "!Nizke", "!Dolenjska", "!Dolenjski", "!Dolenjsko", "!Dolenjske", "!Dolenjskem", "!Dolenjskega", "!Dolenjskemu",
    "!Dolenjskim", "!&Ccaron;rni", "!&Ccaron;rna", "!&Ccaron;rno", "!&Ccaron;rne", "!Strojna", "!Strojni",
    "!Strojno", "!Strojne", "!Kozorog", "!Kozoroga", "!Kozorogu", "!Kozorogom", "!Kozorogi", "!Kozoroge",
    "!Kozorogov", "!Kozorogih", "!Vran", "!Vrana", "!Vrane", "!Vrani", "!Rod", "!Roda", "!Rodu", "!Rodom",
    "!&Scaron;olar", "!Praznik", "!Praznika", "!Prazniku", "!In", "!Danski", "!Danska", "!Danskim", "!Danskem",
    "!Dansko", "!Danskega", "!Ve&ccaron;er", "!No&ccaron;", "!Dan", "!Stare", "!Konca", "!Villa", "!Ville", "!Senik",
    "!Src", "!Kruhom", "!Mati", "!Duhu", "!Male", "!Malo", "!Zeleni", "!Zelena", "!Zeleno", "!Zelene", "!Zdravje",
    "!Zdravju", "!Zdravja", "!Zdravjem", "!Breza", "!Ples", "!Meh", "!Postojnsko", "!Postojnskega", "!Postojnskem",
    "!Postojnskemu", "!Postojnskim", "!Nem&scaron;ko", "!Nem&scaron;kega", "!Nem&scaron;kem", "!Nem&scaron;kemu",
    "!Nem&scaron;kim", "!Gori&scaron;ki", "!Gori&scaron;ko", "!Gori&scaron;kem", "!Gori&scaron;kemi",
    "!Gori&scaron;kega", "!Gori&scaron;kim", "!Gori&scaron;ka", "!Gori&scaron;ke", "!Je&zcaron;a", "!Tango",
    "!Tanga", "!Tangu", "!Severa", "!Duhovi", "!Hrast", "!Kamen", "!Kamna", "!Kamnu", "!Kamnom", "!Srca", "!Mitu",
    "!Mita", "!Odra", "!Odru", "!Odrom", "!Vic", "!Modri", "!Modra", "!Moder", "!Modre", "!Modrih", "!Ju&zcaron;ne",
    "!Pla&ccaron;", "!Pla&ccaron;a", "!Kolo", "!Novem", "!Novemu", "!Skala", "!Skalo", "!Skale", "!Hrasta",
    "!Hrastu", "!Poteka", "!Brate", "!Beg", "!Bega", "!Begu", "!Begom", "!Firm", "!Firma", "!Firme", "!Firmi",
    "!Alf", "!Alfo", "!Karitas", "!Kitajska", "!Kitajski", "!Kitajsko", "!Kitajske", "!Kitajskem", "!Portugalska",
    "!Portugalski", "!Portugalsko", "!Portugalske", "!Portugalskem", "!Silvester", "!Silvestra", "!Bela", "!Bele",
    "!Belim", "!Belih", "!Beli", "!Belo", "!Rumenih", "!Rumena", "!Rumene", "!Rumeni", "!Rumenim", "!Rumen", "!Mali",
};

// Word texts of units and signs that are entries in mixed case ("PH",
// currency and unit signs): they keep their readings however written.
constexpr const char* kZnakiEnot[] = {"!PH",     "!&percnt;", "!&curren;", "!&dollar;", "!&euro;",
                                      "!&ohm;",  "!&permil;", "!&pound;",  "!&yen;"};
constexpr const char* kZacetkiEnot[] = {"&deg;", "&micro;"};

// Capitalised words that begin no name sequence.
constexpr const char* kNeImenaSL[] = {"Bo",   "Iz",    "Edino", "Vlada", "Don", "Dona",
                                      "Donu", "Vlado", "Vladi", "Vlade", "Samo"};
constexpr const char* kNagovoriSL[] = {"Dragi", "Draga"};
constexpr const char* kNeImenaEN[] = {"France", "French", "Carolina", "German", "Cars"};
constexpr const char* kNeImenaPoDE[] = {"Kopf", "Zimmer", "Leben", "Eichel", "Buch"};

constexpr const char* kOpuscaji[] = {"'", "&apos;", "&rsquo;"};

}  // namespace

void RCiscenje::ZacetniceInImena() {
  if (moznosti & MOZNOST_BREZ_ZACETNIC) return;
  for (int32_t w = 0; w < n; ++w) {
    MalaZacetnica(w);
    if (jezik != KODA_EN) VelikaZacetnica(w);
    GeslaVelikihCrk(w);
    GeslaMesanihCrk(w);
  }
}

void RCiscenje::MalaZacetnica(int32_t w) {
  if (!Beseda(w) || Branj(w) == 0 || ZVeliko(w)) return;
  // Only a word that has a common reading of its own loses proper-name ones.
  bool obcno = false;
  for (int32_t r = 0, k = Branj(w); r < k && !obcno; ++r) {
    const char m = Crka(w, r, oznaka::NACIN_BRANJA);
    obcno = Zivo(w, r) && (ZastaviceGesla(w, r) & GESLO_LASTNO) == 0 && m != 'y' && m != 'Y';
  }
  if (!obcno || JeEnaOd(w, kMaleIzjeme)) return;
  // One-token Slovenian proper-name readings go, except a region written
  // as an adjective; the other proper-name readings (units, and every one
  // outside Slovenian) go while the last such decision was a removal.
  bool odstranjeno = true;
  const bool drugaBeseda = ImaNaslednjo(w) && Zacetek(w + 1) != Zacetek(w);
  for (int32_t r = 0, k = Branj(w); r < k; ++r) {
    if (!Zivo(w, r)) continue;
    const int32_t tokov = B(w, r)->steviloBesed;
    if ((w == 0 || Ustreza(T(w, r), "St")) && tokov != 1 && drugaBeseda) continue;
    if (tokov != 1 && JeEnaOd(w, kOtok)) continue;
    if ((ZastaviceGesla(w, r) & GESLO_LASTNO) == 0) continue;
    if (jezik == KODA_SL && tokov == 1) {
      if (PridevnikKraja(w, r)) {
        OznaciKotPridevnik(w, r);
        odstranjeno = false;
      } else {
        odstranjeno = true;
        OdstraniBranje(w, r);
      }
    } else if (odstranjeno) {
      OdstraniBranje(w, r);
    }
  }
}

// A lower-case word read as a place-name noun whose lemma ends in "-ska" or
// "-sko" (a region written as an adjective: "koroška", "primorsko").
bool RCiscenje::PridevnikKraja(int32_t p, int32_t r) const {
  const char* t = T(p, r);
  if (!Ustreza(t, "Sk") && !Ustreza(t, "Sr")) return false;
  const char* lema = zbirka->VrniLemo(B(p, r)->idGesla, nullptr, 0, 0);
  if (lema == nullptr) return false;
  const size_t d = std::strlen(lema);
  return d > 4 && (std::strcmp(lema + d - 3, "ska") == 0 || std::strcmp(lema + d - 3, "sko") == 0);
}

// Such a reading is kept with letter 18 'Z'. A full tag table answers id 0:
// then the reading keeps its old tag rather than take the all-dash one.
void RCiscenje::OznaciKotPridevnik(int32_t p, int32_t r) {
  char nova[oznaka::NACIN_BRANJA + 2];
  const char* t = T(p, r);
  for (int32_t k = 0; k < oznaka::NACIN_BRANJA; ++k) nova[k] = oznaka::Crka(t, k);
  nova[oznaka::NACIN_BRANJA] = 'Z';
  nova[oznaka::NACIN_BRANJA + 1] = 0;
  const int32_t id = zbirka->VrniIdOznake(nova);
  if (id <= 0) return;
  TOznakaBesede& b = *a.Branje(p, r);
  b.idOznake = (b.idOznake & BRANJE_OHRANJENO) | (static_cast<uint32_t>(id) & MASKA_OZNAKE);
}

void RCiscenje::VelikaZacetnica(int32_t w) {
  if (w == 0 || !Beseda(w) || Branj(w) == 0) return;
  if (!Beseda(w - 1) && !Je(w - 1, "!,") && !Je(w - 1, "!;")) return;
  if (!ZVeliko(w) || VseVelike(w) || JeEnaOd(w, kVelikeIzjeme)) return;
  bool lastno = false;
  for (int32_t r = 0, k = Branj(w); r < k && !lastno; ++r)
    lastno = Zivo(w, r) && (ZastaviceGesla(w, r) & GESLO_LASTNO) != 0;
  if (!lastno) return;
  // A capitalised word inside a sentence that can be a name is one: its
  // common readings go (in German, where every noun is capitalised, only
  // the verb and pronoun readings).
  for (int32_t r = 0, k = Branj(w); r < k; ++r) {
    if (!Zivo(w, r) || (ZastaviceGesla(w, r) & (GESLO_LASTNO | GESLO_MESANE_CRKE)) != 0) continue;
    const char* t = T(w, r);
    if (Ustreza(t, "Oi") || Ustreza(t, "Om")) continue;
    if (jezik == KODA_DE && !Ustreza(t, "G") && !Ustreza(t, "Z")) continue;
    OdstraniBranje(w, r);
  }
}

void RCiscenje::GeslaVelikihCrk(int32_t w) {
  if (!Beseda(w) || Branj(w) == 0 || EnoGeslo(w) || VseVelike(w)) return;
  // An entry spelled in capitals (an acronym) does not fit a word written
  // otherwise, unless the word is an abbreviation or a compound with it.
  bool sestavljena = Vsebuje(w, '-') || Vsebuje(w, '.');
  for (const char* o : kOpuscaji) sestavljena = sestavljena || VsebujeNiz(w, o);
  if (sestavljena) return;
  for (int32_t r = 0, k = Branj(w); r < k; ++r) {
    if (!Zivo(w, r) || (ZastaviceGesla(w, r) & GESLO_VELIKE_CRKE) == 0) continue;
    if (jezik == KODA_EN) {
      const char* lema = zbirka->VrniLemo(B(w, r)->idGesla, nullptr, 0, 0);
      if (lema != nullptr && std::strcmp(lema, "I") == 0) continue;
    }
    OdstraniBranje(w, r);
  }
}

void RCiscenje::GeslaMesanihCrk(int32_t w) {
  if (!Beseda(w) || Branj(w) == 0 || EnoGeslo(w)) return;
  if (Vsebuje(w, '-') || JeEnaOd(w, kZnakiEnot)) return;
  for (const char* z : kZacetkiEnot)
    if (ZacneZ(w, z)) return;
  // An entry in mixed case ("iPhone") does not fit a word written in one of
  // the regular ways.
  if (!VseVelike(w) && !VseMale(w) && !VelikaInMale(w)) return;
  for (int32_t r = 0, k = Branj(w); r < k; ++r)
    if (Zivo(w, r) && B(w, r)->steviloBesed < 2 && (ZastaviceGesla(w, r) & GESLO_MESANE_CRKE) != 0)
      OdstraniBranje(w, r);
}

// --- runs of capitalised words ---

bool RCiscenje::Ime(int32_t p, int32_t r) const {
  const char* t = T(p, r);
  if (!Zivo(p, r) || (!Ustreza(t, "Si") && !Ustreza(t, "Oi"))) return false;
  return jezik != KODA_DE || oznaka::Crka(t, 4) != 'r';
}

bool RCiscenje::Priimek(int32_t p, int32_t r) const {
  return Zivo(p, r) && (Ustreza(T(p, r), "Sm") || Ustreza(T(p, r), "Om"));
}

bool RCiscenje::ImaIme(int32_t p) const {
  for (int32_t r = 0, k = Branj(p); r < k; ++r)
    if (Ime(p, r)) return true;
  return false;
}

bool RCiscenje::ImaPriimek(int32_t p) const {
  for (int32_t r = 0, k = Branj(p); r < k; ++r)
    if (Priimek(p, r)) return true;
  return false;
}

void RCiscenje::ZaporedjaImen() {
  auto imenska = [this](int32_t p) { return Beseda(p) && Branj(p) > 0 && ZVeliko(p); };
  // Removes the word's live single-token readings that fail the test.
  auto obdrzi = [this](int32_t p, auto ostane) {
    for (int32_t r = 0, k = Branj(p); r < k; ++r)
      if (Zivo(p, r) && B(p, r)->steviloBesed < 2 && !ostane(r)) OdstraniBranje(p, r);
  };
  for (int32_t w = 0; w + 1 < n; ++w) {
    if (!imenska(w) || !imenska(w + 1)) continue;
    if (jezik == KODA_SL && ((w == 0 && JeEnaOd(w, kNagovoriSL)) || JeEnaOd(w, kNeImenaSL))) continue;
    if (jezik == KODA_EN && JeEnaOd(w, kNeImenaEN)) continue;
    if (jezik == KODA_DE && (Je(w, "Des") || JeEnaOd(w + 1, kNeImenaPoDE))) continue;
    if (w + 2 < n && imenska(w + 2) && ImaIme(w) && ImaIme(w + 1) && ImaPriimek(w + 2)) {
      // First name, second first name or surname, surname.
      obdrzi(w, [&](int32_t r) { return Ime(w, r); });
      obdrzi(w + 1, [&](int32_t r) { return Ime(w + 1, r) || Priimek(w + 1, r); });
      obdrzi(w + 2, [&](int32_t r) { return Priimek(w + 2, r); });
      continue;
    }
    if (ImaIme(w) && ImaPriimek(w + 1)) {
      obdrzi(w, [&](int32_t r) {
        const char* t = T(w, r);
        return (Ustreza(t, "S") || Ustreza(t, "O")) && (Crka(w, r, 1) == 'i' || Crka(w, r, 1) == 'm');
      });
      obdrzi(w + 1, [&](int32_t r) { return Priimek(w + 1, r); });
    }
  }
}

// --- a heading in capitals ---

void RCiscenje::NaslovVelikihCrk() {
  // A word in capitals, a dash and a capitalised word open a heading such
  // as a dateline: the word in capitals is a name, not a common noun.
  if (n <= 3 || !Beseda(0) || !VseVelike(0) || Beseda(1) || !Je(1, "!-") || !Beseda(2) || !ZVeliko(2)) return;
  if (ImaZivo(0, "Sa") || ImaZivo(0, "Sn") || ImaZivo(0, "Ss")) Odstrani(0, "So");
}

}  // namespace ciscenje
