// Marks over a clause-like span of an unparsed sentence: a participle that
// disagrees in number with the auxiliary "biti" (18), and spans with more
// verbs than one clause holds, which may lack a comma (6).
//
// A form of "biti" counts as the auxiliary whatever its verb type: the
// lexicon also reads its present and future forms as a main verb (so that
// the forms can be generated), and without a parse nothing chooses between
// the two readings of "je" or "so".
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik_sl.h"

void PrPravopisnikSL::OznaciDeleznike(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila*, int32_t,
                                      int32_t od, int32_t do_, int32_t, int32_t) {
  if (OznakeBranj == nullptr || zbirka == nullptr || od >= do_) return;
  const PrPodatkiBesedila* p = analiza;
  const int32_t s = prvaBesedaStavka + od;
  int32_t e = prvaBesedaStavka + do_;
  if (e > p->steviloBesed) e = p->steviloBesed;
  // Calls f(reading index, tag) for the live readings of word w.
  auto zive = [&](int32_t w, auto&& f) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      // A similar-word reading guesses at another word: it is no verb here.
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
      if (JeZivo(j) && !besede::JePodobnica(t)) f(j, t, besede::Branje(p, w, r));
    }
  };
  auto vse = [&](int32_t w, auto&& pogoj) {
    bool da = true, kaksno = false;
    zive(w, [&](int32_t, const char* t, const TOznakaBesede*) {
      kaksno = true;
      da = da && pogoj(t);
    });
    return da && kaksno;
  };
  auto je = [&](int32_t w, const char* t) { return besede::Je(besedilo, p, w, t); };
  // A capitalised word inside the sentence is a name or a command's label
  // ("kliknite Uredi"): its verb readings make no second clause.
  // So is "recimo" or "denimo" used as a particle ("je sam recimo
  // poskusil", "Vedel sem recimo, da ..."): it is the imperative only when
  // it opens its sentence or clause ("Recimo, da je tako").
  auto clenek = [&](int32_t w) {
    return (je(w, "recimo") || je(w, "denimo")) && w > 0 && !besede::JeLocilo(p, w - 1);
  };
  auto napis = [&](int32_t w) { return besede::JeNapis(besedilo, p, w) || clenek(w); };
  auto pomozno = [&](const char* t, const TOznakaBesede* b) {
    return t[0] == 'G' && (t[1] == 'v' || (idLemeBiti > 0 && zbirka->VrniLemoGesla(b->idGesla) == idLemeBiti));
  };
  // Every live reading of word w is a verb reading with (or without) the
  // auxiliary and meets the condition.
  auto vsePomozno = [&](int32_t w, bool zahtevano, auto&& pogoj) {
    bool da = true, kaksno = false;
    zive(w, [&](int32_t, const char* t, const TOznakaBesede* b) {
      kaksno = true;
      da = da && pogoj(t) && pomozno(t, b) == zahtevano;
    });
    return da && kaksno;
  };

  // Participle and auxiliary. A span with two auxiliaries holds two
  // clauses whose border was not seen, so neither is judged. A participle
  // with a reading that agrees in number agrees: its other readings are
  // only set aside (-1); one whose every reading disagrees is marked 18.
  bool veznik = false, preklic = false;
  int32_t pomozni = -1, mocnih = 0;
  for (int32_t w = s; w < e; ++w) {
    zive(w, [&](int32_t, const char* t, const TOznakaBesede*) { veznik = veznik || t[0] == 'V'; });
    if (vsePomozno(w, true, [](const char*) { return true; })) {
      bool mocan = false;
      zive(w, [&](int32_t, const char* t, const TOznakaBesede*) { mocan = mocan || t[2] == 'p' || t[2] == 'g'; });
      if (mocan) {
        pomozni = w;
        ++mocnih;
      } else if (pomozni < 0) {
        preklic = true;
      }
    }
  }
  if (!veznik && !preklic && mocnih == 1) {
    // Whether a participle reading of number n agrees with the auxiliary.
    auto ujema = [&](char n) {
      bool da = false, imaBranja = false;
      zive(pomozni, [&](int32_t, const char* g, const TOznakaBesede*) {
        imaBranja = true;
        if (g[0] == 'G' && (besede::Znak(g, 5) == '-' || besede::Znak(g, 5) == n)) da = true;
      });
      return da && imaBranja;
    };
    // A participle right after a preposition is used as an adjective ("po
    // uspeli režiji"): it is no part of the verb form.
    auto poPredlogu = [&](int32_t w) { return w > s && vse(w - 1, [](const char* t) { return t[0] == 'D'; }); };
    for (int32_t w = s; w < e; ++w) {
      if (poPredlogu(w) || !vse(w, [](const char* t) { return t[0] == 'G' && t[2] == 'd'; })) continue;
      bool kaksnoUjema = false;
      zive(w, [&](int32_t, const char* t, const TOznakaBesede*) {
        const char n = besede::Znak(t, 5);
        kaksnoUjema = kaksnoUjema || (n != '-' && ujema(n));
      });
      zive(w, [&](int32_t j, const char* t, const TOznakaBesede*) {
        const char n = besede::Znak(t, 5);
        if (n != '-' && !ujema(n)) Oznaci(j, kaksnoUjema ? -1 : 18);
      });
    }
  }

  auto osebna = [](const char* t) { return t[0] == 'G' && (t[2] == 'p' || t[2] == 'v' || t[2] == 'g'); };
  // Two finite verbs. Participles count too unless the finite verb may be
  // the auxiliary: without a parse a form of "biti" keeps both its auxiliary
  // and its main-verb readings, and "sem šel" or "bo delovala" are one
  // compound form, not two verbs.
  for (int32_t f = s; f < e; ++f) {
    if (je(f, "de") || napis(f) || !vse(f, osebna)) continue;
    bool pomozniGlagol = false;
    zive(f, [&](int32_t, const char* t, const TOznakaBesede* b) { pomozniGlagol = pomozniGlagol || pomozno(t, b); });
    for (int32_t w = s; w < e; ++w) {
      if (w == f || napis(w)) continue;
      zive(w, [&](int32_t j, const char* t, const TOznakaBesede*) {
        if ((osebna(t) && !je(w, "de")) || (!pomozniGlagol && t[0] == 'G' && t[2] == 'd')) Oznaci(j, 6);
      });
    }
    break;
  }

  // A comparison after a noun. After a form of "biti" the comparative is
  // the predicate ("če je vsota večja od 10"), not a phrase set off by
  // commas.
  bool biti = false;
  for (int32_t k = s; k + 2 < e; ++k) {
    zive(k, [&](int32_t, const char* t, const TOznakaBesede* b) { biti = biti || pomozno(t, b); });
    if (biti) break;
    if (!vse(k, [](const char* t) { return t[0] == 'S'; }) || !vse(k + 2, [](const char* t) { return t[0] == 'D'; }))
      continue;
    const int32_t f = je(k + 2, "kot") ? 1 : je(k + 2, "od") ? 2 : 0;
    zive(k + 1, [&](int32_t j, const char* t, const TOznakaBesede*) {
      if (t[0] == 'P' && ((t[2] == 'p' && f != 0) || t[1] == 'l')) Oznaci(j, 6);
    });
  }

  // A participle beside other verbs.
  for (int32_t f = s; f < e; ++f) {
    if (napis(f) || !vsePomozno(f, false, [](const char* t) { return t[0] == 'G' && t[2] == 'd'; })) continue;
    for (int32_t w = s; w < e; ++w) {
      if (w == f || je(w, "de") || napis(w)) continue;
      zive(w, [&](int32_t j, const char* t, const TOznakaBesede* b) {
        if (t[0] == 'G' && !pomozno(t, b) && (t[2] == 'd' || t[2] == 'v' || t[2] == 'p')) Oznaci(j, 6);
      });
    }
    break;
  }

  // An infinitive beside a verb that does not take one.
  int32_t nedolocnik = -1;
  for (int32_t f = s; f < e; ++f)
    if (!napis(f) &&
        vsePomozno(f, false, [](const char* t) { return t[0] == 'G' && (t[2] == 'n' || t[2] == 'm'); }))
      nedolocnik = f;
  if (nedolocnik >= 0)
    for (int32_t w = s; w < e; ++w) {
      if (w == nedolocnik || napis(w)) continue;
      zive(w, [&](int32_t j, const char* t, const TOznakaBesede* b) {
        const bool glagol = t[0] == 'G' && !pomozno(t, b) &&
                            (t[2] == 'd' || t[2] == 'v' || t[2] == 'p' ||
                             (w < nedolocnik && (t[2] == 'n' || t[2] == 'm')));
        if (!glagol) return;
        T_VEZAVEGESLA vezave = {};
        if (zbirka->VrniVezaveGesla(b->idGesla, &vezave) < 0) return;
        for (int32_t m = 0; m < vezave.steviloMest && m < 10; ++m)
          if (vezave.vrste[m] == 14 || vezave.vrste[m] == 15 || vezave.vrste[m] == 32) return;
        Oznaci(j, 6);
      });
    }
}
