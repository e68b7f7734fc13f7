/*
 * Reads the lexicon's tab-separated source files into a Vir: entries, readings, lemmas,
 * descriptions, units and special ids. Each Beri method hands Preberi a callback that parses one
 * line and returns an error text, or an empty string when the line is good. References between
 * records are kept as names with the line they came from and resolved later by Pisalec, so a line
 * may mention things defined further on. Dokoncaj has to run after the last file: it makes the
 * lemmas of entries with forms, attaches related lemmas and checks what only the whole source can
 * show.
 */
#include "tools/lexc/vir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "base/core/entitete.h"
#include "engine/lexicon/format_zbirke.h"

namespace lexc {

namespace {

// "file:line" of the line being read; values remember it for the messages
// of references that do not resolve.
std::string gIzvor;

// Keeps empty parts, so "a||b" split at '|' gives three and an empty string gives one empty part.
// Callers can therefore check the exact number of fields.
std::vector<std::string> Razdeli(const std::string& s, char znak) {
  std::vector<std::string> deli;
  size_t zacetek = 0;
  for (;;) {
    const size_t k = s.find(znak, zacetek);
    deli.push_back(s.substr(zacetek, k == std::string::npos ? std::string::npos : k - zacetek));
    if (k == std::string::npos) return deli;
    zacetek = k + 1;
  }
}

// Base 0 also takes 0x for hexadecimal and a leading 0 for octal, so "010" is 8. Negative values
// down to INT32_MIN are stored as two's complement: -1 becomes 0xFFFFFFFF.
bool Stevilo(const std::string& s, uint32_t* izhod) {
  if (s.empty()) return false;
  errno = 0;
  char* konec = nullptr;
  const long long v = std::strtoll(s.c_str(), &konec, 0);
  if (errno != 0 || *konec != 0 || v < INT32_MIN || v > UINT32_MAX) return false;
  *izhod = uint32_t(v);
  return true;
}

// A prefix e:, l:, d: or t: makes a reference by name; anything else must be a number. Only a tag
// is checked and padded here; whether another name exists is settled when Pisalec::Razresi looks
// it up.
bool BeriVrednost(const std::string& s, Vrednost* v) {
  v->izvor = gIzvor;
  if (s.size() >= 2 && s[1] == ':' && (s[0] == 'e' || s[0] == 'l' || s[0] == 'd' || s[0] == 't')) {
    v->vrsta = s[0];
    v->ime = s.substr(2);
    if (v->vrsta == 't') return Oznaka19(v->ime, &v->ime);
    return !v->ime.empty();
  }
  v->vrsta = 'n';
  return Stevilo(s, &v->stevilo);
}

bool Bajt(const std::string& s, uint8_t* izhod) {
  uint32_t v = 0;
  if (!Stevilo(s, &v) || v > 255) return false;
  *izhod = uint8_t(v);
  return true;
}

// A comma list; "-" or empty is the empty list.
std::vector<std::string> Seznam(const std::string& s) {
  // Without this test Razdeli would return a single empty name for an empty field.
  if (s.empty() || s == "-") return {};
  return Razdeli(s, ',');
}

// Calls `vrstica` for every line that is neither empty nor a comment, with
// its fields in entity text. False when the file does not open.
template <class F>
bool Preberi(Vir& vir, const std::string& pot, F vrstica) {
  std::ifstream vhod(pot, std::ios::binary);
  if (!vhod) {
    vir.Napaka(pot, 0, "cannot open the file");
    return false;
  }
  std::string surova;
  int stevilka = 0;
  while (std::getline(vhod, surova)) {
    ++stevilka;
    if (!surova.empty() && surova.back() == '\r') surova.pop_back();
    if (surova.empty() || surova[0] == '#') continue;
    std::string besedilo;
    if (!VEntitete(surova, &besedilo)) {
      // A bad line is counted and skipped while reading goes on, so a result of true means only
      // that the file opened.
      vir.Napaka(pot, stevilka, "not UTF-8");
      continue;
    }
    // Has to be set before the callback, because BeriVrednost copies it into each value it reads.
    gIzvor = pot + ":" + std::to_string(stevilka);
    const std::string napaka = vrstica(Razdeli(besedilo, '\t'));
    if (!napaka.empty()) vir.Napaka(pot, stevilka, napaka);
  }
  return true;
}

bool BeriPostavko(const std::string& s, Vezave::Postavka* p) {
  const auto d = Razdeli(s, '|');
  if (d.size() != 5 || !Bajt(d[0], &p->a) || !Bajt(d[1], &p->b)) return false;
  for (int i = 0; i < 3; ++i) {
    if (!BeriVrednost(d[2 + i], &p->v[i])) return false;
  }
  return true;
}

}  // namespace

// Pads with '-' to the fixed length, so "NN" and "NN-" name the same tag, and a lone "-" is the
// all-dash tag that Pisalec gives id 0. izhod may be besedilo itself, as the padded text is built
// before it is assigned.
bool Oznaka19(const std::string& besedilo, std::string* izhod) {
  if (besedilo.empty() || besedilo.size() > zbirka::DOLZINA_OZNAKE) return false;
  for (unsigned char c : besedilo) {
    if (c <= ' ' || c >= 0x7F) return false;
  }
  *izhod = besedilo + std::string(zbirka::DOLZINA_OZNAKE - besedilo.size(), '-');
  return true;
}

// Cuts at the first '+' and then at " (": "bass (fish)+Nn" becomes "bass (fish)" and then "bass".
// Text with neither mark is returned whole.
std::string LemaIzGesla(const std::string& besedilo) {
  std::string lema = besedilo.substr(0, besedilo.find('+'));
  const size_t oklepaj = lema.find(" (");
  if (oklepaj != std::string::npos) lema.resize(oklepaj);
  return lema;
}

// Decodes UTF-8 strictly to UTF-16, then converts that to entity text. izhod is left alone when
// the result is false.
bool VEntitete(const std::string& utf8, std::string* izhod) {
  std::u16string siroko;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = utf8[i];
    uint32_t znak = 0;
    size_t n = 0;
    // The lead byte gives the sequence length n and its own payload bits; a stray continuation
    // byte or a byte from 0xF8 up matches no pattern.
    if (b < 0x80) { znak = b; n = 1; }
    else if ((b & 0xE0) == 0xC0) { znak = b & 0x1F; n = 2; }
    else if ((b & 0xF0) == 0xE0) { znak = b & 0x0F; n = 3; }
    else if ((b & 0xF8) == 0xF0) { znak = b & 0x07; n = 4; }
    else return false;
    if (i + n > utf8.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char c = utf8[i + k];
      if ((c & 0xC0) != 0x80) return false;
      znak = (znak << 6) | (c & 0x3F);
    }
    // Smallest code point for each length, which rules out overlong forms: C0 80 decodes to 0,
    // below the 0x80 needed for two bytes.
    static const uint32_t kNajmanj[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (znak < kNajmanj[n] || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF) || znak == 0) {
      return false;
    }
    // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, giving D83D and
    // DE00.
    if (znak >= 0x10000) {
      siroko.push_back(char16_t(0xD800 + ((znak - 0x10000) >> 10)));
      siroko.push_back(char16_t(0xDC00 + ((znak - 0x10000) & 0x3FF)));
    } else {
      siroko.push_back(char16_t(znak));
    }
    i += n;
  }
  izhod->assign(siroko.size() * 12 + 1, '\0');
  const uint64_t n = PretvoriUvAZEntitetami(izhod->data(), izhod->size(), siroko.data(),
                                            siroko.size(), 0);
  izhod->resize(n);
  return true;
}

std::string VUtf8(const std::string& entitete) {
  std::u16string siroko(entitete.size() + 1, u'\0');
  const uint64_t n = PretvoriAvUZEntitetami(siroko.data(), siroko.size(), entitete.data(),
                                            entitete.size(), 0);
  std::string izhod;
  for (uint64_t i = 0; i < n; ++i) {
    uint32_t z = siroko[i];
    if (z >= 0xD800 && z <= 0xDBFF && i + 1 < n && siroko[i + 1] >= 0xDC00 && siroko[i + 1] <= 0xDFFF) {
      // Joins the pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600.
      z = 0x10000 + ((z - 0xD800) << 10) + (siroko[++i] - 0xDC00);
    }
    if (z < 0x80) {
      izhod += char(z);
    } else if (z < 0x800) {
      // Two bytes carry 5 and 6 bits: 0x10D becomes C4 8D.
      izhod += char(0xC0 | (z >> 6));
      izhod += char(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
      izhod += char(0xE0 | (z >> 12));
      izhod += char(0x80 | ((z >> 6) & 0x3F));
      izhod += char(0x80 | (z & 0x3F));
    } else {
      izhod += char(0xF0 | (z >> 18));
      izhod += char(0x80 | ((z >> 12) & 0x3F));
      izhod += char(0x80 | ((z >> 6) & 0x3F));
      izhod += char(0x80 | (z & 0x3F));
    }
  }
  return izhod;
}

// Returns a position, not a reference, because a later call can move the vector's elements. An
// entry made here starts with only its text, so one that is merely mentioned gets a record but no
// generated lemma.
size_t Vir::DodajGeslo(const std::string& besedilo) {
  auto it = indeksGesel.find(besedilo);
  if (it != indeksGesel.end()) return it->second;
  gesla.emplace_back();
  gesla.back().besedilo = besedilo;
  indeksGesel[besedilo] = gesla.size() - 1;
  return gesla.size() - 1;
}

void Vir::Napaka(const std::string& datoteka, int vrstica, const std::string& sporocilo) {
  ++napake;
  std::cerr << "lexc: " << datoteka << ":" << vrstica << ": " << sporocilo << "\n";
}

// form <TAB> entry text <TAB> tag [<TAB> attribute]...
bool Vir::BeriOblike(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    if (p.size() < 3) return "expected form, entry text and tag";
    Branje b;
    b.izvor = gIzvor;
    b.oblika = p[0];
    b.geslo = p[1];
    if (b.oblika.empty()) return "empty form";
    if (b.geslo.empty() || b.geslo.size() > 255) return "entry text empty or longer than 255 bytes";
    if (!Oznaka19(p[2], &b.oznaka)) return "tag is not 1 to 19 printable ASCII characters";
    uint8_t kode[256];
    // Checked here so that Pisalec::Trie can use the returned length without a test.
    if (zbirka::KodirajBesedo(b.oblika.data(), b.oblika.size(), kode, sizeof kode) < 0) {
      return "form has a character without a trie code";
    }
    if (b.oblika.size() > zbirka::NAJDALJSA_BESEDA) return "form longer than 100 bytes";
    // The top bit must be free, because Pisalec::Leme masks it off before marking the last
    // character of an ending.
    for (unsigned char c : b.oblika) {
      if (c >= 0x80) return "form is not 7-bit entity text";
    }
    // Attributes are gathered in locals and applied after the loop, so a line with a malformed one
    // leaves the entries as they were.
    uint8_t zastavice = 0;
    bool imaZastavice = false, imaVrednost = false;
    uint8_t bajt = 0;
    Vrednost vrednost;
    std::string lema;
    for (size_t i = 3; i < p.size(); ++i) {
      const std::string& a = p[i];
      const size_t enacaj = a.find('=');
      // Without '=' the whole field is the key and the value is empty, so a bare "d" means no
      // descriptions.
      const std::string kljuc = a.substr(0, enacaj);
      const std::string v = enacaj == std::string::npos ? "" : a.substr(enacaj + 1);
      if (kljuc == "d") {
        b.opisi = Seznam(v);
      } else if (kljuc == "fl") {
        uint32_t z = 0;
        if (!Stevilo(v, &z) || z > 31) return "fl must be 0 to 31";
        zastavice = uint8_t(z);
        imaZastavice = true;
      } else if (kljuc == "val") {
        // Split at the first colon only, so "1:e:walk" is byte 1 and the value "e:walk".
        const size_t dvopicje = v.find(':');
        if (dvopicje == std::string::npos || !Bajt(v.substr(0, dvopicje), &bajt) ||
            !BeriVrednost(v.substr(dvopicje + 1), &vrednost)) {
          return "val must be byte:value";
        }
        imaVrednost = true;
      } else if (kljuc == "lema") {
        if (v.empty()) return "lema needs a name";
        lema = v;
      } else if (kljuc == "trie" && (v == "0" || v == "1")) {
        // trie=0 keeps the form out of the word trie, and gen=0 below keeps it out of the lemma's
        // generated forms; the reading is stored in branja either way.
        b.vTrie = v == "1";
      } else if (kljuc == "gen" && (v == "0" || v == "1")) {
        b.vLemo = v == "1";
      } else {
        return "unknown attribute '" + a + "'";
      }
    }
    const size_t g = DodajGeslo(b.geslo);
    Geslo& geslo = gesla[g];
    if (imaZastavice) {
      // Flags already set may only be repeated, while flags still 0 can be filled in by a later
      // line. A line without fl never conflicts.
      if (geslo.zastavice != 0 && geslo.zastavice != zastavice) return "entry flags differ from an earlier line";
      geslo.zastavice = zastavice;
    }
    // For the value and the lemma name, the last line that gives one wins.
    if (imaVrednost) {
      geslo.imaVrednost = true;
      geslo.bajtVrednosti = bajt;
      geslo.vrednost = vrednost;
    }
    if (!lema.empty()) {
      geslo.lema = lema;
      geslo.izvorLeme = gIzvor;
    }
    // Tags of one form are collected under it in source order, and forms keep the order of first
    // appearance. Dokoncaj may take the class letter from the very first tag.
    if (b.vLemo) {
      auto it = geslo.oblike.begin();
      while (it != geslo.oblike.end() && it->first != b.oblika) ++it;
      if (it == geslo.oblike.end()) {
        geslo.oblike.push_back({b.oblika, {}});
        it = geslo.oblike.end() - 1;
      }
      it->second.push_back(b.oznaka);
    }
    branja.push_back(std::move(b));
    return "";
  });
}

// sestavljena NAME TEXT CLASS WHOLE-TAG PART...   (PART = lemma|capital|tag)
// povezana    NAME TEXT CLASS PAIR...             (PAIR = value|value)
// izpeljana   NAME TEXT CLASS FLAGS BASE ITEM...  (ITEM = b|b|value|value|value)
// sorodne     LEMMA PAIR...                       (PAIR = code|lemma)
bool Vir::BeriLeme(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    if (p.size() < 2) return "too few fields";
    if (p[0] == "sorodne") {
      Lema l;
      l.vrsta = 255;  // a note for an entry's kind-0 lemma, merged by Dokoncaj
      l.ime = p[1];
      for (size_t i = 2; i < p.size(); ++i) {
        const auto d = Razdeli(p[i], '|');
        uint8_t koda = 0;
        Vrednost v;
        if (d.size() != 2 || !Bajt(d[0], &koda) || !BeriVrednost(d[1], &v)) return "related lemma must be code|lemma";
        l.sorodne.push_back({koda, v});
      }
      // Notes stay out of indeksLem, although they take up places in leme until Dokoncaj removes
      // them.
      leme.push_back(l);
      return "";
    }
    if (p.size() < 4) return "too few fields";
    Lema l;
    l.ime = p[1];
    l.besedilo = p[2];
    if (l.besedilo.size() > 255) return "lemma text longer than 255 bytes";
    if (p[3].size() != 1) return "class must be one letter or '-'";
    l.razred = p[3][0];
    if (indeksLem.count(l.ime) != 0) return "lemma name used twice";
    if (p[0] == "sestavljena") {
      l.vrsta = zbirka::LEMA_SESTAVLJENA;
      if (p.size() < 5 || !Oznaka19(p[4], &l.celota)) return "whole tag missing or bad";
      for (size_t i = 5; i < p.size(); ++i) {
        const auto d = Razdeli(p[i], '|');
        Lema::Del del;
        if (d.size() != 3 || !BeriVrednost(d[0], &del.lema) || !Stevilo(d[1], &del.velika) ||
            !Oznaka19(d[2], &del.vzorec)) {
          return "part must be lemma|capital|tag";
        }
        l.deli.push_back(del);
      }
      if (l.deli.size() > zbirka::NAJVEC_DELOV) return "more than 40 parts";
    } else if (p[0] == "povezana") {
      l.vrsta = zbirka::LEMA_POVEZANA;
      for (size_t i = 4; i < p.size(); ++i) {
        const auto d = Razdeli(p[i], '|');
        std::pair<Vrednost, Vrednost> par;
        if (d.size() != 2 || !BeriVrednost(d[0], &par.first) || !BeriVrednost(d[1], &par.second)) {
          return "pair must be value|value";
        }
        l.pari.push_back(par);
      }
      if (l.pari.size() > 255) return "too many pairs";
    } else if (p[0] == "izpeljana") {
      l.vrsta = zbirka::LEMA_IZPELJANA;
      if (p.size() < 6 || !BeriVrednost(p[4], &l.vezave.zastavice) || !BeriVrednost(p[5], &l.vezave.druga)) {
        return "flags and base lemma missing or bad";
      }
      for (size_t i = 6; i < p.size(); ++i) {
        Vezave::Postavka post;
        if (!BeriPostavko(p[i], &post)) return "item must be b|b|value|value|value";
        l.vezave.postavke.push_back(post);
      }
      if (l.vezave.postavke.size() > 255) return "too many items";
    } else {
      return "unknown lemma line '" + p[0] + "'";
    }
    // Taken before push_back, so the size is the position of the new lemma.
    indeksLem[l.ime] = leme.size();
    leme.push_back(l);
    return "";
  });
}

// NAME BYTE TYPE CLASS FLAGS FOURTH FIFTH LEMMAS RELATED TEXT [LIST1 [LIST2]]
bool Vir::BeriOpise(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    if (p.size() < 10 || p.size() > 12) return "expected 10 to 12 fields";
    Opis o;
    o.ime = p[0];
    if (indeksOpisov.count(o.ime) != 0) return "description name used twice";
    if (!Bajt(p[1], &o.bajt) || !BeriVrednost(p[2], &o.tip) || p[3].size() != 1 ||
        !BeriVrednost(p[4], &o.zastavice) || !BeriVrednost(p[5], &o.cetrta) ||
        !BeriVrednost(p[6], &o.peta)) {
      return "bad fixed field";
    }
    o.razred = p[3][0];
    for (const auto& s : Seznam(p[7])) {
      Vrednost v;
      if (!BeriVrednost(s, &v)) return "bad lemma value";
      o.leme.push_back(v);
    }
    for (const auto& s : Seznam(p[8])) {
      // Commas separate pairs and '|' the halves: "3|d:x,5|d:y" gives two relations.
      const auto d = Razdeli(s, '|');
      std::pair<Vrednost, Vrednost> par;
      if (d.size() != 2 || !BeriVrednost(d[0], &par.first) || !BeriVrednost(d[1], &par.second)) {
        return "related description must be code|description";
      }
      o.sorodni.push_back(par);
    }
    // These counts are single bytes in the record; the two extra lists are counted in 16 bits,
    // hence the higher limit below.
    if (o.leme.size() > 255 || o.sorodni.size() > 255) return "too many lemmas or relations";
    o.besedilo = p[9];
    if (o.besedilo.size() > 255) return "text longer than 255 bytes";
    if (p.size() > 10) {
      for (const auto& s : Seznam(p[10])) {
        Vrednost v;
        if (!BeriVrednost(s, &v)) return "bad first-list value";
        o.seznam1.push_back(v);
      }
    }
    if (p.size() > 11) {
      for (const auto& s : Seznam(p[11])) {
        const auto d = Razdeli(s, '|');
        std::pair<Vrednost, Vrednost> par;
        if (d.size() != 2 || !BeriVrednost(d[0], &par.first) || !BeriVrednost(d[1], &par.second)) {
          return "second-list element must be value|value";
        }
        o.seznam2.push_back(par);
      }
    }
    if (o.seznam1.size() > 65535 || o.seznam2.size() > 65535) return "list too long";
    indeksOpisov[o.ime] = opisi.size();
    opisi.push_back(o);
    return "";
  });
}

// ENTRY FLAGS SECOND ITEM...
bool Vir::BeriVezave(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    if (p.size() < 3) return "expected entry, flags and second value";
    Vezave v;
    if (!BeriVrednost(p[1], &v.zastavice) || !BeriVrednost(p[2], &v.druga)) return "bad flags or second value";
    for (size_t i = 3; i < p.size(); ++i) {
      Vezave::Postavka post;
      if (!BeriPostavko(p[i], &post)) return "item must be b|b|value|value|value";
      v.postavke.push_back(post);
    }
    if (v.postavke.size() > 255) return "too many items";
    // The block may come before the entry's forms, or belong to an entry without any; DodajGeslo
    // creates the entry when needed.
    Geslo& g = gesla[DodajGeslo(p[0])];
    if (g.imaVezave) return "entry has a government block already";
    g.imaVezave = true;
    g.vezave = v;
    return "";
  });
}

// START-ENTRY UNIT-ENTRY TAG-PATTERN DESCRIPTIONS WORD... [+DERIVED...]
//   WORD = entry|rule|pattern, DERIVED = +entry|descriptions
bool Vir::BeriEnote(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    if (p.size() < 6) return "a unit needs at least two words";
    Enota e;
    e.izvor = gIzvor;
    e.geslo = p[1];
    if (!Oznaka19(p[2], &e.vzorec)) return "bad unit tag pattern";
    e.opisi = Seznam(p[3]);
    for (size_t i = 4; i < p.size(); ++i) {
      // A leading '+' marks a derived reading, whose '|' must be there even when its description
      // list is empty.
      if (!p[i].empty() && p[i][0] == '+') {
        const auto d = Razdeli(p[i].substr(1), '|');
        if (d.size() != 2 || d[0].empty()) return "derived reading must be +entry|descriptions";
        e.izpeljana.push_back({d[0], Seznam(d[1])});
        e.imaIzpeljana = true;
        continue;
      }
      if (e.imaIzpeljana) return "words must come before derived readings";
      const auto d = Razdeli(p[i], '|');
      Enota::Beseda b;
      if (d.size() != 3 || d[0].empty() || !Stevilo(d[1], &b.pravilo) || !Oznaka19(d[2], &b.vzorec)) {
        return "word must be entry|rule|pattern";
      }
      b.geslo = d[0];
      e.besede.push_back(b);
    }
    if (e.besede.size() < 2 || e.besede.size() > 127) return "a unit has 2 to 127 words";
    if (e.opisi.size() > 255 || e.izpeljana.size() > 255) return "too many descriptions or derived readings";
    // The unit's own entry is created if needed, but those of its words are not; an unknown one is
    // reported by Pisalec::GesloId. This call comes before the reference into gesla is taken,
    // because it may move the elements.
    DodajGeslo(e.geslo);
    gesla[DodajGeslo(p[0])].enote.push_back(e);
    return "";
  });
}

// POSITION VALUE
bool Vir::BeriPosebne(const std::string& pot) {
  return Preberi(*this, pot, [&](const std::vector<std::string>& p) -> std::string {
    uint32_t polozaj = 0;
    Vrednost v;
    // The cap on the position bounds the dense list that Pisalec::Posebni allocates, at most
    // 100,001 ids.
    if (p.size() != 2 || !Stevilo(p[0], &polozaj) || polozaj > 100000 || !BeriVrednost(p[1], &v)) {
      return "expected position and value";
    }
    posebni.push_back({polozaj, v});
    return "";
  });
}

void Vir::Dokoncaj() {
  // Related-lemma notes go to the kind-0 lemma of the entry they name.
  std::vector<Lema> zapiski;
  // The index stays put after an erase, because the next lemma has moved into its place.
  for (size_t i = 0; i < leme.size();) {
    if (leme[i].vrsta == 255) {
      zapiski.push_back(leme[i]);
      leme.erase(leme.begin() + long(i));
    } else {
      ++i;
    }
  }
  // The erasures shifted later lemmas, so positions recorded while reading are stale: with a note
  // at 0, the lemma read as 1 is now 0.
  indeksLem.clear();
  for (size_t i = 0; i < leme.size(); ++i) indeksLem[leme[i].ime] = i;
  for (auto& g : gesla) {
    if (g.oblike.empty() || !g.lema.empty()) continue;
    Lema l;
    l.vrsta = zbirka::LEMA_PREGIBNA;
    l.ime = "=" + g.besedilo;  // never clashes with a named lemma
    l.besedilo = LemaIzGesla(g.besedilo);
    l.geslo = g.besedilo;
    // The letter after '+' is the class, so "walk+Vb" gives 'V'. Without one it is the first
    // letter of the first form's first tag, which exists because BeriOblike stores a form together
    // with a tag.
    const size_t plus = g.besedilo.find('+');
    if (plus != std::string::npos && plus + 1 < g.besedilo.size()) l.razred = g.besedilo[plus + 1];
    else l.razred = g.oblike[0].second[0][0];
    g.lema = l.ime;
    indeksLem[l.ime] = leme.size();
    leme.push_back(l);
  }
  for (const auto& z : zapiski) {
    // Notes name an entry by its full text, and the '=' leads to its generated lemma. They can be
    // attached only now, after the loop above has made those lemmas.
    auto it = indeksLem.find("=" + z.ime);
    if (it == indeksLem.end()) {
      Napaka("lemmas", 0, "related lemmas for '" + z.ime + "', which has no forms");
      continue;
    }
    for (const auto& s : z.sorodne) leme[it->second].sorodne.push_back(s);
  }
  for (auto& g : gesla) {
    // Waits until the generated lemmas are indexed, since g.lema may now hold one of their names.
    if (!g.lema.empty() && indeksLem.count(g.lema) == 0) {
      ++napake;
      std::cerr << "lexc: " << g.izvorLeme << ": unknown lemma '" << g.lema << "'\n";
    }
    if (g.imaVezave && !g.enote.empty()) Napaka("units", 0, "entry '" + g.besedilo + "' has both a government block and units");
    if (g.enote.size() > 65535) Napaka("units", 0, "too many units");
  }
  for (const auto& l : leme) {
    // Checked after merging, because several notes can add to one lemma and the record counts them
    // in one byte.
    if (l.sorodne.size() > 255) Napaka("lemmas", 0, "too many related lemmas of '" + l.ime + "'");
  }
}

}  // namespace lexc
